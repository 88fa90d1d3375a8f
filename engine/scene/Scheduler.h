#pragma once
// Timers and running actions of every node, advanced once per frame. A timer is keyed by node and call-back; a
// one-shot is no longer pending when its call-back runs. Nodes that are not running (or are paused) keep their
// timers and actions without advancing them.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace velmora {

class Action;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    void tick(float dt);

    // Time scale of every timer and action (1 normally).
    void setTimeScale(float s) { timeScale_ = s; }

    // Timers
    void add(Node* target, const TimerKey& key, std::function<void(float)> fn, float interval, unsigned repeats,
             float delay);
    void remove(Node* target, const TimerKey& key);
    bool has(const Node* target, const TimerKey& key) const;
    void removeAll(Node* target);
    void setUpdate(Node* target, bool on);

    // Actions
    void addAction(Node* target, Action* action);
    void removeAction(Node* target, Action* action);
    void removeActionByTag(Node* target, int tag);
    void removeAllActions(Node* target);
    Action* actionByTag(const Node* target, int tag) const;
    size_t actionCount(const Node* target) const;

    // A node that dies drops everything it had.
    void forget(Node* target);

private:
    void compactActions();
    struct Timer {
        Node* target;
        TimerKey key;
        std::function<void(float)> fn;
        float interval, delay;
        double elapsed;
        unsigned repeats, done;
        bool useDelay, dead;
    };
    struct Running {
        Node* target;  // holds one count while the entry lives
        Ptr<Action> action;
        bool dead;
    };
    std::vector<Timer> timers_;
    std::vector<Timer> addedTimers_;
    std::vector<Node*> updates_;
    std::vector<Running> actions_;
    std::vector<Running> addedActions_;
    bool ticking_ = false;
    float timeScale_ = 1;
};

}  // namespace velmora
