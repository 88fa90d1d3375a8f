#pragma once
// Sequences, spawns and repeats: the actions made of other actions. Internal to the builders.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/actions/Action.h"

namespace velmora {

// Steps one after another. Time left over by a step carries into the next; steps of no duration run in the frame
// that reaches them. A step may stop the sequence (or remove its node): the sequence then goes no further.
class Sequence : public IntervalAction {
public:
    explicit Sequence(const std::vector<IntervalAction*>& steps);
    void start(Node* target) override;
    void stop() override;
    float step(float dt) override;
    void update(float t) override;  // when eased: progress over the whole sequence

private:
    std::vector<Ptr<IntervalAction>> steps_;
    size_t index_ = 0;
    float startOf_ = 0;  // start time of steps_[index_] within the sequence
};

class Spawn : public IntervalAction {
public:
    explicit Spawn(const std::vector<IntervalAction*>& steps);
    void start(Node* target) override;
    void stop() override;
    float step(float dt) override;
    void update(float t) override;

private:
    std::vector<Ptr<IntervalAction>> steps_;
    std::vector<bool> finished_;
};

// Counts whole runs of the inner action, so a huge count never turns into one imprecise float duration.
class Repeat : public IntervalAction {
public:
    Repeat(IntervalAction* inner, uint64_t times);  // times 0 with `forever` set repeats without end
    void start(Node* target) override;
    void stop() override;
    float step(float dt) override;
    void update(float t) override;
    bool done() const override { return !forever_ && IntervalAction::done(); }
    float duration() const override { return forever_ ? kEndlessDuration : IntervalAction::duration(); }
    static Repeat* forever(IntervalAction* inner);

private:
    Ptr<IntervalAction> inner_;
    uint64_t times_ = 0, count_ = 0;
    bool forever_ = false;
};

}  // namespace velmora
