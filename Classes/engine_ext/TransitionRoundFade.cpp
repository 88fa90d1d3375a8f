/*
 * Runs a scene change as one action sequence on a mask node. The create functions build the
 * transition, onEnter hides the incoming scene and starts the mask, and the sequence itself calls
 * swap and then finish. onExit takes the mask away again.
 */
#include "Classes/engine_ext/TransitionRoundFade.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace velmora {

TransitionRoundFade* TransitionRoundFade::create(float seconds, Scene* incoming) {
    return create(seconds, incoming, colors::kBlack);
}

TransitionRoundFade* TransitionRoundFade::create(float seconds, Scene* incoming, Color3B color) {
    auto* transition = new TransitionRoundFade();
    if (!transition->initWithDuration(seconds, incoming, color)) {
        // Not autoreleased on this path, so the reference from new is dropped by hand.
        transition->release();
        return nullptr;
    }
    return autoreleased(transition);
}

bool TransitionRoundFade::initWithDuration(float seconds, Scene* incoming, Color3B color) {
    if (!TransitionScene::initWithDuration(seconds, incoming)) return false;
    color_ = {color.r, color.g, color.b, 0};
    return true;
}

bool TransitionRoundFade::initWithDuration(float seconds, Scene* incoming) {
    return initWithDuration(seconds, incoming, colors::kBlack);
}

void TransitionRoundFade::onEnter() {
    TransitionScene::onEnter();
    // Without its picture the mask is an empty node, so the change still swaps and ends on time.
    Node* mask = Sprite::create(kMaskFile);
    if (mask == nullptr) mask = Node::create();
    Size window = winSize();
    mask->setPosition(window.width / 2, window.height / 2);
    mask->setScale(kOpenScale);
    inScene()->setVisible(false);
    addChild(mask, kMaskZ, kMaskTag);
    // With 1 second, the mask shrinks from 17 to 1 in 0.5 s, the scenes swap, and it grows back in
    // 0.5 s.
    float half = duration() / 2;
    mask->run(sequence(scaleTo(half, kClosedScale), call([this] { swap(); }), scaleTo(half, kOpenScale),
                       call([this] { finish(); })));
}

void TransitionRoundFade::onExit() {
    TransitionScene::onExit();
    // No member points at the mask, so its tag finds it.
    removeChildByTag(kMaskTag, false);
}

}  // namespace velmora
