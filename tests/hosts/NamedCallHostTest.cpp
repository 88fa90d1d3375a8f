/*
 * Calls a host's services one by one and checks the method name and argument text that reach a
 * single overridden hook. Each table row pairs a call with the exact line expected, and each row
 * gets a new recording host. Since the whole list of notes is compared, a service that reports
 * twice or not at all fails.
 */
#include <gtest/gtest.h>

#include <functional>

#include "proj.desktop/NamedCallHost.h"

using velmora::Host;

namespace {

// Notes each call as the line a trace or a log would show.
class NotingHost final : public velmora::hostkit::NamedCallHost {
public:
    std::vector<std::string> calls;

protected:
    void called(std::string_view method, std::string_view argument) override {
        // An empty argument adds no trailing space: showPromotion(true) is noted as "showMore",
        // tellLanguageId(13) as "call_multilang 13".
        calls.push_back(std::string(method) + (argument.empty() ? "" : " " + std::string(argument)));
    }
    // This answer has to come back from languageCode(), and it also shows up as the argument in
    // that row's expected line.
    std::string language() override { return "pt"; }
};

}  // namespace

TEST(NamedCallHost, EveryServiceIsToldByThePhonesMethodName) {
    const struct {
        std::function<void(Host&)> call;
        const char* line;
    } cases[] = {
        {[](Host& h) { h.showPromotion(true); }, "showMore"},
        {[](Host& h) { h.showPromotion(false); }, "hideMore"},
        {[](Host& h) { h.showHomeScreenPopup(true); }, "mainScreenTrue"},
        {[](Host& h) { h.showHomeScreenPopup(false); }, "mainScreenFalse"},
        {[](Host& h) { h.raiseActivity(); }, "getInstance"},
        {[](Host& h) { EXPECT_EQ(h.languageCode(), "pt"); }, "getCurrentLanguage pt"},
        {[](Host& h) { h.tellLanguageId(0); }, "call_multilang 0"},
        {[](Host& h) { h.tellLanguageId(13); }, "call_multilang 13"},
        {[](Host& h) { h.saveToGallery("Image_Save.png"); }, "SaveImageToGallery Image_Save.png"},
        {[](Host& h) { h.share("Image_Save.png"); }, "SaveImageAndroidJNI Image_Save.png"},
        {[](Host& h) { h.bannerNotApplied(); }, "taskbarRemoveCallback"},
        {[](Host& h) { h.setMultiTouch(true); }, "multitouchon"},
        {[](Host& h) { h.setMultiTouch(false); }, "multitouchoff"},
        {[](Host& h) { h.showInterstitialAd(); }, "showInterstitialAd"},
        {[](Host& h) { h.setAnalyticsTracker("UA-1"); }, "setTrackerWithTrackingId UA-1"},
        {[](Host& h) { h.sendScreenView("Velmora : Spa"); }, "sendScreen Velmora : Spa"},
        {[](Host& h) { h.showMessageBox("Title", "Text"); }, "showDialog Title | Text"},
    };
    for (const auto& c : cases) {
        NotingHost host;
        c.call(host);
        // Comparing with a one-element vector checks the number of calls as well as the text.
        EXPECT_EQ(host.calls, std::vector<std::string>{c.line});
    }
}
