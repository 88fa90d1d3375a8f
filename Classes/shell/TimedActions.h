#pragma once
// Non-motion steps for the engine's action sequences, so that a whole timeline (move, wait, change picture, speak,
// mark a button ready) is one sequence on one node. Each `create` returns an autoreleased action, or null when its
// duration is refused; build a fresh one for every use.

#include <string>

#include "engine/actions/Action.h"
#include "engine/audio/AudioEngine.h"

namespace velmora {

class SkeletonNode;

// Sets `name` on track 0 of `skeleton` (not of the node that runs it), when the sequence reaches it. The name is
// read then, so the characters must outlive the action.
class SetAnimation : public IntervalAction {
public:
    static SetAnimation* create(SkeletonNode* skeleton, const char* name, bool loop);
    bool initWithAniamtion(SkeletonNode* skeleton, const char* name, bool loop);
    void update(float t) override;

private:
    SkeletonNode* skeleton_ = nullptr;
    const char* name_ = nullptr;
    bool loop_ = false;
};

// Swaps the target sprite's picture for the file once `seconds` have passed, at the new picture's size. The swap
// is a sequence of its own on the sprite: stopping this action does not cancel it, stopping the sprite's do.
class ImageChange : public IntervalAction {
public:
    static ImageChange* create(const std::string& file, float seconds);
    static ImageChange* create(const std::string& file);  // at once
    bool initWithFile(const std::string& file, float seconds);
    bool initWithFile(const std::string& file) { return initWithFile(file, 0); }
    const std::string& getFileName() const { return file_; }
    ImageChange* clone() const;
    void start(Node* target) override;

private:
    std::string file_;
};

// Plays an effect for the action's duration and stops it when the action ends, however it ends: a longer sound is
// cut, a looping one repeats until then.
class SoundAction : public IntervalAction {
public:
    static SoundAction* create(const std::string& file, float seconds, int loop);
    bool initWithFile(const std::string& file, float seconds, int loop);
    const std::string& getFileName() const { return file_; }
    SoundId getID() const { return id_; }  // 0 until started
    int getIDD() const { return loop_; }
    SoundAction* clone() const;
    SoundAction* reverse() const;  // a sound plays forward either way
    void start(Node* target) override;
    void stop() override;

private:
    std::string file_;
    SoundId id_ = 0;
    int loop_ = 0;
};

// Sets the target's tag when the sequence reaches it (the title marks a button free again with tag 1).
class TagChange : public IntervalAction {
public:
    static TagChange* create(const unsigned& tag);
    bool initWithTag(const unsigned& tag);
    unsigned getFileName() const { return tag_; }  // the stored tag
    void start(Node* target) override;

private:
    unsigned tag_ = 0;
};

}  // namespace velmora
