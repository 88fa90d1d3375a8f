// The finger in the wardrobe. Which panel answers depends on where the two panels stand: the open one rests at x 0,
// and while either is on its way only the category tab (and Menu) answer. Moves turn the eye towards the finger.

#include "Classes/dressup/dressupView.h"
#include "Classes/figure/HueSlider.h"
#include "Classes/paint/SpriteWithHue.h"
#include "Classes/shell/Kit.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Slider.h"

namespace velmora {
namespace {

constexpr const char* kPanelSound = "Other button sound.mp3";
constexpr float kMenuLeavesAfter = 0.5f;

void playPanelSound() {
    if (AudioEngine* audio = sound()) audio->playEffect(kPanelSound);
}

bool idle(const Node* node) {
    return node->runningActionCount() == 0;
}

bool contains(const Node* node, Vec2 point) {
    return node->boundingBox().contains(point);
}

}  // namespace

bool dressupView::openAt(const Layer* panel) const {
    return panel->x() == 0;
}

bool dressupView::onTouchesBegan(Touch* touch, Event*) {
    touchPoint = toNodeSpace(touch->location());
    mainPanelTouch = mainPanel->toNodeSpace(touch->location());
    subPanelTouch = subPanel->toNodeSpace(touch->location());
    if (openAt(mainPanel)) {
        touchCategories();
    } else if (openAt(subPanel)) {
        touchItems();
    } else {
        touchTucked();
    }
    touchMenu();
    return true;
}

void dressupView::onTouchesMoved(Touch* touch, Event*) {
    touchPoint = toNodeSpace(touch->location());
    DoEyeRotation();
}

void dressupView::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = toNodeSpace(touch->location());
    StopEyeRotation();
    eyeRest = GirlFigure::kEyeRest;
    logDebug("%.0f %.0f", static_cast<double>(touchPoint.x), static_cast<double>(touchPoint.y));
}

// ---- the three panel states ----

void dressupView::touchCategories() {
    // Thumbnails of the page not shown are at scale 0: their boxes hold no point.
    for (int c = kHair; c <= kShoes; ++c) {
        if (contains(mainThumb[ix(c)], mainPanelTouch)) tapCategory(c);
    }
    if (contains(backSubPanel, mainPanelTouch) && idle(backSubPanel)) {
        tuck(true);
    } else if (contains(mainNext, mainPanelTouch) && mainNext->opacity() == kArrowActive) {
        playPanelSound();
        ScaleInOutEffectOnce(mainNext);
        funmainPanelNextPrevMange();
    } else if (contains(mainPrev, mainPanelTouch) && mainPrev->opacity() == kArrowActive) {
        playPanelSound();
        ScaleInOutEffectOnce(mainPrev);
        funmainPanelNextPrevMange();
    }
}

void dressupView::touchItems() {
    auto arrowAnswers = [this](const Sprite* arrow) {
        return contains(arrow, subPanelTouch) && arrow->opacity() == kArrowActive && idle(arrow);
    };
    if (arrowAnswers(subNext)) {
        playPanelSound();
        ++subPage;
        ScaleInOutEffectOnce(subNext);
        whichThumbVisible();
    } else if (arrowAnswers(subPrev)) {
        playPanelSound();
        --subPage;
        ScaleInOutEffectOnce(subPrev);
        whichThumbVisible();
    } else if (contains(backMainPanel, subPanelTouch) && idle(backMainPanel)) {
        playPanelSound();
        subPanel->run(moveTo(kSlideSeconds, {kCategoriesAsideX, 0}));
        mainPanel->run(moveTo(kSlideSeconds, {0, 0}));
        backMainPanel->run(delay(kSlideSeconds));
    } else {
        int c = whichMainThumb;
        for (int j = 0; j <= itemCount[ix(c)]; ++j) {
            Sprite* thumb = sideThumb[ix(c)][ix(j)];
            if (contains(thumb, subPanelTouch) && thumb->scaleX() == 1) tapItem(j);
        }
    }
}

void dressupView::touchTucked() {
    if (contains(backSubPanel, mainPanelTouch) && idle(backSubPanel)) tuck(false);
}

// The tab tucks the categories aside and brings them back; it points the way the panel will go next.
void dressupView::tuck(bool away) {
    playPanelSound();
    mainPanel->run(moveTo(kSlideSeconds, {away ? kTuckedX : 0, 0}));
    backSubPanel->run(sequence(delay(kSlideSeconds), flipX(!away)));
}

// ---- taps ----

void dressupView::touchMenu() {
    if (!contains(menuButton, touchPoint)) return;
    TapSound();
    ScaleInOutEffectOnce(menuButton);
    DisableTouch();
    scheduleOnce(&dressupView::LevelRedirect, kMenuLeavesAfter);
}

void dressupView::tapCategory(int c) {
    DisableTouch();
    scheduleOnce(&dressupView::EnableTouch, kTouchLockSeconds);
    TapSound();
    subPrev->setOpacity(kArrowInert);
    subNext->setOpacity(kArrowActive);
    whichMainThumb = c;
    // Hair and dress always have something to recolour; the others only while worn.
    showHueSlider(hueSlider, c == kHair || c == kDress || girl.worn(c)->visible());
    funwhichThumbSelected(c);
    funMainThumbVocal();
}

// Only the open category's marks are reset: a dress leaves the worn top's and bottom's thumbnails wiggling.
void dressupView::tapItem(int j) {
    DisableTouch();
    scheduleOnce(&dressupView::EnableTouch, kTouchLockSeconds);
    itemChange(j);
    int c = whichMainThumb;
    for (int n = 0; n <= itemCount[ix(c)]; ++n) {
        sideThumb[ix(c)][ix(n)]->stopAllActions();
        sideThumb[ix(c)][ix(n)]->setRotation(0);
    }
    if (j > 0) wiggle(sideThumb[ix(c)][ix(j)]);
}

}  // namespace velmora
