#pragma once
// Value-style builders of every action the game uses, so a timeline reads as one expression:
//   node->run(sequence(elasticOut(moveTo(1.0f, {384, 140}), 0.5f), delay(2.0f), call([this] { next(); })));
// Each builder returns a new autoreleased action. An action runs on one node at a time; build a fresh one per use.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Types.h"

namespace velmora {

class Animation;

// ---- motion and look ----
IntervalAction* moveTo(float seconds, Vec2 to);  // absolute: overrides a position set while it runs
IntervalAction* moveBy(float seconds, Vec2 by);
IntervalAction* jumpBy(float seconds, Vec2 by, float height, int jumps);
IntervalAction* scaleTo(float seconds, float s);
IntervalAction* scaleTo(float seconds, float sx, float sy);
IntervalAction* scaleBy(float seconds, float s);
IntervalAction* scaleBy(float seconds, float sx, float sy);
IntervalAction* rotateTo(float seconds, float degrees);  // turns the short way round
IntervalAction* rotateBy(float seconds, float degrees);
IntervalAction* fadeTo(float seconds, uint8_t opacity);
IntervalAction* fadeIn(float seconds);
IntervalAction* fadeOut(float seconds);
IntervalAction* tintTo(float seconds, Color3B color);
// Frames of a sprite, at the animation's pace.
IntervalAction* animate(Animation* animation);

// ---- instant steps ----
IntervalAction* place(Vec2 at);
IntervalAction* show();
IntervalAction* hide();
IntervalAction* flipX(bool flipped);  // sprites only
// Runs exactly once when reached; it may stop its own sequence or remove its own node.
IntervalAction* call(std::function<void()> fn);
IntervalAction* removeSelf(bool cleanup = true);
IntervalAction* delay(float seconds);

// ---- composition ----
IntervalAction* sequenceOf(const std::vector<IntervalAction*>& steps);
IntervalAction* spawnOf(const std::vector<IntervalAction*>& steps);
template <class... A>
IntervalAction* sequence(A*... steps) {
    return sequenceOf({steps...});
}
template <class... A>
IntervalAction* spawn(A*... steps) {
    return spawnOf({steps...});
}
// Repeats `times` times at the inner action's pace (4,294,967,295 is in effect endless).
IntervalAction* repeat(IntervalAction* action, uint32_t times);
Action* repeatForever(IntervalAction* action);
// Gives an action a tag (for stopActionByTag / actionByTag) and returns it.
template <class T>
T* tagged(T* action, int tag) {
    action->setTag(tag);
    return action;
}

// ---- easing: each wraps one finite action and ends exactly where it ends ----
IntervalAction* easeIn(IntervalAction* a, float rate);
IntervalAction* easeOut(IntervalAction* a, float rate);
IntervalAction* sineIn(IntervalAction* a);
IntervalAction* sineOut(IntervalAction* a);
IntervalAction* sineInOut(IntervalAction* a);
IntervalAction* expoIn(IntervalAction* a);
IntervalAction* expoOut(IntervalAction* a);
IntervalAction* expoInOut(IntervalAction* a);
IntervalAction* elasticIn(IntervalAction* a, float period = 0.3f);
IntervalAction* elasticOut(IntervalAction* a, float period = 0.3f);
IntervalAction* elasticInOut(IntervalAction* a, float period = 0.3f);
IntervalAction* bounceIn(IntervalAction* a);
IntervalAction* bounceOut(IntervalAction* a);
IntervalAction* bounceInOut(IntervalAction* a);
IntervalAction* backIn(IntervalAction* a);
IntervalAction* backOut(IntervalAction* a);
IntervalAction* backInOut(IntervalAction* a);

// The easing curves themselves: f(0) = 0 and f(1) = 1 exactly.
namespace ease {
float in(float t, float rate);
float out(float t, float rate);
float inOut(float t, float rate);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float expoIn(float t);
float expoOut(float t);
float expoInOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
}  // namespace ease

}  // namespace velmora
