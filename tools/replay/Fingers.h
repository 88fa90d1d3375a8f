#pragma once

#include <optional>
#include <vector>

#include "tools/replay/Script.h"

// The two fingers of a replay script, turned into the touch events a phone would send. An event that makes no sense
// (a move of a lifted finger, a second down) comes back empty and is dropped, as is a second finger while the game
// has multi-touch off. A finger that is down stays tracked until it lifts, so its touch always ends.
namespace replay {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchPoint {
    int finger = 0;
    Point at;
    bool operator==(const TouchPoint&) const = default;
};

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    std::vector<TouchPoint> touches;
    bool operator==(const TouchEvent&) const = default;
};

class Fingers {
public:
    static constexpr int kCount = 2;

    void setMultiTouch(bool on) { multiTouch_ = on; }
    bool isDown(int finger) const { return fingers_[finger].down; }

    std::optional<TouchEvent> down(int finger, Point at);
    std::optional<TouchEvent> move(int finger, Point at);
    std::optional<TouchEvent> up(int finger);
    std::optional<TouchEvent> cancel();
    std::optional<TouchEvent> pinch(Point first, Point second);
    // The n even steps from finger 0's place to `to`, the last exactly on it; empty while finger 0 is lifted.
    std::vector<Point> glidePath(Point to, int steps) const;

private:
    struct Finger {
        bool down = false;
        Point at;
    };
    Finger fingers_[kCount];
    bool multiTouch_ = false;
};

}  // namespace replay
