#include "engine/actions/Action.h"

#include "engine/scene/Node.h"

namespace velmora {

void Action::start(Node* target) {
    target_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

bool IntervalAction::initWithDuration(float seconds) {
    duration_ = seconds > 0 ? seconds : 0;
    return true;
}

void IntervalAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    done_ = false;
}

float IntervalAction::step(float dt) {
    if (done_) return dt;
    elapsed_ += dt;
    if (elapsed_ >= duration_) {
        // The last update is exactly 1, so the action lands on its target whatever the frame's length.
        auto left = static_cast<float>(elapsed_ - duration_);
        done_ = true;
        update(1.0f);
        return left;
    }
    update(static_cast<float>(elapsed_ / duration_));
    return 0;
}

void IntervalAction::update(float) {}

}  // namespace velmora
