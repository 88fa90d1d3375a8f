/*
 * Builds the ready-made timed actions and the curves that bend their progress. Callers get
 * base-type pointers from the factory functions, while the classes doing the work stay in an
 * unnamed namespace. An action that runs between two values reads the node's current one in
 * `start`; `update` then computes from the stored ends, so `start` has to come first, also because
 * `target()` is null until then. Easing wraps an action in `Ease`, which forwards `start` and
 * `stop` and passes each progress value through a curve before the inner `update` sees it.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Composite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace velmora {

namespace {

// Exactly `to` at the end, whatever rounding the arithmetic would leave.
float lerp(float from, float to, float t) {
    // Progress is not clamped here: from 0 to 100 at t = 1.1 gives 110, which is how overshooting
    // curves carry a node past its target.
    return t == 1.0f ? to : from + (to - from) * t;
}
Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)};
}
uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    float v = lerp(static_cast<float>(from), static_cast<float>(to), t);
    // The clamp matters when a curve overshoots: 0 to 255 at t = 1.2 gives 306, which would wrap
    // to 50 in a byte instead of staying at 255.
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0l, 255l));
}

// Every factory below returns its new action through here, so a caller that keeps one beyond the
// current frame should hold it in a `Ptr`, as `Ease` does with its inner action.
template <class T>
T* made(T* action) {
    return autoreleased(action);
}

// Writes an absolute position on each update, so a position set by other code during the move is
// overwritten by the next one.
class Move : public IntervalAction {
public:
    Move(float d, Vec2 v, bool relative) : value_(v), relative_(relative) { initWithDuration(d); }
    void start(Node* t) override {
        IntervalAction::start(t);
        from_ = t->position();
        // An offset is resolved at start, not at creation, so a relative move later in a sequence
        // sets out from wherever the earlier steps left the node.
        to_ = relative_ ? from_ + value_ : value_;
    }
    void update(float t) override { target()->setPosition(lerp(from_, to_, t)); }

private:
    Vec2 value_, from_, to_;
    bool relative_;
};

// Travels in a straight line with a row of equal parabolic hops added to y.
class Jump : public IntervalAction {
public:
    Jump(float d, Vec2 v, float height, int jumps, bool relative)
        : value_(v), height_(height), jumps_(std::max(jumps, 1)), relative_(relative) {
        initWithDuration(d);
    }
    void start(Node* t) override {
        IntervalAction::start(t);
        from_ = t->position();
        by_ = relative_ ? value_ : value_ - from_;
    }
    void update(float t) override {
        // The end is set without the hop arithmetic, so the node lands on `from_ + by_` with no
        // lift left over from rounding.
        if (t >= 1.0f) {
            target()->setPosition(from_ + by_);
            return;
        }
        float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
        // The factor 4 makes the peak of each hop exactly `height_`. With 2 jumps of height 100, t
        // = 0.125 gives frac 0.25 and lift 75, t = 0.25 gives the full 100, and t = 0.5 is back on
        // the line between hops.
        float lift = height_ * 4 * frac * (1 - frac);
        target()->setPosition({from_.x + by_.x * t, from_.y + by_.y * t + lift});
    }

private:
    Vec2 value_, from_, by_;
    float height_;
    int jumps_;
    bool relative_;
};

class Scale : public IntervalAction {
public:
    Scale(float d, float sx, float sy, bool relative) : sx_(sx), sy_(sy), relative_(relative) { initWithDuration(d); }
    void start(Node* t) override {
        IntervalAction::start(t);
        fromX_ = t->scaleX();
        fromY_ = t->scaleY();
        // A relative scale multiplies: a factor of 2 on a node at 1.5 ends at 3, and a factor of 1
        // changes nothing.
        toX_ = relative_ ? fromX_ * sx_ : sx_;
        toY_ = relative_ ? fromY_ * sy_ : sy_;
    }
    void update(float t) override { target()->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t)); }

private:
    float sx_, sy_, fromX_ = 1, fromY_ = 1, toX_ = 1, toY_ = 1;
    bool relative_;
};

class Rotate : public IntervalAction {
public:
    Rotate(float d, float degrees, bool relative) : value_(degrees), relative_(relative) { initWithDuration(d); }
    void start(Node* t) override {
        IntervalAction::start(t);
        from_ = t->rotation();
        if (relative_) {
            to_ = from_ + value_;
            return;
        }
        // The short way round: the turn is brought into -180..180.
        float diff = std::fmod(value_ - from_, 360.0f);
        // From 350 to 10 the difference is -340, which becomes +20, so the node turns forward
        // through 360 to 370 rather than back through 340 degrees.
        if (diff > 180) diff -= 360;
        if (diff < -180) diff += 360;
        to_ = from_ + diff;
        // `to_` may lie a full turn or more away from the angle asked for (370 for 10 above), so
        // the last update writes the requested number itself and later reads of the rotation get
        // that.
        exact_ = value_;
    }
    void update(float t) override { target()->setRotation(t >= 1.0f && !relative_ ? exact_ : lerp(from_, to_, t)); }

private:
    float value_, from_ = 0, to_ = 0, exact_ = 0;
    bool relative_;
};

class Fade : public IntervalAction {
public:
    Fade(float d, uint8_t to) : to_(to) { initWithDuration(d); }
    void start(Node* t) override {
        IntervalAction::start(t);
        from_ = t->opacity();
    }
    void update(float t) override { target()->setOpacity(lerpByte(from_, to_, t)); }

private:
    uint8_t to_, from_ = 255;
};

// Each channel is blended on its own, from the colour the node has at start.
class Tint : public IntervalAction {
public:
    Tint(float d, Color3B to) : to_(to), relative_(false) { initWithDuration(d); }
    Tint(float d, int dr, int dg, int db) : by_{dr, dg, db}, relative_(true) { initWithDuration(d); }
    void start(Node* t) override {
        IntervalAction::start(t);
        from_ = t->color();
        if (relative_) {
            // The sum is done in int and limited before narrowing, so 200 + 100 ends at 255 rather
            // than wrapping to 44.
            auto add = [](uint8_t c, int d) { return static_cast<uint8_t>(std::clamp(c + d, 0, 255)); };
            to_ = {add(from_.r, by_[0]), add(from_.g, by_[1]), add(from_.b, by_[2])};
        }
    }
    void update(float t) override {
        target()->setColor({lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
    }

private:
    Color3B to_, from_;
    int by_[3] = {};
    bool relative_;
};

// Shows an animation's frames for equal shares of the duration. On a node that is not a `Sprite`
// it changes nothing but still takes its time.
class Animate : public IntervalAction {
public:
    explicit Animate(Animation* a) : animation_(a) { initWithDuration(a ? a->duration() : 0); }
    void start(Node* t) override {
        IntervalAction::start(t);
        sprite_ = dynamic_cast<Sprite*>(t);
        // No frame has index -1, so the first update after each start sets its frame even when
        // that is frame 0.
        shown_ = -1;
        // The picture is noted before any frame replaces it, and only if the animation asks for it
        // back and the sprite has a texture; otherwise `original_` stays empty and `stop` leaves
        // the last frame showing.
        if (sprite_ && animation_ && animation_->restoresOriginalFrame() && sprite_->texture())
            original_ = SpriteFrame::create(sprite_->texture(), sprite_->textureRect());
    }
    void update(float t) override {
        if (!sprite_ || !animation_ || animation_->frames().empty()) return;
        int n = static_cast<int>(animation_->frames().size());
        // With 4 frames, t = 0.5 picks index 2; t = 1 would pick 4, one past the end, so the clamp
        // keeps it at 3. It also catches negative progress from a curve.
        int i = std::clamp(static_cast<int>(t * static_cast<float>(n)), 0, n - 1);
        if (i != shown_) {
            shown_ = i;
            sprite_->setFrame(animation_->frames()[static_cast<size_t>(i)]);
        }
    }
    void stop() override {
        // Restoring here rather than in the last update also covers an animation that is cut
        // short.
        if (sprite_ && original_) sprite_->setFrame(original_);
        original_.reset();
        sprite_ = nullptr;
        IntervalAction::stop();
    }

private:
    Ptr<Animation> animation_;
    Ptr<SpriteFrame> original_;
    Sprite* sprite_ = nullptr;
    int shown_ = -1;
};

// A step that takes no time and acts once on its node.
class Instant : public IntervalAction {
public:
    // With no duration, `step` calls `update(1)` at once and hands the whole frame time back as
    // left over.
    explicit Instant(std::function<void(Node*)> fn) : fn_(std::move(fn)) { initWithDuration(0); }
    void start(Node* t) override {
        IntervalAction::start(t);
        fired_ = false;
    }
    void update(float) override {
        // `update` can be called more than once per start by whatever wraps this action, yet the
        // function must run once. The flag is set before the call, so a function that leads back
        // here does not run again.
        if (fired_ || !target()) return;
        fired_ = true;
        fn_(target());
    }

private:
    std::function<void(Node*)> fn_;
    bool fired_ = false;
};

// Relies on the empty base `update`: time passes and the node is left alone.
class Delay : public IntervalAction {
public:
    explicit Delay(float d) { initWithDuration(d); }
};

// The inner action is never stepped; only its `update` is called, on this action's clock. Its
// duration is therefore copied at construction, and a null inner gives an action of zero length
// that does nothing.
class Ease : public IntervalAction {
public:
    Ease(IntervalAction* inner, std::function<float(float)> curve) : inner_(inner), curve_(std::move(curve)) {
        initWithDuration(inner ? inner->duration() : 0);
    }
    void start(Node* t) override {
        IntervalAction::start(t);
        if (inner_) inner_->start(t);
    }
    void stop() override {
        // The inner action may have been stopped already, and `stop` is to run at most once per
        // start.
        if (inner_ && inner_->started()) inner_->stop();
        IntervalAction::stop();
    }
    void update(float t) override {
        // At the end the curve is bypassed, so the inner action gets exactly 1 and lands whatever
        // the curve returns.
        if (inner_) inner_->update(t >= 1.0f ? 1.0f : curve_(t));
    }

private:
    Ptr<IntervalAction> inner_;
    std::function<float(float)> curve_;
};

IntervalAction* eased(IntervalAction* a, std::function<float(float)> curve) {
    return made(new Ease(a, std::move(curve)));
}

constexpr float kPi = 3.14159265358979f;

}  // namespace

IntervalAction* moveTo(float s, Vec2 to) {
    return made(new Move(s, to, false));
}
IntervalAction* moveBy(float s, Vec2 by) {
    return made(new Move(s, by, true));
}
IntervalAction* jumpBy(float s, Vec2 by, float h, int n) {
    return made(new Jump(s, by, h, n, true));
}
IntervalAction* scaleTo(float s, float v) {
    return made(new Scale(s, v, v, false));
}
IntervalAction* scaleTo(float s, float sx, float sy) {
    return made(new Scale(s, sx, sy, false));
}
IntervalAction* scaleBy(float s, float v) {
    return made(new Scale(s, v, v, true));
}
IntervalAction* scaleBy(float s, float sx, float sy) {
    return made(new Scale(s, sx, sy, true));
}
IntervalAction* rotateTo(float s, float deg) {
    return made(new Rotate(s, deg, false));
}
IntervalAction* rotateBy(float s, float deg) {
    return made(new Rotate(s, deg, true));
}
IntervalAction* fadeTo(float s, uint8_t o) {
    return made(new Fade(s, o));
}
// Starts from the node's present opacity, not from 0, so a node already at 255 shows no change.
IntervalAction* fadeIn(float s) {
    return made(new Fade(s, 255));
}
IntervalAction* fadeOut(float s) {
    return made(new Fade(s, 0));
}
IntervalAction* tintTo(float s, Color3B c) {
    return made(new Tint(s, c));
}
IntervalAction* animate(Animation* a) {
    return made(new Animate(a));
}

IntervalAction* place(Vec2 at) {
    return made(new Instant([at](Node* n) { n->setPosition(at); }));
}
IntervalAction* show() {
    return made(new Instant([](Node* n) { n->setVisible(true); }));
}
IntervalAction* hide() {
    return made(new Instant([](Node* n) { n->setVisible(false); }));
}
// Has no effect on a node that is not a `Sprite`.
IntervalAction* flipX(bool on) {
    return made(new Instant([on](Node* n) {
        if (auto* s = dynamic_cast<Sprite*>(n)) s->setFlippedX(on);
    }));
}
// An empty function is accepted and makes a step that does nothing.
IntervalAction* call(std::function<void()> fn) {
    return made(new Instant([fn = std::move(fn)](Node*) {
        if (fn) fn();
    }));
}
IntervalAction* removeSelf(bool cleanup) {
    return made(new Instant([cleanup](Node* n) { n->removeFromParent(cleanup); }));
}
IntervalAction* delay(float s) {
    return made(new Delay(s));
}

IntervalAction* sequenceOf(const std::vector<IntervalAction*>& steps) {
    return made(new Sequence(steps));
}
IntervalAction* spawnOf(const std::vector<IntervalAction*>& steps) {
    return made(new Spawn(steps));
}
IntervalAction* repeat(IntervalAction* a, uint32_t times) {
    return made(new Repeat(a, times));
}
// Returns a plain `Action`, since it never ends; the type keeps it out of `sequenceOf`, `spawnOf`
// and the easings, which take an `IntervalAction`.
Action* repeatForever(IntervalAction* a) {
    return made(Repeat::forever(a));
}

IntervalAction* easeIn(IntervalAction* a, float rate) {
    return eased(a, [rate](float t) { return ease::in(t, rate); });
}
IntervalAction* easeOut(IntervalAction* a, float rate) {
    return eased(a, [rate](float t) { return ease::out(t, rate); });
}
IntervalAction* sineIn(IntervalAction* a) {
    return eased(a, ease::sineIn);
}
IntervalAction* sineOut(IntervalAction* a) {
    return eased(a, ease::sineOut);
}
IntervalAction* sineInOut(IntervalAction* a) {
    return eased(a, ease::sineInOut);
}
IntervalAction* expoIn(IntervalAction* a) {
    return eased(a, ease::expoIn);
}
IntervalAction* expoOut(IntervalAction* a) {
    return eased(a, ease::expoOut);
}
IntervalAction* expoInOut(IntervalAction* a) {
    return eased(a, ease::expoInOut);
}
IntervalAction* elasticIn(IntervalAction* a, float p) {
    return eased(a, [p](float t) { return ease::elasticIn(t, p); });
}
IntervalAction* elasticOut(IntervalAction* a, float p) {
    return eased(a, [p](float t) { return ease::elasticOut(t, p); });
}
IntervalAction* elasticInOut(IntervalAction* a, float p) {
    return eased(a, [p](float t) { return ease::elasticInOut(t, p); });
}
IntervalAction* bounceIn(IntervalAction* a) {
    return eased(a, ease::bounceIn);
}
IntervalAction* bounceOut(IntervalAction* a) {
    return eased(a, ease::bounceOut);
}
IntervalAction* bounceInOut(IntervalAction* a) {
    return eased(a, ease::bounceInOut);
}
IntervalAction* backIn(IntervalAction* a) {
    return eased(a, ease::backIn);
}
IntervalAction* backOut(IntervalAction* a) {
    return eased(a, ease::backOut);
}
IntervalAction* backInOut(IntervalAction* a) {
    return eased(a, ease::backInOut);
}

namespace ease {

namespace {
// Every curve passes through its ends exactly, so eased actions land on their targets.
float ends(float t, float v) {
    // Only t is limited here. `v` passes through unclamped so curves can overshoot between the
    // ends, and whatever a formula gives at or beyond them is dropped.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return v;
}
}  // namespace

// With rate 2, t = 0.5 gives 0.25; a rate of 1 leaves the progress linear.
float in(float t, float rate) {
    return ends(t, std::pow(t, rate));
}
float out(float t, float rate) {
    return ends(t, std::pow(t, 1.0f / rate));
}
// Two mirrored halves meeting at 0.5: with rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float inOut(float t, float rate) {
    float u = t * 2;
    return ends(t, u < 1 ? 0.5f * std::pow(u, rate) : 1.0f - 0.5f * std::pow(2.0f - u, rate));
}
float sineIn(float t) {
    return ends(t, 1.0f - std::cos(t * kPi / 2));
}
float sineOut(float t) {
    return ends(t, std::sin(t * kPi / 2));
}
float sineInOut(float t) {
    return ends(t, -0.5f * (std::cos(kPi * t) - 1));
}
float expoIn(float t) {
    // Near t = 0 the power is about 0.00098, so taking off 0.001 lets the curve leave 0 without a
    // visible jump.
    return ends(t, std::pow(2.0f, 10 * (t - 1)) - 0.001f);
}
float expoOut(float t) {
    return ends(t, 1.0f - std::pow(2.0f, -10 * t));
}
float expoInOut(float t) {
    float u = t * 2;
    return ends(t, u < 1 ? 0.5f * std::pow(2.0f, 10 * (u - 1)) : 0.5f * (2 - std::pow(2.0f, -10 * (u - 1))));
}
// `period` is the length of one swing in units of progress and must not be 0, as it is divided by.
// The quarter-period shift `s` puts the sine at its extreme when t = 1, so the formula itself
// arrives at 1.
float elasticIn(float t, float period) {
    float s = period / 4;
    float u = t - 1;
    return ends(t, -std::pow(2.0f, 10 * u) * std::sin((u - s) * kPi * 2 / period));
}
float elasticOut(float t, float period) {
    float s = period / 4;
    return ends(t, std::pow(2.0f, -10 * t) * std::sin((t - s) * kPi * 2 / period) + 1);
}
float elasticInOut(float t, float period) {
    float s = period / 4;
    // u runs from -1 to 1 and both branches give 0.5 at u = 0, so the halves join without a step.
    float u = t * 2 - 1;
    float v = u < 0 ? -0.5f * std::pow(2.0f, 10 * u) * std::sin((u - s) * kPi * 2 / period)
                    : std::pow(2.0f, -10 * u) * std::sin((u - s) * kPi * 2 / period) * 0.5f + 1;
    return ends(t, v);
}
// Four parabolas that meet at 1, the floor of the bounce. As 7.5625 is 2.75 squared, the first
// reaches 1 at t = 1/2.75; the later ones dip to 0.75, 0.9375 and 0.984375 at their middles.
// Changing one constant alone breaks the joins.
float bounceOut(float t) {
    float v;
    if (t < 1 / 2.75f) {
        v = 7.5625f * t * t;
    } else if (t < 2 / 2.75f) {
        float u = t - 1.5f / 2.75f;
        v = 7.5625f * u * u + 0.75f;
    } else if (t < 2.5f / 2.75f) {
        float u = t - 2.25f / 2.75f;
        v = 7.5625f * u * u + 0.9375f;
    } else {
        float u = t - 2.625f / 2.75f;
        v = 7.5625f * u * u + 0.984375f;
    }
    return ends(t, v);
}
// `bounceOut` run backwards and upside down, so the small bounces come first.
float bounceIn(float t) {
    return ends(t, 1 - bounceOut(1 - t));
}
float bounceInOut(float t) {
    return ends(t, t < 0.5f ? (1 - bounceOut(1 - t * 2)) * 0.5f : bounceOut(t * 2 - 1) * 0.5f + 0.5f);
}
// Sets how far the back curves swing past their ends: at t = 0.5 `backIn` gives about -0.088 and
// `backOut` about 1.088.
constexpr float kOvershoot = 1.70158f;
float backIn(float t) {
    return ends(t, t * t * ((kOvershoot + 1) * t - kOvershoot));
}
float backOut(float t) {
    float u = t - 1;
    return ends(t, u * u * ((kOvershoot + 1) * u + kOvershoot) + 1);
}
float backInOut(float t) {
    // Each half is scaled down by 2, which would shrink the swing too, so the constant is enlarged
    // to make up for it.
    constexpr float k = kOvershoot * 1.525f;
    float u = t * 2;
    if (u < 1) return ends(t, u * u * ((k + 1) * u - k) / 2);
    // Moves u from 1..2 to -1..0, where the mirrored formula starts at 0.5, just where the first
    // half ended.
    u -= 2;
    return ends(t, u * u * ((k + 1) * u + k) / 2 + 1);
}

}  // namespace ease

}  // namespace velmora
