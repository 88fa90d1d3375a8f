/*
 * Wraps animation, picture, sound and tag changes as interval actions that can stand in a
 * sequence. Creation stores the settings only; the effect happens when the running action reaches
 * start, or update for SetAnimation. What they touch differs: most act on the node that runs them,
 * SetAnimation on the skeleton it was given, and SoundAction on the shared sound engine.
 */
#include "Classes/shell/TimedActions.h"

#include "Classes/shell/Kit.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"

namespace velmora {
namespace {

constexpr float kImageFrameSeconds = 0.1f;

// Takes over an action fresh from `new`: it is released if its init refuses, otherwise handed to
// the autorelease pool, so callers never release it themselves.
template <class T, class... A>
T* made(T* action, A&&... args) {
    if (!action->initWithFile(std::forward<A>(args)...)) {
        action->release();
        return nullptr;
    }
    return autoreleased(action);
}

}  // namespace

// ---- SetAnimation ----

SetAnimation* SetAnimation::create(SkeletonNode* skeleton, const char* name, bool loop) {
    auto* action = new SetAnimation();
    action->initWithAniamtion(skeleton, name, loop);
    return autoreleased(action);
}

bool SetAnimation::initWithAniamtion(SkeletonNode* skeleton, const char* name, bool loop) {
    initWithDuration(0);
    skeleton_ = skeleton;
    name_ = name;
    loop_ = loop;
    return true;
}

void SetAnimation::update(float t) {
    IntervalAction::update(t);
    // Each update sets the animation again, so the duration of 0 given at init matters: over a
    // longer span this would be repeated frame after frame.
    if (skeleton_ != nullptr && name_ != nullptr) skeleton_->setAnimation(0, name_, loop_);
}

// ---- ImageChange ----

ImageChange* ImageChange::create(const std::string& file, float seconds) {
    return made(new ImageChange(), file, seconds);
}

ImageChange* ImageChange::create(const std::string& file) {
    return create(file, 0);
}

bool ImageChange::initWithFile(const std::string& file, float seconds) {
    if (!initWithDuration(seconds)) return false;
    file_ = file;
    return true;
}

ImageChange* ImageChange::clone() const {
    return create(file_, duration());
}

void ImageChange::start(Node* target) {
    IntervalAction::start(target);
    // On a target that is no sprite the action just lets its duration pass.
    if (dynamic_cast<Sprite*>(target) == nullptr) return;
    Animation* picture = Animation::create({file_}, kImageFrameSeconds);
    // Otherwise the old picture would come back when the one-frame animation ends.
    picture->setRestoreOriginalFrame(false);
    // The wait is part of the new sequence, as start runs at the beginning of the duration. With 2
    // s the picture changes at 2 s and its frame lasts until 2.1 s.
    target->run(sequence(delay(duration()), animate(picture)));
}

// ---- SoundAction ----

SoundAction* SoundAction::create(const std::string& file, float seconds, int loop) {
    return made(new SoundAction(), file, seconds, loop);
}

bool SoundAction::initWithFile(const std::string& file, float seconds, int loop) {
    if (!initWithDuration(seconds)) return false;
    file_ = file;
    loop_ = loop;
    return true;
}

SoundAction* SoundAction::clone() const {
    // The copy gets the settings but not id_, so it stops only a sound it started itself.
    return create(file_, duration(), loop_);
}

SoundAction* SoundAction::reverse() const {
    return clone();
}

void SoundAction::start(Node* target) {
    IntervalAction::start(target);
    // Without a sound engine id_ stays as it was and the action still takes its full time, so the
    // rest of a sequence keeps its timing.
    if (AudioEngine* audio = sound()) id_ = audio->playEffect(file_, loop_ != 0);
}

void SoundAction::stop() {
    IntervalAction::stop();
    if (AudioEngine* audio = sound()) audio->stopEffect(id_);
}

// ---- TagChange ----

TagChange* TagChange::create(const unsigned& tag) {
    auto* action = new TagChange();
    if (!action->initWithTag(tag)) {
        action->release();
        return nullptr;
    }
    return autoreleased(action);
}

bool TagChange::initWithTag(const unsigned& tag) {
    tag_ = tag;
    return initWithDuration(0);
}

void TagChange::start(Node* target) {
    IntervalAction::start(target);
    // setTag is given an int, so a tag above the int range turns negative: 4294967295 becomes -1.
    if (target != nullptr) target->setTag(static_cast<int>(tag_));
}

}  // namespace velmora
