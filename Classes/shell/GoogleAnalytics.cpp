/*
 * Forwards the tracker id and the screen names to the installed host; with SilentHost in place
 * neither goes anywhere.
 */
#include "Classes/shell/GoogleAnalytics.h"

#include "Classes/shell/Host.h"
#include "engine/core/Log.h"

namespace velmora {

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& trackingId) {
    host().setAnalyticsTracker(trackingId);
}

void GoogleAnalytics::sendScreen(const std::string& screenName) {
    logDebug("GoogleAnalyticsJni: called");
    host().sendScreenView(screenName);
}

}  // namespace velmora
