/*
 * Keeps the scene graph: a tree whose parents hold one count on each child, with placement,
 * opacity and colour, run state and drawing. Transforms are worked out on demand and cached per
 * node, while displayed opacity and colour are pushed down as soon as they change. Actions and
 * timers live in the director's scheduler, which reads the node's run and pause flags on each
 * tick, so without a director those calls do nothing. Entering and leaving spread from parent to
 * children, and visit walks the same tree in z order.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace velmora {

namespace {

uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

}  // namespace

TimerKey TimerKey::named(std::string_view name) {
    // Names are hashed into the key; the leading byte keeps them apart from member functions.
    TimerKey k;
    k.bytes[0] = 2;
    uint64_t h1 = 1469598103934665603ull, h2 = 0x9e3779b97f4a7c15ull;
    for (unsigned char c : name) {
        h1 = (h1 ^ c) * 1099511628211ull;
        h2 = (h2 + c) * 0xff51afd7ed558ccdull;
        h2 ^= h2 >> 29;
    }
    // The hashes fill bytes 1 to 16 and the rest stay zero from the initialiser, which matters
    // because keys are compared over all 24 bytes.
    std::memcpy(k.bytes + 1, &h1, sizeof h1);
    std::memcpy(k.bytes + 9, &h2, sizeof h2);
    return k;
}

Node* Node::create() {
    return autoreleased(new Node());
}

Node::Node() : arrival_(nextArrival()) {}

Node::~Node() {
    // A child that someone else still holds outlives this node, so its parent pointer is cleared
    // before the count is given back.
    for (Node* c : children_) {
        c->parent_ = nullptr;
        c->release();
    }
    // Timers and update entries point to the node without holding it, so they must be dropped
    // here. The director may already be gone.
    if (Director* d = Director::get()) {
        d->scheduler().forget(this);
        d->dispatcher().removeAll(this);
    }
}

// ---- tree ----

void Node::insertChild(Node* child, int z) {
    // This count belongs to the entry in children_ and is given back by removeChild,
    // removeAllChildren or the destructor.
    child->retain();
    child->parent_ = this;
    child->z_ = z;
    child->arrival_ = nextArrival();
    children_.push_back(child);
    sortDirty_ = true;
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : colors::kWhite);
    // Entering comes last, so an onEnter override finds the node linked to its parent with its
    // displayed opacity and colour settled.
    if (running_) child->onEnter();
}

void Node::addChild(Node* child, int z, int tag) {
    if (!check(child != nullptr, "addChild of a null node")) return;
    if (!check(child->parent_ == nullptr, "addChild of a node that already has a parent")) return;
    if (!check(child != this, "addChild of a node to itself")) return;
    // Without a tag argument the child keeps the tag it already had.
    if (tag != kNoTag) child->tag_ = tag;
    insertChild(child, z);
}

void Node::addChild(Node* child, int z, std::string_view name) {
    if (!check(child != nullptr, "addChild of a null node")) return;
    if (!check(child->parent_ == nullptr, "addChild of a node that already has a parent")) return;
    child->name_ = name;
    insertChild(child, z);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // The entry goes first but its count is kept until the release below, so the child survives
    // its own onExit and cleanup. During those calls parent() still answers, though the child is
    // no longer listed.
    children_.erase(it);
    sortDirty_ = true;
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = childByTag(tag)) removeChild(c, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    std::vector<Node*> gone;
    // With the list emptied first, call-backs that add or remove children cannot upset the loop. A
    // child added by an onExit stays, and a removeFromParent from within finds no entry and
    // returns.
    gone.swap(children_);
    sortDirty_ = true;
    for (Node* c : gone) {
        if (c->running_) c->onExit();
        if (cleanup) c->cleanup();
        c->parent_ = nullptr;
        c->release();
    }
}

void Node::removeFromParent(bool cleanup) {
    // The parent may have held the last count, so a caller without its own must not use the node
    // after this.
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::childByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::childByName(std::string_view name) const {
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

Scene* Node::scene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    // The cast gives null when the topmost node is not a scene, as in a subtree not yet attached
    // to one.
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::setZ(int z) {
    z_ = z;
    // A new z puts the node last among its equals.
    arrival_ = nextArrival();
    if (parent_) parent_->sortDirty_ = true;
}

// Sorts only after a change. Arrivals are unique, so the order is total and needs no stable sort:
// (z 0, arrival 5), (z -1, arrival 7), (z 0, arrival 3) come out as arrivals 7, 3, 5. The result
// refers to the cache, so don't change the children while walking it.
const std::vector<Node*>& Node::sortedChildren() const {
    if (sortDirty_) {
        sorted_ = children_;
        std::sort(sorted_.begin(), sorted_.end(), [](const Node* a, const Node* b) {
            return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
        });
        sortDirty_ = false;
    }
    return sorted_;
}

// ---- transform ----

void Node::markTransformDirty() {
    // Only this node's own map is cached, and world maps are multiplied afresh on each call, so
    // descendants need no notice.
    transformDirty_ = true;
}

void Node::setPosition(Vec2 p) {
    position_ = p;
    markTransformDirty();
}

void Node::setAnchor(Vec2 a) {
    anchor_ = a;
    markTransformDirty();
}

void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    markTransformDirty();
}

void Node::setRotation(float d) {
    rotation_ = d;
    markTransformDirty();
}

void Node::setContentSize(Size s) {
    contentSize_ = s;
    markTransformDirty();
}

void Node::setIgnoreAnchorForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    markTransformDirty();
}

Affine Node::nodeToParent() const {
    if (!transformDirty_) return toParent_;
    float c = 1, s = 0;
    if (rotation_ != 0) {
        float r = rotation_ * kDegToRad;
        c = std::cos(r);
        s = std::sin(r);
    }
    // Clockwise degrees with y up: scale, then turn, about the anchor.
    Affine m;
    // A point maps to x' = a*x + c*y + tx and y' = b*x + d*y + ty. At 90 degrees and scale 1, a =
    // 0, b = -1, c = 1 and d = 0, so (1, 0) goes to (0, -1), a clockwise turn.
    m.a = c * scaleX_;
    m.b = -s * scaleX_;
    m.c = s * scaleY_;
    m.d = c * scaleY_;
    // The translation puts the anchor point on the pivot. With content 100 x 50, anchor (0.5, 0.5)
    // and position (200, 100), ap is (50, 25) and the unturned origin lands at (150, 75). When the
    // anchor is ignored the pivot becomes (250, 125) and the origin lands on the position itself.
    Vec2 ap{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    Vec2 pivot = ignoreAnchor_ ? position_ + ap : position_;
    m.tx = pivot.x - (m.a * ap.x + m.c * ap.y);
    m.ty = pivot.y - (m.b * ap.x + m.d * ap.y);
    toParent_ = m;
    transformDirty_ = false;
    return m;
}

Affine Node::nodeToWorld() const {
    Affine m = nodeToParent();
    for (const Node* p = parent_; p; p = p->parent_) m = m.then(p->nodeToParent());
    return m;
}

Affine Node::worldToNode() const {
    return nodeToWorld().inverse();
}
Vec2 Node::toNodeSpace(Vec2 world) const {
    return worldToNode().apply(world);
}
Vec2 Node::toWorldSpace(Vec2 local) const {
    return nodeToWorld().apply(local);
}

Rect Node::boundingBox() const {
    return nodeToParent().applyToBox({0, 0, contentSize_.width, contentSize_.height});
}

// ---- look ----

void Node::setOpacity(uint8_t o) {
    opacity_ = o;
    updateDisplayedOpacity(parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is taken as int, so it cannot overflow a byte before the division, which rounds
    // down: 128 under a parent at 128 gives 16384 / 255 = 64.
    displayedOpacity_ = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    updateColor();
    if (cascadeOpacity_)
        for (Node* c : children_) c->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setColor(Color3B c) {
    color_ = c;
    updateDisplayedColor(parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : colors::kWhite);
}

void Node::updateDisplayedColor(Color3B p) {
    displayedColor_ = {static_cast<uint8_t>(color_.r * p.r / 255), static_cast<uint8_t>(color_.g * p.g / 255),
                       static_cast<uint8_t>(color_.b * p.b / 255)};
    updateColor();
    if (cascadeColor_)
        for (Node* c : children_) c->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeOpacity(bool on) {
    cascadeOpacity_ = on;
    // Switching off passes 255, which brings the children back to their own opacity.
    for (Node* c : children_) c->updateDisplayedOpacity(on ? displayedOpacity_ : 255);
}

void Node::setCascadeColor(bool on) {
    cascadeColor_ = on;
    for (Node* c : children_) c->updateDisplayedColor(on ? displayedColor_ : colors::kWhite);
}

// ---- actions ----

Action* Node::run(Action* action) {
    Director* d = Director::get();
    if (!check(action != nullptr, "run of a null action") || !check(d != nullptr, "run without a director"))
        return action;
    // The scheduler holds both action and node until the action ends or is stopped, so a node
    // removed without cleanup can be kept alive by its action.
    d->scheduler().addAction(this, action);
    return action;
}

void Node::stopAction(Action* a) {
    if (Director* d = Director::get()) d->scheduler().removeAction(this, a);
}

void Node::stopActionByTag(int tag) {
    if (Director* d = Director::get()) d->scheduler().removeActionByTag(this, tag);
}

void Node::stopAllActions() {
    if (Director* d = Director::get()) d->scheduler().removeAllActions(this);
}

Action* Node::actionByTag(int tag) const {
    Director* d = Director::get();
    return d ? d->scheduler().actionByTag(this, tag) : nullptr;
}

size_t Node::runningActionCount() const {
    Director* d = Director::get();
    return d ? d->scheduler().actionCount(this) : 0;
}

// ---- timers ----

void Node::addTimer(const TimerKey& key, std::function<void(float)> fn, float interval, unsigned repeats, float delay) {
    if (Director* d = Director::get()) d->scheduler().add(this, key, std::move(fn), interval, repeats, delay);
}

void Node::removeTimer(const TimerKey& key) {
    if (Director* d = Director::get()) d->scheduler().remove(this, key);
}

bool Node::hasTimer(const TimerKey& key) const {
    Director* d = Director::get();
    return d && d->scheduler().has(this, key);
}

void Node::scheduleOnce(std::string_view key, std::function<void(float)> fn, float delay) {
    // With repeats at 0 the first call is also the last. A delay of 0 fires on the next tick in
    // which the node is live.
    addTimer(TimerKey::named(key), std::move(fn), 0, 0, delay);
}

void Node::schedule(std::string_view key, std::function<void(float)> fn, float interval, unsigned repeats,
                    float delay) {
    // With interval 0.5, repeats 2 and delay 2, the calls fall due at 2, 2.5 and 3 seconds: three
    // in all.
    addTimer(TimerKey::named(key), std::move(fn), interval, repeats, delay);
}

void Node::unschedule(std::string_view key) {
    removeTimer(TimerKey::named(key));
}
bool Node::isScheduled(std::string_view key) const {
    return hasTimer(TimerKey::named(key));
}

void Node::unscheduleAll() {
    if (Director* d = Director::get()) {
        d->scheduler().removeAll(this);
        d->scheduler().setUpdate(this, false);
    }
    // Must be cleared along with the entry, or a later scheduleUpdate would return early and never
    // register again.
    updateScheduled_ = false;
}

void Node::scheduleUpdate() {
    if (updateScheduled_) return;
    if (Director* d = Director::get()) d->scheduler().setUpdate(this, true);
    updateScheduled_ = true;
}

void Node::update(float) {}

// ---- life ----

void Node::onEnter() {
    // Set before the walk, so a child added meanwhile enters through insertChild, and the running_
    // test below keeps it from entering twice.
    running_ = true;
    // Children may be added or removed by a child's onEnter; walk a copy.
    std::vector<Node*> kids = children_;
    // All are held up front because one child's onEnter may remove a sibling that the loop has yet
    // to reach.
    for (Node* c : kids) c->retain();
    for (Node* c : kids) {
        if (c->parent_ == this && !c->running_) c->onEnter();
        c->release();
    }
}

void Node::onExit() {
    // Cleared first, so a child added during the walk is not entered.
    running_ = false;
    std::vector<Node*> kids = children_;
    for (Node* c : kids) c->retain();
    for (Node* c : kids) {
        if (c->parent_ == this && c->running_) c->onExit();
        c->release();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (Node* c : children_) c->cleanup();
}

void Node::pause() {
    // Only this node's flag changes; children keep their own and go on running.
    paused_ = true;
}
void Node::resume() {
    paused_ = false;
}

// ---- drawing ----

bool Node::shownOnScreen() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

bool Node::drawsNothing() const {
    return !visible_ || scaleX_ == 0 || scaleY_ == 0 || displayedOpacity_ == 0;
}

void Node::visit(Renderer& renderer, const Affine& parent) {
    // Hidden or flattened subtrees cost nothing; opacity 0 only skips this node's own picture.
    if (!visible_ || scaleX_ == 0 || scaleY_ == 0) return;
    // The node's own map applies first, then the parent's.
    Affine world = nodeToParent().then(parent);
    const std::vector<Node*>& kids = sortedChildren();
    size_t i = 0;
    // Negative z sorts to the front, so one index splits the list: with z -1, 0 and 2, the first
    // is drawn, then this node, then the other two.
    for (; i < kids.size() && kids[i]->z_ < 0; ++i) kids[i]->visit(renderer, world);
    if (displayedOpacity_ != 0) draw(renderer, world);
    for (; i < kids.size(); ++i) kids[i]->visit(renderer, world);
}

void Node::draw(Renderer&, const Affine&) {}

}  // namespace velmora
