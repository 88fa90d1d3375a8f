#pragma once

#include <string>
#include <string_view>

#include "Classes/shell/Host.h"

namespace velmora::hostkit {

// A host that tells each call by the name of the Java method the phone would reach, and its argument. The desktop
// logs them, the replay traces them; either adds what it really does for the few services it gives.
class NamedCallHost : public Host {
public:
    void showPromotion(bool shown) override { called(shown ? "showMore" : "hideMore"); }
    void showHomeScreenPopup(bool shown) override { called(shown ? "mainScreenTrue" : "mainScreenFalse"); }
    void raiseActivity() override { called("getInstance"); }
    std::string languageCode() override;
    void tellLanguageId(int id) override { called("call_multilang", std::to_string(id)); }
    void saveToGallery(const std::string& file) override;
    void share(const std::string& file) override;
    void bannerNotApplied() override { called("taskbarRemoveCallback"); }
    void setMultiTouch(bool on) override;
    void showInterstitialAd() override { called("showInterstitialAd"); }
    void setAnalyticsTracker(const std::string& trackingId) override { called("setTrackerWithTrackingId", trackingId); }
    void sendScreenView(const std::string& screenName) override { called("sendScreen", screenName); }
    // Title and message, as the phone's dialog gets them.
    void showMessageBox(const std::string& title, const std::string& message) override;

protected:
    virtual void called(std::string_view method, std::string_view argument = {}) = 0;
    // The answer to the language question.
    virtual std::string language() = 0;
    virtual void storeInGallery(const std::string& /*file*/) {}
    virtual void sharePicture(const std::string& /*file*/) {}
};

}  // namespace velmora::hostkit
