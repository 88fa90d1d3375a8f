#pragma once
// Actions change a node over time. An action starts on its target when the node is given it and advances by the
// frame's time; `step` returns the time left over after the action ended, so a sequence carries it into its next
// step. Every finite action ends exactly on its target value. The game derives its own timed actions from
// `IntervalAction` and overrides `start`, `update` and `stop` (calling the base first).

#include <limits>

#include "engine/core/Ref.h"

namespace velmora {

class Node;

class Action : public Ref {
public:
    // Begins on `target`, reading whatever start values it needs now.
    virtual void start(Node* target);
    // Ends the action: after its last step, when a sequence moves past it, when it is stopped or its node cleaned up.
    // Runs at most once per start.
    virtual void stop();
    // Advances by `dt` seconds; returns the time left over once the action is done (0 while it runs).
    virtual float step(float dt) = 0;
    virtual bool done() const = 0;
    // Seconds; infinity for an endless action.
    virtual float duration() const = 0;

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    bool started() const { return target_ != nullptr; }

protected:
    Action() = default;

private:
    Node* target_ = nullptr;
    int tag_ = -1;
};

// A finite action: `update(t)` is given the progress from 0 to 1. A duration of 0 takes no time: when reached it is
// started and updated with 1 in the same step.
class IntervalAction : public Action {
public:
    bool initWithDuration(float seconds);
    float duration() const override { return duration_; }
    float elapsed() const { return static_cast<float>(elapsed_); }
    void start(Node* target) override;
    float step(float dt) override;
    bool done() const override { return done_; }
    // Progress 0..1 (eased actions may be given values outside while they overshoot; the last call gets exactly 1).
    virtual void update(float t);

protected:
    IntervalAction() = default;
    void markDone() { done_ = true; }

private:
    float duration_ = 0;
    double elapsed_ = 0;  // double, so sixty frames of 1/60 s make a whole second
    bool done_ = false;
};

constexpr float kEndlessDuration = std::numeric_limits<float>::infinity();

}  // namespace velmora
