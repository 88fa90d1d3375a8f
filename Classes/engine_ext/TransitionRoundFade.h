#pragma once
// The game's one scene transition: a round mask closes over the outgoing scene for half the duration, the scenes
// swap while it is smallest, and it opens again over the incoming scene. Input is held for the whole change.

#include "engine/core/Types.h"
#include "engine/scene/Scene.h"

namespace velmora {

class TransitionRoundFade : public TransitionScene {
public:
    static constexpr const char* kMaskFile = "TransitionRoundFade.png";
    static constexpr float kOpenScale = 17.0f;
    static constexpr float kClosedScale = 1.0f;
    static constexpr int kMaskZ = 2;
    static constexpr int kMaskTag = static_cast<int>(0xFADEFADEu);

    // Autoreleased. The colour is kept but plays no part in drawing: the mask picture is the look.
    static TransitionRoundFade* create(float seconds, Scene* incoming);
    static TransitionRoundFade* create(float seconds, Scene* incoming, Color3B color);

    virtual bool initWithDuration(float seconds, Scene* incoming, Color3B color);
    virtual bool initWithDuration(float seconds, Scene* incoming);

    void onEnter() override;
    void onExit() override;

    Color4B color() const { return color_; }

private:
    Color4B color_;
};

}  // namespace velmora
