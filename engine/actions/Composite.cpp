/*
 * Runs actions that are built from other actions, and drives the children in one of two ways. With
 * step(dt), real seconds go down to the children and the unused part comes back up, so a parent
 * can hand it to whatever follows. With update(t), an easing wrapper supplies progress from 0 to
 * 1, which is turned into each child's own progress. A child may stop the composite from inside
 * its own call, so the loops test started() before going on.
 */
#include "engine/actions/Composite.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace velmora {

namespace {

// Null steps are left out here, so the loops over steps_ can dereference without a test.
std::vector<Ptr<IntervalAction>> hold(const std::vector<IntervalAction*>& steps) {
    std::vector<Ptr<IntervalAction>> out;
    for (IntervalAction* a : steps)
        if (check(a != nullptr, "a null step in an action list")) out.emplace_back(a);
    return out;
}

float totalOf(const std::vector<IntervalAction*>& steps) {
    float d = 0;
    for (IntervalAction* a : steps)
        if (a) d += a->duration();
    return d;
}

float longestOf(const std::vector<IntervalAction*>& steps) {
    float d = 0;
    for (IntervalAction* a : steps)
        if (a) d = std::max(d, a->duration());
    return d;
}

}  // namespace

// ---- Sequence ----

Sequence::Sequence(const std::vector<IntervalAction*>& steps) : steps_(hold(steps)) {
    initWithDuration(totalOf(steps));
}

void Sequence::start(Node* target) {
    IntervalAction::start(target);
    index_ = 0;
    startOf_ = 0;
}

// Only the step at index_ can be running, since earlier ones were stopped as they finished.
void Sequence::stop() {
    if (index_ < steps_.size() && steps_[index_]->started()) steps_[index_]->stop();
    IntervalAction::stop();
}

// With steps of 0.5 s and 1 s, a first dt of 0.7 ends the first step with 0.2 left, and the second
// starts in the same call with that 0.2.
float Sequence::step(float dt) {
    if (done()) return dt;
    float left = dt;
    while (index_ < steps_.size()) {
        IntervalAction* a = steps_[index_];
        if (!a->started()) a->start(target());
        left = a->step(left);
        if (!started()) return 0;  // a step stopped the sequence
        if (!a->done()) return 0;
        a->stop();
        startOf_ += a->duration();
        ++index_;
        if (!started()) return 0;
    }
    markDone();
    return left;
}

// With steps of 1 s and 3 s, t = 0.5 gives now = 2: the first step gets update(1) and is stopped,
// startOf_ becomes 1, and the second gets (2 - 1) / 3.
void Sequence::update(float t) {
    float now = t * duration();
    while (index_ < steps_.size()) {
        IntervalAction* a = steps_[index_];
        if (!a->started()) a->start(target());
        float d = a->duration();
        bool last = index_ + 1 == steps_.size();
        // The last step waits for t itself to reach 1, so rounding in the summed durations cannot
        // end it early.
        if (now >= startOf_ + d && (!last || t >= 1.0f)) {
            a->update(1.0f);
            if (!started()) return;
            a->stop();
            startOf_ += d;
            ++index_;
            continue;
        }
        a->update(d > 0 ? (now - startOf_) / d : 1.0f);
        return;
    }
}

// ---- Spawn ----

Spawn::Spawn(const std::vector<IntervalAction*>& steps) : steps_(hold(steps)), finished_(steps_.size(), false) {
    // finished_ takes its size from steps_, so steps_ must stay declared before it in the class.
    initWithDuration(longestOf(steps));
}

void Spawn::start(Node* target) {
    IntervalAction::start(target);
    // Cleared on each start because the same spawn can run again, for instance inside a Repeat.
    std::fill(finished_.begin(), finished_.end(), false);
    for (auto& a : steps_) {
        a->start(target);
        if (!started()) return;
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < steps_.size(); ++i)
        if (!finished_[i] && steps_[i]->started()) steps_[i]->stop();
    IntervalAction::stop();
}

// Every unfinished child gets the whole dt, and the smallest remainder is returned: children
// ending with 0.3 and 0.1 unused give 0.1. An empty spawn finishes at once and returns all of dt.
float Spawn::step(float dt) {
    if (done()) return dt;
    float left = dt;
    bool all = true;
    for (size_t i = 0; i < steps_.size(); ++i) {
        if (finished_[i]) continue;
        float l = steps_[i]->step(dt);
        if (!started()) return 0;
        if (steps_[i]->done()) {
            finished_[i] = true;
            steps_[i]->stop();
            left = std::min(left, l);
        } else {
            all = false;
        }
    }
    if (!all) return 0;
    markDone();
    return left;
}

void Spawn::update(float t) {
    float now = t * duration();
    for (size_t i = 0; i < steps_.size(); ++i) {
        if (finished_[i]) continue;
        float d = steps_[i]->duration();
        float local = d > 0 ? std::min(1.0f, now / d) : 1.0f;
        // Forces the exact end value, which now / d could miss by rounding.
        if (t >= 1.0f) local = 1.0f;
        steps_[i]->update(local);
        if (!started()) return;
        if (local >= 1.0f && (t >= 1.0f || now >= d)) {
            finished_[i] = true;
            steps_[i]->stop();
        }
    }
}

// ---- Repeat ----

Repeat::Repeat(IntervalAction* inner, uint64_t times) : inner_(inner), times_(times) {
    initWithDuration(inner ? inner->duration() * static_cast<float>(times) : 0);
}

Repeat* Repeat::forever(IntervalAction* inner) {
    auto* r = new Repeat(inner, 0);
    r->forever_ = true;
    return r;
}

void Repeat::start(Node* target) {
    IntervalAction::start(target);
    count_ = 0;
}

void Repeat::stop() {
    if (inner_ && inner_->started()) inner_->stop();
    IntervalAction::stop();
}

// With an inner action of 0.5 s and three runs, a dt of 1.2 completes two runs and puts the
// remaining 0.2 into the third.
float Repeat::step(float dt) {
    if (!inner_ || (!forever_ && count_ >= times_)) {
        markDone();
        return dt;
    }
    float left = dt;
    for (;;) {
        if (!inner_->started()) inner_->start(target());
        left = inner_->step(left);
        if (!started()) return 0;
        if (!inner_->done()) return 0;
        inner_->stop();
        ++count_;
        if (!forever_ && count_ >= times_) {
            markDone();
            return left;
        }
        // A run that takes no time would spin without end; such runs go one a frame.
        if (inner_->duration() <= 0) return 0;
    }
}

void Repeat::update(float t) {
    // Eased repeats: the progress picks the run and the point within it.
    if (!inner_ || forever_ || times_ == 0) return;
    // With times_ = 4, t = 0.6 gives 2.4 runs: two are completed and the third is set to 0.4.
    // Double keeps that fraction for counts where a float would lose it.
    double runs = static_cast<double>(t) * static_cast<double>(times_);
    uint64_t whole = t >= 1.0f ? times_ : static_cast<uint64_t>(runs);
    while (count_ < whole) {
        if (!inner_->started()) inner_->start(target());
        inner_->update(1.0f);
        if (!started()) return;
        inner_->stop();
        ++count_;
    }
    // After the final run nothing is left to show, and starting inner_ again would begin an extra
    // run.
    if (count_ >= times_) return;
    if (!inner_->started()) inner_->start(target());
    inner_->update(static_cast<float>(runs - static_cast<double>(whole)));
}

}  // namespace velmora
