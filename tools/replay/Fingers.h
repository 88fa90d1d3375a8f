#pragma once

#include <optional>
#include <vector>

#include "tools/replay/Script.h"

// The two fingers of a replay script, turned into the touch events a phone would send. An event that makes no sense
// (a move or a lift of a finger that is up, a second down of one that is down) comes back empty and is dropped.
// Whether the game listens to the second finger is the director's business, not the script's.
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
};

}  // namespace replay
