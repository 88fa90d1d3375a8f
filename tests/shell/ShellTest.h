#pragma once
// The fixture of the shell's tests: the engine running on an off-screen surface (support/EngineTest.h), a host that
// writes down every call the game makes of it, a silent sound engine that notes every sound that starts, and the
// game's process-wide state put back as a fresh run has it.

#include <string>
#include <vector>

#include "Classes/engine_ext/BannerSqueeze.h"
#include "Classes/engine_ext/SkeletonCache.h"
#include "Classes/shell/Host.h"
#include "Classes/shell/Navigation.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioEngine.h"
#include "support/EngineTest.h"

namespace velmora::test {

// A host that keeps its calls as "method argument" lines, named as the phone's Java side names them.
class RecordingHost final : public Host {
public:
    std::vector<std::string> calls;
    std::string language = "en";

    void showPromotion(bool shown) override { note(shown ? "showMore" : "hideMore"); }
    void showHomeScreenPopup(bool shown) override { note(shown ? "mainScreenTrue" : "mainScreenFalse"); }
    void raiseActivity() override { note("getInstance"); }
    std::string languageCode() override {
        note("getCurrentLanguage");
        return language;
    }
    void tellLanguageId(int id) override { note("call_multilang " + std::to_string(id)); }
    void saveToGallery(const std::string& file) override { note("SaveImageToGallery " + file); }
    void share(const std::string& file) override { note("SaveImageAndroidJNI " + file); }
    void bannerNotApplied() override { note("taskbarRemoveCallback"); }
    void setMultiTouch(bool on) override { note(on ? "multitouchon" : "multitouchoff"); }
    void showInterstitialAd() override { note("showInterstitialAd"); }
    void setAnalyticsTracker(const std::string& id) override { note("setTrackerWithTrackingId " + id); }
    void sendScreenView(const std::string& name) override { note("sendScreen " + name); }
    void showMessageBox(const std::string& title, const std::string& message) override {
        note("showDialog " + title + " | " + message);
    }

private:
    void note(std::string call) { calls.push_back(std::move(call)); }
};

// A scene for the navigation to make in a test: one layer covered by `coverPicture` (a full-window picture), counted
// in `scenesMade`.
extern std::string coverPicture;
extern int scenesMade;
Scene* coveredScene();

class ShellTest : public EngineTest {
protected:
    explicit ShellTest(Size surface = {768, 1024});
    ~ShellTest() override;

    RecordingHost host;
    // Every sound effect and music track started, by file name.
    std::vector<std::string> sounds;
    AudioEngine audio{AudioSeams{}, nullptr};

    // A scene holding one layer, run as the first scene with the game's scene-change steps in place.
    Scene* runGameScene();
    // A full-window sprite of one colour (its picture in the scratch directory) on `parent`.
    Sprite* solidCover(Node* parent, Rgba colour);
    // Whether a log line holds `text`.
    bool logged(const std::string& text) const;
    int countLogged(const std::string& text) const;
};

}  // namespace velmora::test
