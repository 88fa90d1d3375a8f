/*
 * Offers a batch of touches or a single key to the listeners whose nodes are in the running scene,
 * front-most first. Each dispatch has collect() renumber the scene and sort the eligible listeners
 * into order_. One-by-one listeners then see each finger in turn, and fingers that nobody
 * swallowed go on together to the all-at-once listeners. Since order_ is a snapshot, handlers may
 * add or remove listeners meanwhile: a removed one is skipped by its registered_ flag, an added
 * one waits for a later dispatch.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace velmora {

// Numbers every node of the running scene in drawing order, so listeners can be served front to back.
void EventDispatcher::number(Node* n, uint32_t& next) {
    const std::vector<Node*>& kids = n->sortedChildren();
    size_t i = 0;
    // Children with negative z are numbered before their parent and the rest after it, which
    // relies on the list being in ascending z. A parent with children at z -1 and 0 gives the
    // first child 1, itself 2 and the second child 3, so the child at 0 is served first.
    for (; i < kids.size() && kids[i]->z() < 0; ++i) number(kids[i], next);
    n->visitOrder_ = next++;
    for (; i < kids.size(); ++i) number(kids[i], next);
}

TouchListener* TouchListener::create() {
    return autoreleased(new TouchListener());
}
MultiTouchListener* MultiTouchListener::create() {
    return autoreleased(new MultiTouchListener());
}
KeyListener* KeyListener::create() {
    return autoreleased(new KeyListener());
}

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    for (auto& l : listeners_) l->registered_ = false;
}

void EventDispatcher::add(Listener* listener, Node* node) {
    if (!listener || !node || listener->registered_) return;
    listener->node_ = node;
    listener->registered_ = true;
    listeners_.emplace_back(listener);
}

void EventDispatcher::remove(Listener* listener) {
    if (!listener || !listener->registered_) return;
    // The fields are cleared before the erase, which may drop the last reference to the listener.
    listener->registered_ = false;
    listener->node_ = nullptr;
    std::erase_if(listeners_, [&](const Ptr<Listener>& l) { return l.get() == listener; });
}

void EventDispatcher::removeAll(Node* node) {
    for (auto& l : listeners_)
        if (l->node_ == node) {
            l->registered_ = false;
            l->node_ = nullptr;
        }
    std::erase_if(listeners_, [](const Ptr<Listener>& l) { return !l->registered_; });
}

void EventDispatcher::collect() {
    order_.clear();
    Director* d = Director::get();
    Scene* scene = d ? d->runningScene() : nullptr;
    if (!scene) return;
    uint32_t next = 1;
    number(scene, next);
    for (auto& l : listeners_) {
        Node* n = l->node_;
        // Only nodes of the running scene were numbered just now; the scene check keeps stale
        // numbers out of the sort.
        if (n && n->isRunning() && !n->isPaused() && n->scene() == scene) order_.push_back(l);
    }
    // Highest number first, the reverse of drawing; the stable sort serves listeners on one node
    // in the order they were added.
    std::stable_sort(order_.begin(), order_.end(), [](const Ptr<Listener>& a, const Ptr<Listener>& b) {
        return a->node_->visitOrder_ > b->node_->visitOrder_;
    });
}

void EventDispatcher::dispatchOneByOne(Phase phase, Touch* touch, Event& event, bool& swallowed) {
    for (auto& base : order_) {
        auto* l = dynamic_cast<TouchListener*>(base.get());
        if (!l || !l->registered_) continue;
        if (phase == Phase::Began) {
            if (!l->enabled_ || !l->onBegan) continue;
            event.reset();
            if (!l->onBegan(touch, &event)) continue;
            // The handler may have removed its own listener, in which case no claim is recorded.
            if (!l->registered_) continue;
            l->claimed_.push_back(touch->id());
            if (l->swallow_) {
                swallowed = true;
                return;
            }
            // Stopping the event ends only this walk: the finger is not swallowed and still
            // reaches the all-at-once listeners.
            if (event.stopped()) return;
            continue;
        }
        auto it = std::find(l->claimed_.begin(), l->claimed_.end(), touch->id());
        if (it == l->claimed_.end()) continue;
        bool ends = phase == Phase::Ended || phase == Phase::Cancelled;
        // The end of a touch always drops the claim, even for a listener that is off and hears nothing of it.
        if (ends) l->claimed_.erase(it);
        if (l->enabled_) {
            event.reset();
            auto& fn = phase == Phase::Moved ? l->onMoved : phase == Phase::Ended ? l->onEnded : l->onCancelled;
            if (fn) fn(touch, &event);
        }
        // A swallowing claim keeps the finger hidden in its later phases too, even while the
        // listener is switched off.
        if (l->swallow_) {
            swallowed = true;
            return;
        }
    }
}

void EventDispatcher::dispatchTouches(Phase phase, const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    bool ends = phase == Phase::Ended || phase == Phase::Cancelled;
    if (!open()) {
        // Closed gates deliver nothing, but an ending touch still leaves no claim behind.
        if (ends)
            for (auto& l : listeners_)
                if (auto* t = dynamic_cast<TouchListener*>(l.get()))
                    for (Touch* touch : touches) std::erase(t->claimed_, touch->id());
        return;
    }
    if (dispatching_ > 0) return;  // a handler feeding input back in is ignored
    ++dispatching_;
    collect();
    Event event;
    rest_.clear();
    for (Touch* touch : touches) {
        bool swallowed = false;
        dispatchOneByOne(phase, touch, event, swallowed);
        if (!swallowed) rest_.push_back(touch);
    }
    // With fingers 1 and 2 down and finger 1 swallowed, all-at-once listeners get one call holding
    // finger 2 alone. The reset keeps a stop made during the one-by-one pass from ending this
    // loop.
    if (!rest_.empty()) {
        event.reset();
        for (auto& base : order_) {
            auto* l = dynamic_cast<MultiTouchListener*>(base.get());
            if (!l || !l->registered_ || !l->enabled()) continue;
            auto& fn = phase == Phase::Began   ? l->onBegan
                       : phase == Phase::Moved ? l->onMoved
                       : phase == Phase::Ended ? l->onEnded
                                               : l->onCancelled;
            if (fn) fn(rest_, &event);
            if (event.stopped()) break;
        }
    }
    order_.clear();
    --dispatching_;
}

void EventDispatcher::dispatchKey(KeyCode code, bool pressed) {
    if (!open() || dispatching_ > 0) return;
    ++dispatching_;
    collect();
    Event event;
    for (auto& base : order_) {
        auto* l = dynamic_cast<KeyListener*>(base.get());
        if (!l || !l->registered_ || !l->enabled()) continue;
        auto& fn = pressed ? l->onPressed : l->onReleased;
        if (fn) fn(code, &event);
        if (event.stopped()) break;
    }
    // Dropping the snapshot lets go of listeners that a handler removed during the loop.
    order_.clear();
    --dispatching_;
}

}  // namespace velmora
