#pragma once
// A counted node of the scene graph. y grows upward and angles are degrees clockwise. Children draw by z, then in
// the order they were added (setting z puts a node last among its equals); negative z draws behind the parent.
// Opacity (0-255) and colour reach children only when cascading is switched on. A node's actions, timers and
// listeners run while it is in the running scene and are paused otherwise; moving it to another parent keeps them.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace velmora {

class Action;
class Renderer;
class Scene;

constexpr int kNoTag = -1;

// What identifies a timer besides its node: a member function or a name.
struct TimerKey {
    unsigned char bytes[24] = {};
    bool operator==(const TimerKey& o) const { return std::memcmp(bytes, o.bytes, sizeof bytes) == 0; }
    static TimerKey named(std::string_view name);
    template <class F>
    requires std::is_member_function_pointer_v<F>
    static TimerKey member(F fn) {
        static_assert(sizeof(F) <= sizeof(bytes) - 1);
        TimerKey k;
        k.bytes[0] = 1;
        std::memcpy(k.bytes + 1, &fn, sizeof fn);
        return k;
    }
};

class Node : public Ref {
public:
    static Node* create();  // autoreleased
    Node();
    ~Node() override;
    // Creation hook of the create pattern: construct, init, autorelease.
    virtual bool init() { return true; }

    // ---- tree ----
    void addChild(Node* child, int z = 0, int tag = kNoTag);
    void addChild(Node* child, int z, std::string_view name);
    // `cleanup` also stops the child's actions and timers (and its subtree's).
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* parent() const { return parent_; }
    Node* childByTag(int tag) const;
    Node* childByName(std::string_view name) const;
    // In the order added; drawing order is by z then this order.
    const std::vector<Node*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Scene* scene() const;  // the scene this node is in, or null

    int z() const { return z_; }
    void setZ(int z);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }

    // ---- transform ----
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition({x, y}); }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 a);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    float scale() const { return scaleX_; }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy);
    void setScaleX(float sx) { setScale(sx, scaleY_); }
    void setScaleY(float sy) { setScale(scaleX_, sy); }
    float rotation() const { return rotation_; }
    void setRotation(float degreesClockwise);
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size s);
    // When set (layers and scenes), the position places the lower-left corner and the anchor is only the pivot.
    bool ignoresAnchorForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorForPosition(bool ignore);

    // Box of the content in the parent's space.
    virtual Rect boundingBox() const;
    Affine nodeToParent() const;
    Affine nodeToWorld() const;
    Affine worldToNode() const;
    Vec2 toNodeSpace(Vec2 world) const;
    Vec2 toWorldSpace(Vec2 local) const;

    // ---- look ----
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    // Visible, and so are all its ancestors.
    bool shownOnScreen() const;
    uint8_t opacity() const { return opacity_; }
    void setOpacity(uint8_t o);
    uint8_t displayedOpacity() const { return displayedOpacity_; }
    Color3B color() const { return color_; }
    void setColor(Color3B c);
    Color3B displayedColor() const { return displayedColor_; }
    bool cascadesOpacity() const { return cascadeOpacity_; }
    void setCascadeOpacity(bool on);
    bool cascadesColor() const { return cascadeColor_; }
    void setCascadeColor(bool on);

    // ---- actions ----
    // Starts the action on this node at once (it advances from the next frame while the node runs). Returns it.
    Action* run(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* actionByTag(int tag) const;
    size_t runningActionCount() const;

    // ---- timers ----
    // Keyed by node and call-back: scheduling a pending timer again neither restarts nor doubles it.
    template <class T>
    void scheduleOnce(void (T::*fn)(float), float delay) {
        addTimer(TimerKey::member(fn), boundMember(fn), 0, 0, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*fn)(), float delay) {
        addTimer(TimerKey::member(fn), boundMember(fn), 0, 0, delay);
    }
    // Repeats every `interval` seconds (0: every frame), `repeats` more times after the first (kForever: endless);
    // the first call comes after `delay`, or after `interval` when there is no delay.
    static constexpr unsigned kForever = ~0u;
    template <class T>
    void schedule(void (T::*fn)(float), float interval, unsigned repeats = kForever, float delay = 0) {
        addTimer(TimerKey::member(fn), boundMember(fn), interval, repeats, delay);
    }
    template <class T>
    void schedule(void (T::*fn)(), float interval, unsigned repeats = kForever, float delay = 0) {
        addTimer(TimerKey::member(fn), boundMember(fn), interval, repeats, delay);
    }
    template <class F>
    requires std::is_member_function_pointer_v<F>
    void unschedule(F fn) { removeTimer(TimerKey::member(fn)); }
    template <class F>
    requires std::is_member_function_pointer_v<F>
    bool isScheduled(F fn) const { return hasTimer(TimerKey::member(fn)); }
    // The same with a name as the key.
    void scheduleOnce(std::string_view key, std::function<void(float)> fn, float delay);
    void schedule(std::string_view key, std::function<void(float)> fn, float interval, unsigned repeats = kForever,
                  float delay = 0);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    void unscheduleAll();
    // Calls `update(dt)` every frame while the node runs.
    void scheduleUpdate();
    virtual void update(float dt);

    // ---- life ----
    bool isRunning() const { return running_; }
    // Entering and leaving the running scene; overrides must call the base.
    virtual void onEnter();
    virtual void onExit();
    // Stops actions and timers of the node and its subtree.
    virtual void cleanup();
    // Pauses this node's own actions, timers and listeners (the scene does it for the whole graph).
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // ---- drawing ----
    // Draws this node and its subtree, `parent` being the parent's node-to-world map.
    virtual void visit(Renderer& renderer, const Affine& parent);
    // Draws this node alone; `world` is its node-to-world map.
    virtual void draw(Renderer& renderer, const Affine& world);
    // Run whenever the colour or the displayed opacity changes (sprites rebuild their vertex colours here).
    virtual void updateColor() {}
    // Skips drawing when hidden, at scale 0 or at displayed opacity 0.
    bool drawsNothing() const;

    // Order among siblings (z, then arrival), for listeners served front to back.
    uint64_t arrival() const { return arrival_; }
    const std::vector<Node*>& sortedChildren() const;

protected:
    void addTimer(const TimerKey& key, std::function<void(float)> fn, float interval, unsigned repeats, float delay);
    void removeTimer(const TimerKey& key);
    bool hasTimer(const TimerKey& key) const;
    void markTransformDirty();
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(Color3B parentColor);

private:
    template <class T>
    std::function<void(float)> boundMember(void (T::*fn)(float)) {
        static_assert(std::is_base_of_v<Node, T>);
        T* self = static_cast<T*>(this);
        return [self, fn](float dt) { (self->*fn)(dt); };
    }
    template <class T>
    std::function<void(float)> boundMember(void (T::*fn)()) {
        static_assert(std::is_base_of_v<Node, T>);
        T* self = static_cast<T*>(this);
        return [self, fn](float) { (self->*fn)(); };
    }
    void insertChild(Node* child, int z);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;  // each holds one count
    mutable std::vector<Node*> sorted_;
    mutable bool sortDirty_ = false;
    uint64_t arrival_ = 0;
    int z_ = 0;
    int tag_ = kNoTag;
    std::string name_;

    Vec2 position_;
    Vec2 anchor_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    Size contentSize_;
    bool ignoreAnchor_ = false;
    mutable Affine toParent_;
    mutable bool transformDirty_ = true;

    bool visible_ = true;
    uint8_t opacity_ = 255, displayedOpacity_ = 255;
    Color3B color_, displayedColor_;
    bool cascadeOpacity_ = false, cascadeColor_ = false;

    bool running_ = false;
    bool paused_ = false;
    bool updateScheduled_ = false;
    uint32_t visitOrder_ = 0;  // place in the last input walk, back to front
    friend class Scheduler;
    friend class EventDispatcher;
    friend class ActionRunner;
};

}  // namespace velmora
