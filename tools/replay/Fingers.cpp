/*
 * Keeps whether each finger is down and where it last was, and turns script commands into touch
 * events against that state. A command that does not fit the state gives no event and leaves the
 * state alone. Finger numbers index the array unchecked, so they must be 0 or 1.
 */
#include "tools/replay/Fingers.h"

namespace replay {

std::optional<TouchEvent> Fingers::down(int finger, Point at) {
    Finger& f = fingers_[finger];
    if (f.down) return std::nullopt;
    f = {true, at};
    return TouchEvent{TouchPhase::Began, {{finger, at}}};
}

std::optional<TouchEvent> Fingers::move(int finger, Point at) {
    Finger& f = fingers_[finger];
    if (!f.down) return std::nullopt;
    f.at = at;
    return TouchEvent{TouchPhase::Moved, {{finger, at}}};
}

std::optional<TouchEvent> Fingers::up(int finger) {
    Finger& f = fingers_[finger];
    if (!f.down) return std::nullopt;
    f.down = false;
    // A lift carries no position of its own, so it ends where the finger was last put.
    return TouchEvent{TouchPhase::Ended, {{finger, f.at}}};
}

std::optional<TouchEvent> Fingers::cancel() {
    TouchEvent event{TouchPhase::Cancelled, {}};
    for (int finger = 0; finger < kCount; ++finger) {
        Finger& f = fingers_[finger];
        if (f.down) event.touches.push_back({finger, f.at});
        f.down = false;
    }
    if (event.touches.empty()) return std::nullopt;
    return event;
}

std::optional<TouchEvent> Fingers::pinch(Point first, Point second) {
    TouchEvent event{TouchPhase::Moved, {}};
    const Point to[kCount] = {first, second};
    for (int finger = 0; finger < kCount; ++finger) {
        Finger& f = fingers_[finger];
        // With one finger down, the pinch moves just that one, to its own target.
        if (!f.down) continue;
        f.at = to[finger];
        event.touches.push_back({finger, f.at});
    }
    if (event.touches.empty()) return std::nullopt;
    return event;
}

// Only computes the points; the caller passes each to move. From (0, 0) to (10, 0) in 4 steps
// gives x = 2.5, 5, 7.5 and then 10, added as given to avoid rounding.
std::vector<Point> Fingers::glidePath(Point to, int steps) const {
    const Finger& f = fingers_[0];
    if (!f.down) return {};
    std::vector<Point> path;
    path.reserve(static_cast<size_t>(steps));
    for (int i = 1; i < steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        path.push_back({f.at.x + (to.x - f.at.x) * t, f.at.y + (to.y - f.at.y) * t});
    }
    path.push_back(to);
    return path;
}

}  // namespace replay
