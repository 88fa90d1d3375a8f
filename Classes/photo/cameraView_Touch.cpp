// Every touch and the back key of the studio: the popup while it is open, otherwise the sets, the effects, the three
// buttons, taking hold of Emma or John, and Menu; moves drag the held character inside its own box.

#include <algorithm>
#include <cstdint>

#include "Classes/photo/cameraView.h"
#include "Classes/shell/Kit.h"
#include "Classes/shell/demoClass.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace velmora {
namespace {

constexpr float kSettledScale = 0.5f;  // from here on the popup's buttons answer
constexpr int kHeldZ = 2;
constexpr int kRestingZ = 1;
constexpr int kSparkleSounds = 4;

// Where each character's holder may be dragged, in the studio layer's space, bounds included.
struct DragBox {
    float left, right, bottom, top;
    Vec2 clamp(Vec2 p) const { return {std::clamp(p.x, left, right), std::clamp(p.y, bottom, top)}; }
};
constexpr DragBox kGirlBox{213, 602, 396, 600};
constexpr DragBox kBoyBox{99, 656, 452, 581};

void play(const char* file) {
    if (AudioEngine* audio = sound()) audio->playEffect(file);
}

bool busy(const Node* node) {
    return node->runningActionCount() > 0;
}

}  // namespace

bool cameraView::onTouchesBegan(Touch* touch, Event*) {
    touchPoint = toNodeSpace(touch->location());
    if (isPopupShut()) {
        touchStudio();
    } else {
        touchPopup();
    }
    return true;
}

void cameraView::onTouchesMoved(Touch* touch, Event*) {
    touchPoint = toNodeSpace(touch->location());
    drag();
}

void cameraView::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = toNodeSpace(touch->location());
    menuButton->setVisible(true);
    letGo();
    logDebug("%d %d", static_cast<int>(touchPoint.x), static_cast<int>(touchPoint.y));
}

void cameraView::onKeyReleased(KeyCode code, Event*) {
    if (code != KeyCode::Back) return;
    if (isPopupSettled() && !busy(photoPopup)) {
        photoPopup->setScale(0);
        DisableTouch();
        scheduleOnce(&cameraView::EnableTouch, kTouchBackAfterSeconds);
        return;
    }
    DisableTouch();
    if (AudioEngine* audio = sound()) audio->stopAllEffects();
    entry_.leave(Destination::Board);
}

bool cameraView::isPopupShut() const {
    return photoPopup->scaleX() == 0 && photoPopup->scaleY() == 0;
}

bool cameraView::isPopupSettled() const {
    return photoPopup->scaleX() >= kSettledScale;
}

// The first that the finger lands on answers.
void cameraView::touchStudio() {
    if (tapSetThumb() || tapEffectThumb() || tapButtons() || takeHold()) return;
    tapMenu();
}

// The buttons answer where they stand when the popup is fully open; close waits until it has finished growing.
void cameraView::touchPopup() {
    if (!isPopupSettled()) return;
    if (closeButton->boundingBox().contains(touchPoint) && !busy(photoPopup)) {
        play("Other button sound.mp3");
        ScaleInOutEffectOnce(closeButton);
        TapSound();
        photoPopup->setScale(0);
    } else if (saveButton->boundingBox().contains(touchPoint)) {
        play("Other button sound.mp3");
        ScaleInOutEffectOnce(saveButton);
        demoClass::saveToGallry(kPhotoFile);
    }
}

// The thumbnails stand in the panel layers at the studio's origin. A folded panel's thumbnails are out of sight
// and answer nothing, so that taking hold of Emma's skirt does not change the set.
bool cameraView::tapSetThumb() {
    if (panelsHidden) return false;
    for (int i = 1; i <= kSets; ++i) {
        if (!galleryThumb[ix(i)]->boundingBox().contains(touchPoint)) continue;
        TapSound();
        appreciation();
        ScaleInOutEffectOnce(galleryThumb[ix(i)]);
        showSet(i);
        return true;
    }
    return false;
}

bool cameraView::tapEffectThumb() {
    if (panelsHidden) return false;
    for (int i = 1; i <= kEffects; ++i) {
        if (!particleThumb[ix(i)]->boundingBox().contains(touchPoint)) continue;
        play(getFormatedString("Sparkle %d.mp3", static_cast<int>(random32() & (kSparkleSounds - 1)) + 1).c_str());
        appreciation();
        ScaleInOutEffectOnce(particleThumb[ix(i)]);
        effectOn[ix(i)] = !effectOn[ix(i)];
        selectedEffect = i;
        generateParticle();
        return true;
    }
    return false;
}

// The camera is the busy mark of all three: it squeezes after a photo and spins with a fold.
bool cameraView::camerasBusy() const {
    return busy(cameraButton);
}

bool cameraView::tapButtons() {
    if (cameraButton->boundingBox().contains(touchPoint) && !camerasBusy()) {
        play("camera click.mp3");
        ScaleInOutEffectOnce(cameraButton);
        take_Photo();
        return true;
    }
    for (Sprite* button : {galleryButton, particleButton}) {
        if (button->boundingBox().contains(touchPoint) && !camerasBusy()) {
            play("Other button sound.mp3");
            btnTapAction();
            return true;
        }
    }
    return false;
}

// Emma is tried first, so where the holders overlap she is the one taken.
bool cameraView::takeHold() {
    if (girlPanel->boundingBox().contains(touchPoint)) {
        play("Other button sound.mp3");
        girlLayer->setZ(kHeldZ);
        dragTarget = kGirl;
        return true;
    }
    if (boyPanel->boundingBox().contains(touchPoint)) {
        play("Other button sound.mp3");
        dragTarget = kBoy;
        boySkeleton->setZ(kHeldZ);
        return true;
    }
    return false;
}

void cameraView::tapMenu() {
    if (!menuButton->boundingBox().contains(touchPoint)) return;
    TapSound();
    ScaleInOutEffectOnce(menuButton);
    DisableTouch();
    scheduleOnce(&cameraView::LevelRedirect, kMenuLeavesAfter);
}

// The holder's centre goes under the finger itself, from the first move on.
void cameraView::drag() {
    switch (dragTarget) {
        case kBoy:
            boyShadow->setVisible(false);
            menuButton->setVisible(false);
            boyPanel->setPosition(kBoyBox.clamp(touchPoint));
            break;
        case kGirl:
            girlPanel->setPosition(kGirlBox.clamp(touchPoint));
            menuButton->setVisible(false);
            girl.girlShadow->setVisible(false);
            break;
        default:
            break;
    }
}

void cameraView::letGo() {
    switch (dragTarget) {
        case kBoy:
            boyShadow->setVisible(true);
            dragTarget = kNothing;
            boySkeleton->setZ(kRestingZ);
            break;
        case kGirl:
            girl.girlShadow->setVisible(true);
            dragTarget = kNothing;
            girlLayer->setZ(kRestingZ);
            break;
        default:
            break;
    }
}

}  // namespace velmora
