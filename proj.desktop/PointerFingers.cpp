/*
 * Turns mouse and touch input into finger events by keeping a small table of slots, each owned by
 * nobody, the mouse or one touch id. A press claims a free slot, moves update its stored position,
 * and a release clears it. Input that matches no claimed slot, or finds none free, yields an empty
 * list.
 */
#include "proj.desktop/PointerFingers.h"

namespace velmora::hostkit {

int PointerFingers::freeFinger() const {
    for (int i = 0; i < kFingers; ++i) {
        if (fingers_[i].owner == Owner::Nobody) return i;
    }
    return -1;
}

int PointerFingers::touchFinger(int64_t id) const {
    for (int i = 0; i < kFingers; ++i) {
        if (fingers_[i].owner == Owner::Touch && fingers_[i].touchId == id) return i;
    }
    return -1;
}

FingerEvent PointerFingers::lift(int finger, Vec2 at) {
    fingers_[finger] = {};
    return {FingerPhase::Ended, finger, at};
}

std::vector<FingerEvent> PointerFingers::mouseDown(Vec2 at, bool ctrl) {
    if (mouseFinger_ >= 0) return {};
    // The pair needs both slots free; with a touch already down, Ctrl is ignored and the mouse
    // takes the remaining slot alone.
    bool pair = ctrl && fingers_[0].owner == Owner::Nobody && fingers_[1].owner == Owner::Nobody;
    int first = freeFinger();
    if (first < 0) return {};
    std::vector<FingerEvent> events;
    fingers_[first] = {Owner::Mouse, 0, at};
    events.push_back({FingerPhase::Began, first, at});
    mouseFinger_ = first;
    if (pair) {
        // As both slots were free, first is 0 here, so slot 1 becomes the moving finger and slot 0
        // stays the pivot.
        fingers_[1] = {Owner::Mouse, 0, at};
        events.push_back({FingerPhase::Began, 1, at});
        mouseFinger_ = 1;
    }
    return events;
}

std::vector<FingerEvent> PointerFingers::mouseMoved(Vec2 at, bool buttonHeld) {
    if (mouseFinger_ < 0) return {};
    if (!buttonHeld) return mouseUp(at);  // the button-up went astray
    fingers_[mouseFinger_].at = at;
    return {{FingerPhase::Moved, mouseFinger_, at}};
}

std::vector<FingerEvent> PointerFingers::mouseUp(Vec2 at) {
    if (mouseFinger_ < 0) return {};
    std::vector<FingerEvent> events;
    // Lifting clears the slot's owner, so the loop below finds only the pivot and no finger ends
    // twice.
    events.push_back(lift(mouseFinger_, at));
    // The pivot of a Ctrl-drag lifts where it stayed.
    for (int i = 0; i < kFingers; ++i) {
        if (fingers_[i].owner == Owner::Mouse) events.push_back(lift(i, fingers_[i].at));
    }
    mouseFinger_ = -1;
    return events;
}

std::vector<FingerEvent> PointerFingers::mouseLost() {
    if (mouseFinger_ < 0) return {};
    return mouseUp(fingers_[mouseFinger_].at);
}

std::vector<FingerEvent> PointerFingers::touchDown(int64_t id, Vec2 at) {
    // An id that is already down gets no second slot, so touchFinger can match at most one.
    int finger = touchFinger(id) < 0 ? freeFinger() : -1;
    if (finger < 0) return {};
    fingers_[finger] = {Owner::Touch, id, at};
    return {{FingerPhase::Began, finger, at}};
}

std::vector<FingerEvent> PointerFingers::touchMoved(int64_t id, Vec2 at) {
    int finger = touchFinger(id);
    if (finger < 0) return {};
    fingers_[finger].at = at;
    return {{FingerPhase::Moved, finger, at}};
}

std::vector<FingerEvent> PointerFingers::touchUp(int64_t id, Vec2 at) {
    int finger = touchFinger(id);
    if (finger < 0) return {};
    return {lift(finger, at)};
}

}  // namespace velmora::hostkit
