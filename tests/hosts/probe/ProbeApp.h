#pragma once

#include "Classes/shell/Host.h"
#include "engine/scene/Application.h"

// A stand-in for the game that the host tests run: a pink screen with a blue square where the last finger was. It
// logs every touch, key, lifecycle step and host call-back it receives, as "probe ..." lines, so a test can tell what
// reached the game. A tap in the top-left corner shares a picture; the back key asks for a picture
// that is missing, and coming back to the foreground for a sound that is missing.
class ProbeApp final : public velmora::Application, public velmora::HostEvents {
public:
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

    void bannerHeight(const std::string& text) override;
    void rewardVideoAvailable() override;
    void rewardVideoShown() override;
    void shareDone() override;
};
