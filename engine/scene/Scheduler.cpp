#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/actions/Action.h"

namespace velmora {

namespace {
// A repeating timer far behind fires at most this often in one frame, so a long stall cannot lock the game up.
constexpr unsigned kMaxCatchUp = 64;

bool live(const Node* n) {
    return n->isRunning() && !n->isPaused();
}
}  // namespace

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    std::vector<Running> left;
    left.swap(actions_);
    timers_.clear();
    updates_.clear();
    for (Running& r : left) r.target->release();
}

void Scheduler::compactActions() {
    // A finished action's node is handed to the autorelease pool rather than released here, so that a node whose
    // last holder was its action lives to the end of the frame, past whatever call is still running on it.
    auto dead = std::stable_partition(actions_.begin(), actions_.end(), [](const Running& r) { return !r.dead; });
    for (auto it = dead; it != actions_.end(); ++it) it->target->autorelease();
    actions_.erase(dead, actions_.end());
}

void Scheduler::tick(float dt) {
    dt *= timeScale_;
    ticking_ = true;

    // Actions first, so a timer sees this frame's positions.
    size_t n = actions_.size();
    for (size_t i = 0; i < n; ++i) {
        if (actions_[i].dead || !live(actions_[i].target)) continue;
        Action* a = actions_[i].action;
        a->step(dt);
        // The step may have stopped it (marking it dead) or added actions (moving the vector).
        if (!actions_[i].dead && a->done()) {
            actions_[i].dead = true;
            a->stop();
        }
    }

    for (size_t i = 0; i < updates_.size(); ++i) {
        Node* u = updates_[i];
        if (u && live(u)) u->update(dt);
    }

    n = timers_.size();
    for (size_t i = 0; i < n; ++i) {
        if (timers_[i].dead || !live(timers_[i].target)) continue;
        timers_[i].elapsed += dt;
        for (unsigned fired = 0; fired < kMaxCatchUp; ++fired) {
            Timer& t = timers_[i];
            float due = t.useDelay ? t.delay : t.interval;
            if (t.elapsed < due || t.dead) break;
            t.elapsed -= due;
            if (t.interval <= 0 && !t.useDelay) t.elapsed = 0;
            t.useDelay = false;
            bool last = t.repeats != Node::kForever && t.done++ >= t.repeats;
            // A one-shot is no longer pending while its call-back runs: it may schedule itself again.
            if (last) t.dead = true;
            std::function<void(float)> fn = last ? std::move(t.fn) : t.fn;
            fn(dt);
            if (last || timers_[i].interval <= 0) break;
        }
    }

    ticking_ = false;
    compactActions();
    std::erase_if(timers_, [](const Timer& t) { return t.dead; });
    std::erase(updates_, nullptr);
}

// ---- timers ----

void Scheduler::add(Node* target, const TimerKey& key, std::function<void(float)> fn, float interval, unsigned repeats,
                    float delay) {
    if (!target || has(target, key)) return;  // pending: neither restarted nor doubled
    Timer t{target, key,       std::move(fn), std::max(interval, 0.0f), std::max(delay, 0.0f), 0, repeats,
            0,      delay > 0, false};
    timers_.push_back(std::move(t));
}

void Scheduler::remove(Node* target, const TimerKey& key) {
    for (Timer& t : timers_)
        if (!t.dead && t.target == target && t.key == key) t.dead = true;
    if (!ticking_) std::erase_if(timers_, [](const Timer& t) { return t.dead; });
}

bool Scheduler::has(const Node* target, const TimerKey& key) const {
    for (const Timer& t : timers_)
        if (!t.dead && t.target == target && t.key == key) return true;
    return false;
}

void Scheduler::removeAll(Node* target) {
    for (Timer& t : timers_)
        if (t.target == target) t.dead = true;
    if (!ticking_) std::erase_if(timers_, [](const Timer& t) { return t.dead; });
}

void Scheduler::setUpdate(Node* target, bool on) {
    auto it = std::find(updates_.begin(), updates_.end(), target);
    if (on && it == updates_.end()) updates_.push_back(target);
    if (!on && it != updates_.end()) {
        if (ticking_)
            *it = nullptr;
        else
            updates_.erase(it);
    }
}

// ---- actions ----

void Scheduler::addAction(Node* target, Action* action) {
    if (!target || !action) return;
    // Held here, with its node, until it ends or is stopped.
    actions_.push_back({target, Ptr<Action>(action), false});
    target->retain();
    action->start(target);
}

void Scheduler::removeAction(Node* target, Action* action) {
    for (Running& r : actions_) {
        if (r.dead || r.target != target || r.action.get() != action) continue;
        r.dead = true;
        action->stop();
    }
    if (!ticking_) compactActions();
}

void Scheduler::removeActionByTag(Node* target, int tag) {
    for (Running& r : actions_) {
        if (r.dead || r.target != target || r.action->tag() != tag) continue;
        r.dead = true;
        r.action->stop();
        break;
    }
    if (!ticking_) compactActions();
}

void Scheduler::removeAllActions(Node* target) {
    for (size_t i = 0; i < actions_.size(); ++i) {
        Running& r = actions_[i];
        if (r.dead || r.target != target) continue;
        r.dead = true;
        Ptr<Action> a = r.action;
        a->stop();
    }
    if (!ticking_) compactActions();
}

Action* Scheduler::actionByTag(const Node* target, int tag) const {
    for (const Running& r : actions_)
        if (!r.dead && r.target == target && r.action->tag() == tag) return r.action;
    return nullptr;
}

size_t Scheduler::actionCount(const Node* target) const {
    return static_cast<size_t>(std::count_if(actions_.begin(), actions_.end(),
                                             [&](const Running& r) { return !r.dead && r.target == target; }));
}

void Scheduler::forget(Node* target) {
    for (Timer& t : timers_)
        if (t.target == target) t.dead = true;
    for (Running& r : actions_)
        if (r.target == target) r.dead = true;  // cannot happen while the entry holds the node; kept for safety
    for (Node*& u : updates_)
        if (u == target) u = nullptr;
    if (!ticking_) {
        std::erase_if(timers_, [](const Timer& t) { return t.dead; });
        std::erase(updates_, nullptr);
    }
}

}  // namespace velmora
