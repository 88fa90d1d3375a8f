// The finger: what a touch-down taps, what a drag carries 50 units above the finger, and where the carried item
// goes when the finger lifts. The painting layer sees the same touches through its own listener and does the
// painting.

#include <span>
#include <utility>

#include "Classes/makeup/Makeup.h"
#include "Classes/paint/DrawMakeover.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Kit.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace velmora {
namespace {

constexpr float kMenuLeavesAfter = 0.5f;
constexpr float kFoldSeconds = 0.5f;
constexpr Vec2 kCarriedAbove{0, 50};
constexpr int kCarriedZ = 100;
constexpr int kToolZ = 1;
constexpr int kExtraZ = 20;
constexpr uint8_t kArrowActive = 255;
constexpr int kDisarmed = -1;

bool idle(const Node* node) {
    return node->runningActionCount() == 0;
}

// A thumbnail's set after a choice: nothing of it wiggles any more, and the shown ones stand straight.
template <class Sprites>
void resetSet(const Sprites& set) {
    for (Sprite* thumb : set) {
        if (thumb == nullptr) continue;
        thumb->stopAllActions();
        if (thumb->scaleX() > 0) {
            thumb->setScale(1, BtnScaleY);
            thumb->setRotation(0);
        }
    }
}

}  // namespace

Vec2 Makeup::locationInLayer(const Touch* touch) const {
    return toNodeSpace(touch->location());
}

bool Makeup::hit(const Node* node) const {
    return node != nullptr && node->boundingBox().contains(touchPoint);
}

bool Makeup::onTouchesBegan(Touch* touch, Event*) {
    touchPoint = locationInLayer(touch);
    if (!touchToggle()) touchMenu();
    if (bottomPanel_->y() == 0) touchBottomPanel();
    if (sidePanel_->x() == 0) touchSidePanel();
    return true;
}

// Folding the bottom panel away and bringing it back; the Menu button is tried only when the toggle did nothing.
bool Makeup::touchToggle() {
    if (!hit(panelToggle_) || !idle(panelToggle_)) return false;
    float y = bottomPanel_->y();
    if (y != 0 && y != kPanelFoldedY) return false;
    bool folding = y == 0;
    TapSound();
    ScaleInOutEffectOnce(panelToggle_);
    showPicture(panelToggle_, folding ? "PanelClose.png" : "PanelOpen.png");
    bottomPanel_->stopAllActions();
    bottomPanel_->run(moveTo(kFoldSeconds, {0, folding ? kPanelFoldedY : 0}));
    return true;
}

bool Makeup::touchMenu() {
    if (!hit(menuButton_)) return false;
    TapSound();
    ScaleInOutEffectOnce(menuButton_);
    unschedule(&Makeup::EnableTouch);  // a colour's touch lock must not wake the scene while it leaves
    DisableTouch();
    scheduleOnce(&Makeup::LevelRedirect, kMenuLeavesAfter);
    return true;
}

void Makeup::touchBottomPanel() {
    auto arrowPasses = [this](Sprite* arrow) { return hit(arrow) && idle(arrow) && arrow->opacity() == kArrowActive; };
    for (auto [arrow, step] : {std::pair{bottomNext_, 1}, std::pair{bottomPrevious_, -1}}) {
        if (!arrowPasses(arrow)) continue;
        if (AudioEngine* audio = sound()) audio->stopEffect(vocalSoundId);
        TapSound();
        ScaleInOutEffectOnce(arrow);
        bottomPage += step;
        NextPreviousManageMethod();
        break;
    }

    // A tool still popping in or squeezing is not yet tappable.
    for (int t = 0; t < kToolCount; ++t) {
        Sprite* tool = tools_[ix(t)];
        if (hit(tool) && idle(tool) && tool->scaleX() == 1) tapTool(t);
    }

    for (int k = 1; k <= kShapeCount; ++k) {
        if (!hit(lashShapes_[ix(k)])) continue;
        TapSound();
        lashShape = k;
        // The shape is in hand now: the finger carries it, not the tool tapped before it.
        whichmainpanel = kNoTool;
        SidePanelColorManage(lashShapeArming());
    }
}

void Makeup::touchSidePanel() {
    touchSideArrows();
    touchItemThumbs();
    touchColourThumbs();
    touchShapeColourThumbs();
}

void Makeup::touchSideArrows() {
    for (auto [arrow, step] : {std::pair{sideNext_, 1}, std::pair{sidePrevious_, -1}}) {
        if (!hit(arrow) || arrow->opacity() != kArrowActive || !idle(arrow)) continue;
        ScaleInOutEffectOnce(arrow);
        TapSound();
        sidePage += step;
        TapNextPreviousManageMethod();
        return;
    }
}

// Eye lens, head piece, hair, earrings and necklace: the tapped item goes into its makeover global and onto the girl.
void Makeup::touchItemThumbs() {
    struct ItemSet {
        std::span<Sprite* const> thumbs;
        int* chosen;
        void (Makeup::*wear)();
    };
    const ItemSet sets[] = {
        {lensThumbs_, &WhichEyeBallTouch, &Makeup::ChangeEyeBall},
        {bowThumbs_, &WhichCrownTouch, &Makeup::ChangeCrown},
        {hairThumbs_, &WhichHairTouch, &Makeup::ChangeHair},
        {earingThumbs_, &WhichEaringTouch, &Makeup::Change_Earing},
        {necklaceThumbs_, &WhichNecklaceTouch, &Makeup::Change_Necklace},
    };
    for (const ItemSet& set : sets) {
        for (size_t i = 0; i < set.thumbs.size(); ++i) {
            Sprite* thumb = set.thumbs[i];
            if (!hit(thumb) || thumb->scaleX() <= 0 || !idle(thumb)) continue;
            resetSet(set.thumbs);
            *set.chosen = static_cast<int>(i);
            StartEffect();
            (this->*set.wear)();
        }
    }
}

// The four palettes: the colour is stored, its thumbnail wiggles, and the palette's face layer is armed with it.
void Makeup::touchColourThumbs() {
    struct PaletteSet {
        const PaletteThumbs& thumbs;
        int& colour;
        int tool;
    };
    const PaletteSet sets[] = {
        {shadowThumbs_, shadowColor, kShadowPalette},
        {glitterShadowThumbs_, glitterShadowColor, kGlitterShadowPalette},
        {blushThumbs_, blushColor, kBlushPalette},
        {glitterBlushThumbs_, glitterBlushColor, kGlitterBlushPalette},
    };
    for (const PaletteSet& set : sets) {
        for (int i = 1; i <= kPaletteColours; ++i) {
            Sprite* thumb = set.thumbs[ix(i)];
            if (!hit(thumb) || !idle(thumb)) continue;
            resetSet(set.thumbs);
            set.colour = i;
            TapSound();
            StartEffect();
            SidePanelColorManage(toolArming(set.tool));
            RotateEffect(thumb);
        }
    }
}

// The colours of the four brow and four liner shapes.
void Makeup::touchShapeColourThumbs() {
    struct ShapeSets {
        const ShapeColourThumbs& thumbs;
        std::array<int, kShapeCount + 1>& colours;
        int firstTool;
    };
    const ShapeSets kinds[] = {
        {browColorThumbs_, whicheyebrowtouch, kFirstBrow},
        {linerColorThumbs_, whicheyelineouch, kFirstLiner},
    };
    for (const ShapeSets& kind : kinds) {
        for (int shape = 1; shape <= kShapeCount; ++shape) {
            for (int i = 1; i <= kShapeColours; ++i) {
                Sprite* thumb = kind.thumbs[ix(shape)][ix(i)];
                if (!hit(thumb) || !idle(thumb)) continue;
                kind.colours[ix(shape)] = i;
                resetSet(kind.thumbs[ix(shape)]);
                TapSound();
                StartEffect();
                SidePanelColorManage(toolArming(kind.firstTool + shape - 1));
            }
        }
    }
}

void Makeup::onTouchesMoved(Touch* touch, Event*) {
    touchPoint = locationInLayer(touch);
    DoEyeRotation();
    int t = whichmainpanel;
    switch (roleOf(t).carries) {
        case Carries::Itself:
            toolShadows[ix(t)]->setVisible(false);
            carryTo(tools_[ix(t)]);
            return;
        case Carries::ShadowBrush:
            carryTo(shadowBrushes_[ix(t - kShadowEraser)]);
            return;
        case Carries::GlitterLipstick:
            carryTo(glitterLipsticks_[ix(t - kGlitterLipsEraser)]);
            return;
        case Carries::BlushBrush:
        case Carries::Nothing:
            break;
    }
    // A lash shape in hand goes before a blush brush; it does not count as carrying a tool.
    if (lashShape > 0) {
        HideUI();
        lashShapeShadows[ix(lashShape)]->setVisible(false);
        Sprite* shape = lashShapes_[ix(lashShape)];
        shape->setPosition(touchPoint + kCarriedAbove);
        shape->setZ(kCarriedZ);
    } else if (roleOf(t).carries == Carries::BlushBrush) {
        carryTo(blushBrushes_[ix(t - kBlushEraser)]);
    }
}

void Makeup::carryTo(Node* item) {
    HideUI();
    dragging = true;
    item->setPosition(touchPoint + kCarriedAbove);
    item->setZ(kCarriedZ);
}

void Makeup::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = locationInLayer(touch);
    logDebug("\n%1f*POSX,%1f*POSY", static_cast<double>(touchPoint.x), static_cast<double>(touchPoint.y));
    StopEyeRotation();
    ShowUi();
    putDownCarried();
}

// Items go straight home. A tool put down is no longer in use; the blush palettes and glitter lipsticks stay in use
// but paint again only once tapped or given a colour.
void Makeup::putDownCarried() {
    int t = whichmainpanel;
    auto home = [](Sprite* item, Vec2 at, int z) {
        item->setZ(z);
        item->setPosition(at);
    };
    auto disarm = [this] {
        if (drawMakeover_ != nullptr) drawMakeover_->drawMode = kDisarmed;
    };
    Carries carried = roleOf(t).carries;
    if (carried == Carries::Itself && dragging) {
        toolShadows[ix(t)]->setVisible(true);
        dragging = false;
        tools_[ix(t)]->setRotation(0);
        home(tools_[ix(t)], toolHomes[ix(t)], kToolZ);
        whichmainpanel = kNoTool;
        disarm();
    } else if (carried == Carries::ShadowBrush) {
        int k = t - kShadowEraser;
        home(shadowBrushes_[ix(k)], shadowBrushHomes[ix(k)], kExtraZ);
        whichmainpanel = kNoTool;
        dragging = false;
        disarm();
    } else if (carried == Carries::BlushBrush) {
        int k = t - kBlushEraser;
        dragging = false;
        home(blushBrushes_[ix(k)], blushBrushHomes[ix(k)], kExtraZ);
        disarm();
    } else if (carried == Carries::GlitterLipstick) {
        int k = t - kGlitterLipsEraser;
        dragging = false;
        home(glitterLipsticks_[ix(k)], glitterLipstickHomes[ix(k)], kExtraZ);
        disarm();
    } else if (lashShape > 0) {
        lashShapeShadows[ix(lashShape)]->setVisible(true);
        home(lashShapes_[ix(lashShape)], lashShapeHomes[ix(lashShape)], kExtraZ);
        disarm();
        lashShape = 0;
    }
}

}  // namespace velmora
