// The two treatments painted with the finger. A mask: each move stamps the brush along the finger's path into a
// copy of the face that lies over the mask, wiping the copy so the mask shows through. The eye circles: each move
// wipes the canvas that holds them. Hidden checkpoints, ticked off by the last stamp's box, measure both.

#include <cmath>

#include "Classes/spa/Spa_View.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace velmora {
using namespace spa;

namespace {

constexpr float kShortestStroke = 1.0f;  // a move this short or shorter paints nothing
constexpr float kStampScale = 0.5f;
constexpr float kRubSoundGap = 0.65f;  // "cream apply.mp3"

struct MaskStamp {
    float scale;
    float rotation;
    Vec2 offset;  // from the finger to where the tool's drawn tip lays the mask
};
constexpr MaskStamp kMaskBrushStamp{kStampScale, 25, {-45, 180}};
constexpr MaskStamp kMaskTubeStamp{kStampScale, 20, {-50, 165}};
constexpr MaskStamp kMaskHandStamp{1.0f, 20, {0, 50}};

constexpr Vec2 kEraserOffset{-20, 180};
constexpr float kEraserRotation = 20;

const MaskStamp& stampOf(int tool) {
    if (tool == kMaskTube) return kMaskTubeStamp;
    if (tool == kMaskHand) return kMaskHandStamp;
    return kMaskBrushStamp;
}

void flush() {
    Director::get()->renderer().flush();
}

}  // namespace

// ---- the masks ----

void Spa_View::setSmoothRender(Touch* touch, Event*) {
    Vec2 now = toNodeSpace(touch->location());
    Vec2 before = toNodeSpace(touch->previousLocation());
    if (faceCanvas == nullptr) return;
    faceCanvas->begin();
    float d = now.distance(before);
    if (d > kShortestStroke) {
        const MaskStamp& look = stampOf(currentTool);
        // From near the previous point to exactly the current one; only the last stamp is counted.
        for (int i = static_cast<int>(d); i >= 0; --i) {
            float f = static_cast<float>(i) / d;
            Vec2 q = now + (before - now) * f;
            Sprite* stamp = Sprite::create("DummyBrush.png");
            if (stamp == nullptr) break;
            stamp->setScale(look.scale);
            stamp->setRotation(look.rotation);
            stamp->setPosition(q + look.offset);
            stamp->setBlendFunc({kBlendZero, kBlendSrcAlpha});
            faceCanvas->drawNode(stamp);
            maskStamp = stamp;
        }
        if (maskStamp != nullptr) CountCompleteMask();
        maskStamp = nullptr;  // the stamps are the autorelease pool's: none outlives this frame
    }
    faceCanvas->end();
    flush();
}

void Spa_View::CountCompleteMask() {
    for (Sprite* checkpoint : DummyImg) {
        if (!maskStamp->boundingBox().intersects(checkpoint->boundingBox())) continue;
        startRubSound();
        if (checkpoint->visible()) {
            move += 1;
            checkpoint->setVisible(false);
        }
        showerMode = kShowerWashesMask;
    }
}

void Spa_View::startRubSound() {
    if (rubBusy != 0) return;
    rubBusy = 1;
    rubSoundId = playSound("cream apply.mp3");
    scheduleOnce(&Spa_View::ChangeVariable, kRubSoundGap);
}

// A fresh copy of the face over the mask, and every checkpoint to cover again.
void Spa_View::reset() {
    for (Sprite* checkpoint : DummyImg) checkpoint->setVisible(true);
    move = 0;
    if (faceCanvas == nullptr) return;
    float squeeze = scaleY();
    setScaleY(1.0f);
    faceCanvas->begin();
    faceCanvas->drawNode(faceBody);
    faceCanvas->end();
    flush();
    setScaleY(squeeze);
}

// ---- the eye circles ----

void Spa_View::eraseEyeCircles() {
    float d = eraserLastPoint.distance(eraserPoint);
    if (d > kShortestStroke && eyeCircleCanvas != nullptr) {
        eyeCircleCanvas->begin();
        int stamps = static_cast<int>(d);
        for (int i = 0; i < stamps; ++i) {
            float f = static_cast<float>(i) / d;
            eraserStamp->setPosition(eraserLastPoint + (eraserPoint - eraserLastPoint) * f + kEraserOffset);
            eraserStamp->setRotation(kEraserRotation);
            eyeCircleCanvas->drawNode(eraserStamp);
        }
        eyeCircleCanvas->end();
        flush();
        eraserLastPoint = eraserPoint;
    }
    // Wherever the stamp was last laid, even by an earlier stroke.
    for (Sprite* checkpoint : eyeCheckpoints) {
        if (checkpoint->opacity() != 255 || !eraserStamp->boundingBox().intersects(checkpoint->boundingBox())) continue;
        startRubSound();
        checkpoint->setOpacity(0);
        eyeCirclesCleared += 1;
        if (eyeCirclesCleared == kEyeCirclesDone) finishEyeCircles();
    }
}

}  // namespace velmora
