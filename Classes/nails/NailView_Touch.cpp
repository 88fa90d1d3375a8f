// The touches of the salon: a touch-down is tried against the fingertips, Menu, the panels and the buttons in a
// fixed order; moves and the release serve the remover cotton. Also the zoom onto one finger and back to the hand,
// and what each item does. The strokes on a nail and the dragging of stickers are the nails' own (Classes/paint).

#include "Classes/nails/NailView.h"
#include "Classes/nails/NailViewLayout.h"
#include "Classes/paint/Clipping_finger.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Kit.h"
#include "Classes/shell/ParticleSetup.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace velmora {
using namespace nails;

namespace {

constexpr float kItemTapLockSeconds = 0.5f;
constexpr float kMenuLeavesAfter = 0.5f;
constexpr float kFingertipVoiceHold = 1.72f;
constexpr uint32_t kEndless = 4294967295u;
constexpr float kWiggleSeconds = 0.5f;
constexpr float kWiggleDegrees = 10;

constexpr Vec2 kStickerHome{384, 512};  // the nail's centre in its own layer
constexpr float kStickerTurn = 0;
constexpr float kStickerScale = 1.0f;
constexpr float kBurstDelay = 0.1f;
constexpr Vec2 kBurstAt{384, 682};
constexpr Vec2 kThumbBurstAt{434, 612};  // the thumb's nail lies lower and to the right
constexpr int kThumb = 5;

constexpr float kHintStepSeconds = 0.5f;
// The hint hand sweeps in and rubs down over the zoomed nail in a zig-zag.
constexpr Vec2 kHintPath[] = {{318, 738}, {530, 670}, {297, 590}, {523, 520}, {316, 454}};

void play(const char* file) {
    if (AudioEngine* audio = Director::get()->audio()) audio->playEffect(file);
}

// Finger i's colour layer, or null when that nail could not be made.
SpriteFloodFill1* colourOf(int i) {
    Clipping_finger* finger = clip[static_cast<size_t>(i)];
    return finger != nullptr ? finger->colourLayer : nullptr;
}

}  // namespace

// ---- routing ----

// Fingertips, Menu, categories and items are all tried; a page turn ends the touch-down, and the buttons and the
// cotton answer only when no arrow did.
bool NailView::onTouchesBegan(Touch* touch, Event*) {
    takeTouch(touch);
    tapFingertips();
    if (menuHit()) chooseMenu();
    tapCategories();
    tapItems();
    if (turnMainPage() || turnSubPage()) return true;
    tapButtons();
    return true;
}

void NailView::onTouchesMoved(Touch* touch, Event*) {
    touchPoint = toNodeSpace(touch->location());
    // The wiping itself is the colour layer's own stroke, in eraser mode.
    if (cottonDragging) removerCotton->setPosition(touchPoint);
}

void NailView::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = toNodeSpace(touch->location());
    if (cottonDragging) releaseCotton();
    logDebug("%.0f %.0f", touchPoint.x, touchPoint.y);
}

void NailView::takeTouch(const Touch* touch) {
    const Vec2 world = touch->location();
    touchInMainPanel = mainPanel->toNodeSpace(world);
    touchInSubPanel = subPanel->toNodeSpace(world);
    touchPoint = toNodeSpace(world);
}

bool NailView::shown(const Node* node) const {
    return node->scaleX() != 0 && node->scaleY() != 0;
}

bool NailView::holds(const Node* node, Vec2 point) const {
    return shown(node) && node->boundingBox().contains(point);
}

// ---- step by step, in the order a touch-down tries them ----

void NailView::tapFingertips() {
    for (int i = 1; i <= kFingerCount; ++i) {
        // A visited finger's hint is hidden, yet its fingertip still answers in hand view.
        if (!inFingerView() && tapHint[idx(i)]->boundingBox().contains(touchPoint)) zoomOnFinger(i);
    }
}

bool NailView::menuHit() const {
    // Also while it is hidden under a dragged sticker.
    return menuButton->boundingBox().contains(touchPoint);
}

void NailView::chooseMenu() {
    TapSound();
    ScaleInOutEffectOnce(menuButton);
    DisableTouch();
    scheduleOnce(&NailView::LevelRedirect, kMenuLeavesAfter);
}

void NailView::tapCategories() {
    for (int n = kFirstCategory; n <= kLastCategory; ++n) {
        Sprite* thumb = mainThumb[idx(n)];
        if (!holds(thumb, touchInMainPanel) || thumb->runningActionCount() != 0) continue;
        play("tap button.mp3");
        selectedCategory = n;
        ScaleInOutEffectOnce(thumb);
        funwhichThumbSelected(n);
        mainThumbVocal();
    }
}

void NailView::tapItems() {
    // Only a panel that stands open and still takes item taps.
    if (subPanel->y() != kSubPanelOpen.y) return;
    for (int n = kFirstCategory; n <= kLastCategory; ++n)
        for (int j = 1; j <= itemsIn(n); ++j)
            if (holds(subThumb[idx(n)][idx(j)], touchInSubPanel)) chooseItem(n, j);
}

bool NailView::turnMainPage() {
    auto active = [this](const Sprite* arrow) {
        return holds(arrow, touchInMainPanel) && arrow->opacity() == kArrowActive;
    };
    if (active(mainNext)) {
        play("Other button sound.mp3");
        mainPage += 1;
        funmainPanelNextPrevManage();
        return true;
    }
    if (active(mainPrevious)) {
        play("Other button sound.mp3");
        mainPage -= 1;
        funmainPanelNextPrevManage();
        return true;
    }
    return false;
}

bool NailView::turnSubPage() {
    auto active = [this](const Sprite* arrow) {
        return arrow->opacity() == kArrowActive && arrow->runningActionCount() == 0 &&
               arrow->boundingBox().contains(touchInSubPanel) && subPanel->y() == kSubPanelOpen.y;
    };
    for (Sprite* arrow : {subNext, subPrevious}) {
        if (!active(arrow)) continue;
        play("Other button sound.mp3");
        subPage += arrow == subNext ? 1 : -1;
        ScaleInOutEffectOnce(arrow);
        whichThumbVisible();
        return true;
    }
    return false;
}

void NailView::tapButtons() {
    auto pressed = [this](const Sprite* button) {
        return button->visible() && button->boundingBox().contains(touchPoint);
    };
    if (pressed(applyAllButton)) {
        play("tap button.mp3");
        applyToAllFingers();
        ZoomOutHandLayer();
    } else if (pressed(doneButton)) {
        play("tap button.mp3");
        ZoomOutHandLayer();
    } else if (pressed(removerCotton)) {
        takeCotton();
    } else if (pressed(cameraButton)) {
        ScaleInOutEffectOnce(cameraButton);
        play("camera click.mp3");
        take_Photo();
    }
}

// ---- the two views ----

void NailView::zoomOnFinger(int i) {
    for (int f = 1; f <= kFingerCount; ++f)
        if (SpriteFloodFill1* colour = colourOf(f)) colour->paintEnabled = false;
    if (!voiceBusy) {
        voiceBusy = true;
        scheduleOnce(&NailView::funsoundOn, kFingertipVoiceHold);
        play("lets paint the nails .mp3");
    }
    play("tap button.mp3");
    removerBottle->setVisible(true);
    removerCotton->setVisible(true);
    ring->setVisible(false);
    mainPage = 1;
    applyAllButton->setVisible(true);
    doneButton->setVisible(true);
    cameraButton->setVisible(false);
    selectedFinger = i;
    tapHint[idx(i)]->setTag(kVisitedFinger);
    for (int f = 1; f <= kFingerCount; ++f) tapHint[idx(f)]->setVisible(false);
    mainNext->setScale(1, BtnScaleY);
    mainPrevious->setScale(1, BtnScaleY);
    shutSubPanel();
    mainPanel->setPosition(0, 0);
    showMainThumbs(kColour, kGlitter);
    const FingerView& view = kFingerViews[idx(i - 1)];
    handLayer->setScale(kFingerViewScale);
    handLayer->setRotation(view.turn);
    handLayer->setPosition(view.at);
}

void NailView::ZoomOutHandLayer() {
    removerBottle->setVisible(false);
    removerCotton->setVisible(false);
    if (ring->tag() == kRingWorn) ring->setVisible(true);
    mainNext->setOpacity(kArrowActive);
    mainPrevious->setOpacity(kArrowInert);
    mainNext->setScale(0);
    mainPrevious->setScale(0);
    for (int f = 1; f <= kFingerCount; ++f)
        if (tapHint[idx(f)]->tag() != kVisitedFinger) tapHint[idx(f)]->setVisible(true);
    shutSubPanel();
    mainPanel->setPosition(0, 0);
    showMainThumbs(kBackground, kRing);
    handLayer->setScale(kHandViewScale);
    handLayer->setRotation(0);
    handLayer->setPosition(0, 0);
    applyAllButton->setVisible(false);
    doneButton->setVisible(false);
    cameraButton->setVisible(true);
}

// ---- items ----

void NailView::chooseItem(int category, int item) {
    DisableTouch();
    scheduleOnce(&NailView::EnableTouch, kItemTapLockSeconds);
    stopItemWiggles(true);
    Sprite* thumb = subThumb[idx(category)][idx(item)];
    thumb->run(repeat(sequence(rotateTo(kWiggleSeconds, kWiggleDegrees), rotateTo(kWiggleSeconds, -kWiggleDegrees)),
                      kEndless));
    // A colour, glow or glitter answers through the brush's own sound once the finger paints.
    if (category != kColour && category != kGlow && category != kGlitter) appre();
    play("tap button.mp3");
    ScaleInOutEffectOnce(thumb);
    applyItem(category, item);
}

void NailView::applyItem(int category, int item) {
    Clipping_finger* finger = clip[idx(selectedFinger)];
    switch (category) {
        case kBackground:
            if (Texture* t = textures().add(getFormatedString("NailView_bg%d.png", item))) background->setTexture(t);
            break;
        case kNailShape:
            for (int f = 1; f <= kFingerCount; ++f)
                if (clip[idx(f)] != nullptr) clip[idx(f)]->changeNailShape(1, item);
            if (Texture* t = textures().add(getFormatedString("nailview_whiteTransBG%d.png", item)))
                shapeOverlay->setTexture(t);
            break;
        case kRing:
            ring->setTag(kRingWorn);
            ring->setVisible(true);
            if (Texture* t = textures().add(getFormatedString("NailVIew_ring%d.png", item))) ring->setTexture(t);
            break;
        case kColour:
        case kGlow:
        case kGlitter:
            armColour(category, item);
            break;
        case kPattern:
            if (finger != nullptr) finger->createPattern(item);
            break;
        case kDiamond:
            addSticker(getFormatedString("NailView_diamond%d.png", item));
            break;
        case kClipArt:
            addSticker(getFormatedString("NailVIew_clipart%d.png", item));
            break;
        default:
            break;
    }
}

void NailView::armColour(int category, int item) {
    showHintHand();
    Clipping_finger* finger = clip[idx(selectedFinger)];
    if (finger == nullptr || finger->colourLayer == nullptr) return;
    finger->colourLayer->paintEnabled = true;
    if (category == kColour) finger->changenailcolor(item);
    if (category == kGlow) finger->changenailGlow(item);
    if (category == kGlitter) finger->changeGlitter(item);
}

void NailView::addSticker(const std::string& picture) {
    Clipping_finger* finger = clip[idx(selectedFinger)];
    if (finger == nullptr) return;
    // The model only names the picture; the nail makes its own sprite of it.
    finger->createSticker(createSprite(nullptr, picture, Vec2{}), kStickerHome, kStickerTurn, kStickerScale, true);
    if (par_nail != nullptr)
        par_nail->ResetParticle(false, selectedFinger == kThumb ? kThumbBurstAt : kBurstAt, kBurstDelay, true);
}

void NailView::showHintHand() {
    if (colourHintShown) return;
    colourHintShown = true;
    hintHand->setOpacity(255);
    hintHand->run(sequence(moveTo(kHintStepSeconds, kHintPath[0]), moveTo(kHintStepSeconds, kHintPath[1]),
                           moveTo(kHintStepSeconds, kHintPath[2]), moveTo(kHintStepSeconds, kHintPath[3]),
                           moveTo(kHintStepSeconds, kHintPath[4]), fadeTo(0, 0)));
}

void NailView::takeCotton() {
    SpriteFloodFill1* colour = colourOf(selectedFinger);
    if (colour == nullptr) return;
    colour->eraserMode = true;
    play("tap button.mp3");
    colour->paintEnabled = true;
    colour->Change_Texture("nailview_nailShape_null.png", {});
    cottonDragging = true;
}

// Painting stays off afterwards, even if a colour was armed before: the player taps a colour to paint again.
void NailView::releaseCotton() {
    SpriteFloodFill1* colour = colourOf(selectedFinger);
    if (colour != nullptr) colour->eraserMode = false;
    cottonDragging = false;
    removerCotton->setPosition(kCottonHome);
    if (colour != nullptr) colour->paintEnabled = false;
}

}  // namespace velmora
