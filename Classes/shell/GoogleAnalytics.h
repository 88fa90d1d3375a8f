#pragma once
// Analytics: the tracker is set once at start-up and every scene after the splash sends its screen name.

#include <string>

namespace velmora {

class GoogleAnalytics {
public:
    GoogleAnalytics() = delete;

    static void setTrackerWithTrackingId(const std::string& trackingId);
    // "Velmora : MainScreen" and the like.
    static void sendScreen(const std::string& screenName);
};

}  // namespace velmora
