#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Types.h"

// The mouse and the touch screen as the game's two fingers. A plain drag is the first finger. A drag that starts
// with Ctrl held puts both fingers down where it starts and moves the second, so the first stays as a pivot: that
// is a pinch or a turn with one hand on the mouse. Real touches take whichever finger is free. Positions are window
// pixels; the runner hands them on as they are.
namespace velmora::hostkit {

enum class FingerPhase { Began, Moved, Ended };

struct FingerEvent {
    FingerPhase phase = FingerPhase::Began;
    int finger = 0;
    Vec2 at;
    bool operator==(const FingerEvent&) const = default;
};

class PointerFingers {
public:
    static constexpr int kFingers = 2;

    std::vector<FingerEvent> mouseDown(Vec2 at, bool ctrl);
    std::vector<FingerEvent> mouseMoved(Vec2 at, bool buttonHeld);
    // Wherever the button comes up, inside the window or not, the touch ends there.
    std::vector<FingerEvent> mouseUp(Vec2 at);
    // The window lost the mouse without a button-up: the mouse's fingers lift where they last were.
    std::vector<FingerEvent> mouseLost();

    std::vector<FingerEvent> touchDown(int64_t id, Vec2 at);
    std::vector<FingerEvent> touchMoved(int64_t id, Vec2 at);
    std::vector<FingerEvent> touchUp(int64_t id, Vec2 at);

private:
    enum class Owner { Nobody, Mouse, Touch };
    struct Finger {
        Owner owner = Owner::Nobody;
        int64_t touchId = 0;
        Vec2 at;
    };
    int freeFinger() const;
    int touchFinger(int64_t id) const;
    FingerEvent lift(int finger, Vec2 at);

    Finger fingers_[kFingers];
    // The finger the mouse moves: -1 while no button is held.
    int mouseFinger_ = -1;
};

}  // namespace velmora::hostkit
