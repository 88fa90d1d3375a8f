#pragma once
// Plays the steps of a velmora-replay script on a running game, as the player feels them: every input event is
// followed by one frame, and `wait` runs its frames. The caller runs (and times, and draws) each frame and hears the
// script's marks. Shots, pauses, resumes and banners take one frame and do nothing else.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "proj.desktop/GameRunner.h"
#include "tools/replay/Fingers.h"
#include "tools/replay/Script.h"

namespace velmora::bench {

class ScriptPlayer {
public:
    explicit ScriptPlayer(hostkit::GameRunner& runner) : runner_(runner) {}

    // frame() runs one frame; mark(text) is called as a `mark` line passes. Fingers still down at the end are lifted.
    template <class Frame, class Mark>
    void play(const std::vector<replay::Step>& steps, Frame&& frame, Mark&& mark) {
        for (const replay::Step& s : steps) {
            switch (s.command) {
                case replay::Command::Wait:
                    for (long n = std::lround(s.seconds * 60); n > 0; --n) frame();
                    break;
                case replay::Command::Down:
                    touch(fingers_.down(s.finger, s.at)), frame();
                    break;
                case replay::Command::Move:
                    touch(fingers_.move(s.finger, s.at)), frame();
                    break;
                case replay::Command::Up:
                    touch(fingers_.up(s.finger)), frame();
                    break;
                case replay::Command::Cancel:
                    touch(fingers_.cancel()), frame();
                    break;
                case replay::Command::Tap:
                    touch(fingers_.down(0, s.at)), frame();
                    touch(fingers_.up(0)), frame();
                    break;
                case replay::Command::Glide:
                    for (replay::Point p : fingers_.glidePath(s.at, s.moves)) touch(fingers_.move(0, p)), frame();
                    break;
                case replay::Command::Pinch:
                    touch(fingers_.pinch(s.at, s.second)), frame();
                    break;
                case replay::Command::Back:
                    runner_.backKey(), frame();
                    break;
                case replay::Command::Mark:
                    mark(s.text);
                    break;
                default:
                    frame();
                    break;
            }
        }
        touch(fingers_.cancel());
    }

private:
    void touch(const std::optional<replay::TouchEvent>& event) {
        if (!event) return;
        for (const replay::TouchPoint& t : event->touches) {
            Vec2 at = runner_.director().designToSurface({t.at.x, t.at.y});
            if (event->phase == replay::TouchPhase::Began) runner_.touchBegan(t.finger, at);
            if (event->phase == replay::TouchPhase::Moved) runner_.touchMoved(t.finger, at);
            if (event->phase == replay::TouchPhase::Ended) runner_.touchEnded(t.finger, at);
        }
        if (event->phase == replay::TouchPhase::Cancelled) runner_.touchCancelled();
    }

    hostkit::GameRunner& runner_;
    replay::Fingers fingers_;
};

}  // namespace velmora::bench
