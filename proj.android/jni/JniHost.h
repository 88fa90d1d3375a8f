#pragma once
// The game's host on the phone: each service is a static method of the app's Java side, by the class paths,
// names and signatures that the Java side declares. A missing class or method skips the call.

#include "Classes/shell/Host.h"

namespace velmora::jni {

namespace classes {
inline constexpr const char* kBridge = "com/Ostrivel/trelvik/jni/AndroidJNI";
inline constexpr const char* kActivity = "org/trelvik/cpp/AppActivity";
inline constexpr const char* kSurfaceView = "org/trelvik/lib/TrelvikGLSurfaceView";
inline constexpr const char* kBaseActivity = "org/trelvik/lib/TrelvikActivity";
inline constexpr const char* kAnalytics = "org/trelvik/lib/TrelvikGoogleAnalytics";
inline constexpr const char* kHelper = "org/trelvik/lib/TrelvikHelper";
}  // namespace classes

class JniHost final : public Host {
public:
    void showPromotion(bool shown) override;
    void showHomeScreenPopup(bool shown) override;
    void raiseActivity() override;
    std::string languageCode() override;
    void tellLanguageId(int id) override;
    void saveToGallery(const std::string& file) override;
    void share(const std::string& file) override;
    void bannerNotApplied() override;
    void setMultiTouch(bool on) override;
    void showInterstitialAd() override;
    void setAnalyticsTracker(const std::string& trackingId) override;
    void sendScreenView(const std::string& screenName) override;
    void showMessageBox(const std::string& title, const std::string& message) override;
};

}  // namespace velmora::jni
