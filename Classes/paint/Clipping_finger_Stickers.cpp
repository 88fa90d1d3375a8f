// Stickers on a nail: picked by the highest tag under the finger, dragged with one finger, turned and pinched with
// two, and dropped back into the clipping node above the stickers they were dropped on.

#include <cmath>

#include "Classes/paint/Clipping_finger.h"
#include "Classes/shell/Kit.h"
#include "Classes/shell/demoClass.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace velmora {

namespace {

constexpr int kFirstSticker = Clipping_finger::kNoSticker + 1;
constexpr float kSlideFrom = 200;
constexpr float kSlideSeconds = 0.1f;
constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

void Clipping_finger::createSticker(Sprite* model, Vec2 position, float rotation, float scale, bool slideIn) {
    if (clipNode == nullptr || model == nullptr || model->texture() == nullptr) return;
    const Vec2 layout = layoutScale();
    const float mean = (layout.x + layout.y) / 2;
    maxStickerScale_ = mean * 1.5f;
    minStickerScale_ = mean * 0.5f;
    const Vec2 home{position.x, position.y * layout.y};
    Sprite* sticker = nullptr;
    if (slideIn) {
        sticker = createSprite(clipNode, model->texture()->debugName(), position.x, position.y - kSlideFrom * layout.y,
                               kStickerZ);
        sticker->run(moveTo(kSlideSeconds, home));
    } else {
        sticker = createSprite(clipNode, model->texture()->debugName(), home, kStickerZ);
    }
    sticker->setTag(stickerTag + 1);
    sticker->setRotation(rotation);
    sticker->setScale(layout.x * scale, layout.y * scale);
    stickerTag += 1;
}

Vec2 Clipping_finger::locationInLayer(const std::vector<Touch*>& touches) const {
    return touches.empty() ? touchPoint : toNodeSpace(touches.front()->location());
}

void Clipping_finger::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
    touchPoint = locationInLayer(touches);
    if (heldTag_ != -1) return;  // a second finger cannot take a second sticker
    pickUp();
}

void Clipping_finger::pickUp() {
    if (clipNode == nullptr) return;
    const Vec2 point = clipNode->toNodeSpace(toWorldSpace(touchPoint));
    for (int t = stickerTag; t >= kFirstSticker; --t) {
        Node* sticker = clipNode->childByTag(t);
        if (sticker == nullptr) {
            if (colourLayer != nullptr) colourLayer->paintEnabled = false;
            continue;
        }
        if (!sticker->boundingBox().contains(point)) continue;
        demoClass::setMultiTouchOn(true);
        heldTag_ = t;
        reparent(sticker, this, kHeldStickerZ);
        stickerGrabbed_ = 1;
        heldSticker_ = sticker;
        TapSound();
        return;
    }
}

void Clipping_finger::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
    touchPoint = locationInLayer(touches);
    if (heldTag_ == -1 || heldSticker_ == nullptr) return;
    IsLevelHide = true;
    if (touches.size() == 2 && stickerGrabbed_ == 1) {
        logDebug("Touchcounter=%d", static_cast<int>(touches.size()));
        turnAndPinch(*touches[0], *touches[1]);
    } else if (touches.size() == 1 && stickerGrabbed_ == 1) {
        // The sticker's centre jumps to the finger and follows it.
        heldSticker_->setPosition(touchPoint);
    }
}

void Clipping_finger::turnAndPinch(const Touch& first, const Touch& second) {
    const Vec2 p1 = first.location(), p2 = second.location();
    const Vec2 q1 = first.previousLocation(), q2 = second.previousLocation();
    // The line from the first finger to the second, clockwise from straight up, becomes the sticker's turn.
    heldSticker_->setRotation(std::atan2(p2.x - p1.x, p2.y - p1.y) * kDegreesPerRadian);
    // Fingers that did not move apart before give no finite ratio, and the comparisons below then keep the scale.
    const float s = heldSticker_->scale() * p1.distance(p2) / q1.distance(q2);
    if (minStickerScale_ < s && s < maxStickerScale_) heldSticker_->setScale(s);
}

void Clipping_finger::onTouchesEnded(const std::vector<Touch*>& touches, Event*) {
    touchPoint = locationInLayer(touches);
    if (heldTag_ < 0) return;
    drop();
}

void Clipping_finger::drop() {
    IsLevelHide = false;
    demoClass::setMultiTouchOn(false);
    if (heldSticker_ != nullptr && clipNode != nullptr) {
        // Added last, it draws above the stickers of its own z.
        reparent(heldSticker_, clipNode, kStickerZ);
        bringToFrontUnder(clipNode->toNodeSpace(toWorldSpace(touchPoint)));
    }
    heldTag_ = -1;
    heldSticker_ = nullptr;
    stickerGrabbed_ = 0;
}

void Clipping_finger::bringToFrontUnder(Vec2 point) {
    // The dropped sticker climbs past every sticker under the drop point that ranked above it; those move one
    // place down and keep their order.
    for (int t = stickerTag; t > heldTag_; --t) {
        Node* above = clipNode->childByTag(t);
        if (above == nullptr || !above->boundingBox().contains(point)) continue;
        Node* held = clipNode->childByTag(heldTag_);
        if (held == nullptr) continue;
        held->setTag(t);
        above->setTag(heldTag_);
    }
}

}  // namespace velmora
