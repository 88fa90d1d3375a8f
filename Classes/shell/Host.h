#pragma once

#include <memory>
#include <string>

#include "engine/scene/Application.h"

namespace velmora {

// The game's one way out to the program it runs in: an operation per host service. The phone answers through its
// Java side, the desktop window and the replay tool with means of their own. Nothing here reports failure: a host
// that lacks a service skips the call and the game goes on as if it had been made.
class Host {
public:
    virtual ~Host() = default;

    // The promotion ("more games") button: shown on the board, hidden while a scene is built.
    virtual void showPromotion(bool shown) = 0;
    // The host's home-screen popup: offered from the title, withdrawn by every other scene.
    virtual void showHomeScreenPopup(bool shown) = 0;
    // Brings the host's activity forward; the title's back key asks for it.
    virtual void raiseActivity() = 0;
    // The device's language as a two-letter code ("en"); empty when the host cannot tell.
    virtual std::string languageCode() = 0;
    // Tells the host which language id the game settled on.
    virtual void tellLanguageId(int id) = 0;
    // Hands over a picture that the game has just written to its writable directory, by bare file name.
    virtual void saveToGallery(const std::string& file) = 0;
    virtual void share(const std::string& file) = 0;
    // The banner call-back came when no scene was running, so nothing was squeezed.
    virtual void bannerNotApplied() = 0;
    // While off, the host delivers only the first finger.
    virtual void setMultiTouch(bool on) = 0;
    virtual void showInterstitialAd() = 0;
    virtual void setAnalyticsTracker(const std::string& trackingId) = 0;
    virtual void sendScreenView(const std::string& screenName) = 0;
    // A dialog with one button, which the engine's message box ends up in.
    virtual void showMessageBox(const std::string& title, const std::string& message) = 0;
};

// What the host tells the game, whenever it likes but always on the thread that runs the frames. The game's
// application answers these.
class HostEvents {
public:
    virtual ~HostEvents() = default;

    // The banner's height, as the host's decimal text: the game squeezes the running scene to leave it room.
    virtual void bannerHeight(const std::string& text) = 0;
    virtual void rewardVideoAvailable() = 0;
    virtual void rewardVideoShown() = 0;
    // The share sheet has closed.
    virtual void shareDone() = 0;
};

// A host with no services at all, which is what the game has until a real one is installed.
class SilentHost final : public Host {
public:
    void showPromotion(bool) override {}
    void showHomeScreenPopup(bool) override {}
    void raiseActivity() override {}
    std::string languageCode() override { return {}; }
    void tellLanguageId(int) override {}
    void saveToGallery(const std::string&) override {}
    void share(const std::string&) override {}
    void bannerNotApplied() override {}
    void setMultiTouch(bool) override {}
    void showInterstitialAd() override {}
    void setAnalyticsTracker(const std::string&) override {}
    void sendScreenView(const std::string&) override {}
    void showMessageBox(const std::string&, const std::string&) override {}
};

namespace host_detail {
inline SilentHost silentHost;
inline Host* installed = &silentHost;
}  // namespace host_detail

// The host of this process. A host installs itself before the game starts and takes itself out when it ends.
inline Host& host() {
    return *host_detail::installed;
}
inline void installHost(Host* h) {
    host_detail::installed = h != nullptr ? h : &host_detail::silentHost;
}

// What a host runs: the game's one application object and whoever hears the host's call-backs (often the same
// object). The game library defines makeGame(); a host calls it once, before it makes its GL context.
struct Game {
    std::unique_ptr<Application> application;
    HostEvents* events = nullptr;
};
Game makeGame();

}  // namespace velmora
