#pragma once
// The game's one application object. Start-up fixes the design space, the language, the stored bookkeeping of the
// skeleton cache and the banner, the analytics tracker and the layout globals, then runs the splash. It also hears
// the host's call-backs, on the frame loop's thread (a host that gets them elsewhere queues them first).

#include <string>

#include "Classes/shell/Host.h"
#include "engine/scene/Application.h"

namespace velmora {

class GameApplication final : public Application, public HostEvents {
public:
    static GameApplication* get();  // the one made, or null

    GLContextAttrs glContextAttrs() override;
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

    // The device language's id in the language table; 13 ("en") for a code the table lacks.
    int getCurrentLanguageID();
    void ShowFullScreenAd();

    void bannerHeight(const std::string& text) override;
    void rewardVideoAvailable() override;
    void rewardVideoShown() override;
    void shareDone() override;
};

}  // namespace velmora
