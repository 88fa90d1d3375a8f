#pragma once
// Touch and key listeners. One-by-one listeners claim a touch in `onBegan` (returning true) and then get its moves
// and end; all-at-once listeners see every touch. Listeners bound to a node are served front to back in the order
// the running scene draws; a swallowing listener that claims a touch hides it from those behind. A listener that is
// off gets nothing, not even the end of a touch it claimed.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace velmora {

class Node;

// Key codes as the game knows them.
enum class KeyCode : int { Back = 6, Menu = 15 };

// One finger. Locations are in the design space, origin at the bottom left.
class Touch {
public:
    int id() const { return id_; }
    Vec2 location() const { return location_; }
    Vec2 previousLocation() const { return previous_; }
    Vec2 startLocation() const { return start_; }
    Vec2 delta() const { return location_ - previous_; }

    void set(int id, Vec2 location) {
        id_ = id;
        start_ = previous_ = location_ = location;
    }
    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_ = 0;
    Vec2 location_, previous_, start_;
};

// What is being dispatched. A listener may stop it from reaching the listeners behind.
class Event {
public:
    void stopPropagation() { stopped_ = true; }
    bool stopped() const { return stopped_; }
    void reset() { stopped_ = false; }

private:
    bool stopped_ = false;
};

class Listener : public Ref {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    Node* node() const { return node_; }

protected:
    Listener() = default;

private:
    bool enabled_ = true;
    Node* node_ = nullptr;
    bool registered_ = false;
    friend class EventDispatcher;
};

class TouchListener : public Listener {
public:
    static TouchListener* create();  // autoreleased
    std::function<bool(Touch*, Event*)> onBegan;
    std::function<void(Touch*, Event*)> onMoved;
    std::function<void(Touch*, Event*)> onEnded;
    std::function<void(Touch*, Event*)> onCancelled;
    bool swallows() const { return swallow_; }
    void setSwallowTouches(bool on) { swallow_ = on; }

private:
    bool swallow_ = false;
    std::vector<int> claimed_;  // finger ids
    friend class EventDispatcher;
};

class MultiTouchListener : public Listener {
public:
    static MultiTouchListener* create();  // autoreleased
    std::function<void(const std::vector<Touch*>&, Event*)> onBegan;
    std::function<void(const std::vector<Touch*>&, Event*)> onMoved;
    std::function<void(const std::vector<Touch*>&, Event*)> onEnded;
    std::function<void(const std::vector<Touch*>&, Event*)> onCancelled;
};

class KeyListener : public Listener {
public:
    static KeyListener* create();  // autoreleased
    std::function<void(KeyCode, Event*)> onPressed;
    std::function<void(KeyCode, Event*)> onReleased;
};

// Routes input to listeners. Two gates must both be open: the hold of a running transition and the game's own
// switch (`setEnabled`); a transition's end releases only its hold.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();

    // Binds the listener to a node: it is served while the node is in the running scene and not paused.
    void add(Listener* listener, Node* node);
    void remove(Listener* listener);
    void removeAll(Node* node);
    size_t listenerCount() const { return listeners_.size(); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    void hold() { ++holds_; }
    void release() {
        if (holds_ > 0) --holds_;
    }
    bool open() const { return enabled_ && holds_ == 0; }

    enum class Phase { Began, Moved, Ended, Cancelled };
    void dispatchTouches(Phase phase, const std::vector<Touch*>& touches);
    void dispatchKey(KeyCode code, bool pressed);

private:
    void collect();
    static void number(Node* n, uint32_t& next);
    void dispatchOneByOne(Phase phase, Touch* touch, Event& event, bool& swallowed);
    std::vector<Ptr<Listener>> listeners_;
    std::vector<Ptr<Listener>> order_;  // front to back, for the dispatch under way
    std::vector<Touch*> rest_;
    int dispatching_ = 0;
    bool enabled_ = true;
    int holds_ = 0;
};

}  // namespace velmora
