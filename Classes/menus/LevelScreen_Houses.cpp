// What a lifted finger means on the board: Home, a house (or its signboard), or nothing; and the way out.

#include "Classes/menus/LevelScreen.h"
#include "Classes/menus/MenuKit.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Kit.h"
#include "Classes/shell/Navigation.h"
#include "Classes/shell/ParticleSetup.h"
#include "Classes/shell/demoClass.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace velmora {
namespace {

constexpr float kLevelAfterTap = 0.3f;
constexpr float kTitleAfterHome = 0.5f;

// The rectangle of a node's picture, without its scale, centred on where it stands in `space`.
Rect pictureRect(const Node* node, const Node* space) {
    Vec2 at = space->toNodeSpace(node->parent()->toWorldSpace(node->position()));
    Size size = node->contentSize();
    return Rect({at.x - size.width / 2, at.y - size.height / 2}, size);
}

}  // namespace

void LevelScreen::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = menus::locationIn(this, touch);
    menus::logTouchPosition(boardLayer_->toNodeSpace(touch->location()));
    if (openingRuns()) return;
    if (homeHit()) {
        chooseHome();
        return;
    }
    if (touchStart.distance(touchPoint) >= kTapSlop) return;
    // Every house is tried, as two pictures could overlap: the last one hit decides, the redirect comes once.
    for (int j = 1; j <= kHouseCount; ++j) {
        if (levelHit(j)) chooseLevel(j);
    }
}

bool LevelScreen::homeHit() const {
    return homeButton_->boundingBox().contains(touchPoint);
}

// The finger and the rectangles are compared in this layer's space, so that a banner squeeze of the scene, which
// moves both alike on screen, changes nothing.
bool LevelScreen::levelHit(int j) const {
    return pictureRect(house(j), this).contains(touchPoint) || pictureRect(signboard(j), this).contains(touchPoint);
}

void LevelScreen::chooseHome() {
    demoClass::QoviPromotion_HideMoreButton();
    TapSound();
    DisableTouch();
    WhichLevel = 0;
    scheduleOnce(&LevelScreen::LevelRedirect, kTitleAfterHome);
}

void LevelScreen::chooseLevel(int j) {
    demoClass::QoviPromotion_HideMoreButton();
    if (Level_prtcl != nullptr) Level_prtcl->ResetParticle(false, touchPoint, 0, true);
    DisableTouch();
    WhichLevel = j;
    ScaleInOutEffectOnce(house(j));
    ScaleInOutEffectOnce(signboard(j));
    scheduleOnce(&LevelScreen::LevelRedirect, kLevelAfterTap);
}

void LevelScreen::LevelRedirect() {
    textures().clear();  // the board's pictures go before the next scene's come in
    demoClass::QoviPromotion_HideMoreButton();
    if (navigation::leaveForLevel(WhichLevel)) {
        if (KeyListener* keys = entry_.keyListener()) keys->setEnabled(false);
    }
}

}  // namespace velmora
