// The side panel of thumbnails: colours of the brow and liner shapes and of the four palettes, and the eye lenses,
// hair, head pieces, earrings and necklaces; its pages, its arrows and the wiggle of the thumbnail chosen last. It
// also makes the brushes and lash shapes that the bottom panel shows on its pages.

#include <algorithm>
#include <span>

#include "Classes/figure/HueSlider.h"
#include "Classes/makeup/Makeup.h"
#include "Classes/makeup/MakeupLayout.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Kit.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace velmora {
namespace {

using namespace makeup;

// Creates each side thumbnail once at scale 0, then shows one page of one tool by scaling up a
// range of them. sideSetFor maps a tool to its thumbnails, page book and chosen entry;
// TapNextPreviousManageMethod uses the first two to fill the page, and StartEffect uses the chosen
// entry a second later for the wiggle. The panel's x doubles as its state: kPanelOutX is out, 0 is
// in, and touches reach the thumbnails only at 0. bottomPanel_ must exist before CreateSidePanel
// runs, since the brushes and lash shapes become its children.
constexpr int kSidePanelZ = 1;
constexpr int kExtraZ = 20;
constexpr int kBlushBrushZ = 40;  // until first put down, when it comes home at kExtraZ like the others
constexpr int kShadowZ = -1;
constexpr Vec2 kPanelBgAt{686, 718};
// Opacity is also the arrow's state: touchSideArrows takes a tap only at exactly 255, compared
// with its own constant in Makeup_Touch.cpp, so the two values must change together.
constexpr uint8_t kArrowActive = 255;
constexpr uint8_t kArrowInert = 150;
constexpr uint8_t kArrowHidden = 0;
constexpr float kSlideInSeconds = 0.2f;
constexpr float kSlideInPeriod = 0.2f;
constexpr float kWiggleAfter = 1.0f;
constexpr float kWiggleSeconds = 0.2f;
constexpr float kWiggleDegrees = 5;
// The largest uint32_t; at 0.4 seconds a round the wiggle in practice ends only through
// stopAllActions.
constexpr uint32_t kWiggleTimes = 4294967295u;
constexpr float kLashShadowDrop = -75;
constexpr float kLashShadowScale = 0.4f;

constexpr Vec2 kShadowBrushHomes[] = {{346, 218}, {613, 206}};
constexpr Vec2 kBlushBrushHomes[] = {{358, 206}, {635, 206}};
constexpr Vec2 kLashShapeHomes[] = {{472, 210}, {540, 210}, {617, 210}, {689, 210}};

// Actions stop first, because a scale or rotation still running would overwrite the values set
// here. Rotation goes back to 0 so that a thumbnail caught in mid-swing does not return tilted.
// The colour sets are filled from index 1, hence the null check for entry 0.
template <class Sprites>
void resetThumbs(const Sprites& sprites) {
    for (Sprite* thumb : sprites) {
        if (thumb == nullptr) continue;
        thumb->stopAllActions();
        thumb->setRotation(0);
        thumb->setScale(0);
    }
}

// Scale 0 is what hides a thumbnail. Many share a slot, so scale alone decides which of them is
// seen, and touchItemThumbs skips those at 0.
Sprite* hiddenThumb(Node* panel, const std::string& picture, Vec2 slot) {
    Sprite* thumb = createSprite(panel, picture, slot, 0);
    thumb->setScale(0);
    return thumb;
}

}  // namespace

void Makeup::CreateSidePanel() {
    sidePanel_ = Layer::create();
    addChild(sidePanel_, kSidePanelZ);
    sidePanel_->setPosition(kPanelOutX, 0);
    sidePanelBg = createSprite(sidePanel_, "M_Sidepanel.png", kPanelBgAt, 0);
    sideNext_ = createSprite(sidePanel_, "M_Sidenext.png", kDownAt, 0);
    sidePrevious_ = createSprite(sidePanel_, "M_Sidenext.png", kUpAt, 0);
    for (Sprite* arrow : {sideNext_, sidePrevious_}) arrow->setScale(1, 1);
    sidePrevious_->setFlippedY(true);
    // The panel opens on page 0, where there is nothing to go back to.
    sidePrevious_->setOpacity(kArrowInert);
    createColourThumbs();
    createItemThumbs();
    createPageExtras();
}

void Makeup::createColourThumbs() {
    for (int colour = 1; colour <= kShapeColours; ++colour) {
        Vec2 slot = kColourRow[colour - 1];
        std::string brow =
            colour == 2 ? std::string("M_EyeBrowThumb2Changed.png") : getFormatedString("M_EyeBrowThumb%d.png", colour);
        // Liners borrow the brow pictures for every colour but 3, so a new M_EyeBrowThumb1.png
        // changes both sets.
        std::string liner =
            colour == 3 ? std::string("M_EyelineThumb3.png") : getFormatedString("M_EyeBrowThumb%d.png", colour);
        for (int shape = 1; shape <= kShapeCount; ++shape) {
            browColorThumbs_[ix(shape)][ix(colour)] = hiddenThumb(sidePanel_, brow, slot);
            linerColorThumbs_[ix(shape)][ix(colour)] = hiddenThumb(sidePanel_, liner, slot);
        }
    }
    for (int colour = 1; colour <= kPaletteColours; ++colour) {
        // Slots repeat every four colours: colour 6 gives (6 - 1) % 4 = 1, the slot of colour 2.
        // Two colours four apart would lie on top of each other if one page showed both.
        Vec2 slot = kColourRow[(colour - 1) % 4];
        shadowThumbs_[ix(colour)] = hiddenThumb(sidePanel_, getFormatedString("M_EyeShadowThumb%d.png", colour), slot);
        glitterShadowThumbs_[ix(colour)] =
            hiddenThumb(sidePanel_, getFormatedString("M_EyeShadowThumbG%d.png", colour), slot);
        blushThumbs_[ix(colour)] = hiddenThumb(sidePanel_, getFormatedString("M_BlushSThumb%d.png", colour), slot);
        glitterBlushThumbs_[ix(colour)] =
            hiddenThumb(sidePanel_, getFormatedString("M_BlushGThumb%d.png", colour), slot);
    }
}

void Makeup::createItemThumbs() {
    // Entry 0 is the "none" choice and entry n takes picture number n, so a longer array needs the
    // next numbered picture. Slots wrap round the row: with three slots, entry 4 lands in slot 1.
    auto fill = [this](std::span<Sprite*> set, const char* pictures, std::span<const Vec2> row) {
        for (size_t n = 0; n < set.size(); ++n) {
            std::string picture =
                n == 0 ? std::string("M_sidenone.png") : getFormatedString(pictures, static_cast<int>(n));
            set[n] = hiddenThumb(sidePanel_, picture, row[n % row.size()]);
        }
    };
    fill(lensThumbs_, "M_EyeLanceThumb%d.png", kLensRow);
    fill(hairThumbs_, "M_HairThumb%d.png", kPairRow);
    fill(bowThumbs_, "M_BowThumb%d.png", kHeadPieceRow);
    fill(earingThumbs_, "M_EaringThumb%d.png", kPairRow);
    fill(necklaceThumbs_, "M_NeckThumb%d.png", kNecklaceRow);
}

// The homes are kept in members because putDownCarried returns each item there. Indices start at 1
// to match the tool arithmetic there: palette 12 less eraser 11 is brush 1.
void Makeup::createPageExtras() {
    for (int k = 1; k <= 2; ++k) {
        shadowBrushHomes[ix(k)] = kShadowBrushHomes[k - 1];
        blushBrushHomes[ix(k)] = kBlushBrushHomes[k - 1];
    }
    for (int k = 1; k <= kShapeCount; ++k) lashShapeHomes[ix(k)] = kLashShapeHomes[k - 1];
    for (int k = 1; k <= 2; ++k) {
        shadowBrushes_[ix(k)] = createSprite(bottomPanel_, getFormatedString("M_EyeShadowMoveTool%d.png", k),
                                             shadowBrushHomes[ix(k)], kExtraZ);
        shadowBrushes_[ix(k)]->setScale(0);
        blushBrushes_[ix(k)] =
            createSprite(bottomPanel_, getFormatedString("M_BlushMove%d.png", k), blushBrushHomes[ix(k)], kBlushBrushZ);
        blushBrushes_[ix(k)]->setScale(0);
    }
    for (int s = 1; s <= kShapeCount; ++s) {
        Sprite* shape = createSprite(bottomPanel_, getFormatedString("M_MoveEyelash%d_Color1.png", s),
                                     lashShapeHomes[ix(s)], kExtraZ);
        shape->setScale(0);
        Size size = shape->contentSize();
        // As a child, the shadow scales and moves with its shape. For a shape 120 high its y is 60
        // - 75 = -15 in the shape's own coordinates.
        Sprite* shadow =
            createSprite(shape, "DropShadow.png", size.width / 2, size.height / 2 + kLashShadowDrop, kShadowZ);
        shadow->setScale(kLashShadowScale);
        lashShapes_[ix(s)] = shape;
        lashShapeShadows[ix(s)] = shadow;
    }
}

void Makeup::slideSidePanelIn() {
    // Acts only on a panel fully out, so tapping another tool while it is in or sliding does not
    // restart the slide.
    if (sidePanel_->x() != kPanelOutX) return;
    sidePanel_->stopAllActions();
    sidePanel_->run(sequence(delay(0), elasticIn(moveTo(kSlideInSeconds, {0, 0}), kSlideInPeriod)));
}

// Going out is a jump; a panel still sliding in is left to arrive.
void Makeup::takeSidePanelOut() {
    if (sidePanel_->x() != 0) return;
    sidePanel_->stopAllActions();
    sidePanel_->setPosition(kPanelOutX, 0);
}

// The thumbnails a tool shows, their pages, and the entry chosen for it.
struct Makeup::SideSet {
    // A view into the member arrays, owning nothing; chosen is a copy, so a later choice needs a
    // fresh sideSetFor call.
    std::span<Sprite* const> thumbs;
    const Book* book = nullptr;
    int chosen = 0;
};

Makeup::SideSet Makeup::sideSetFor(int t) const {
    if (t == kEyeLens) return {lensThumbs_, &kLensBook, WhichEyeBallTouch};
    if (t >= kFirstBrow && t <= kLastBrow) {
        // Each shape remembers its own colour. Brow tools 2 to 5 become shapes 1 to 4 here, and
        // liner tools 7 to 10 do so below by subtracting 6.
        int shape = t - 1;
        return {browColorThumbs_[ix(shape)], &kShapeColourBook, whicheyebrowtouch[ix(shape)]};
    }
    if (t >= kFirstLiner && t <= kLastLiner) {
        int shape = t - 6;
        return {linerColorThumbs_[ix(shape)], &kShapeColourBook, whicheyelineouch[ix(shape)]};
    }
    switch (t) {
        case kShadowPalette:
            return {shadowThumbs_, &kPaletteBook, shadowColor};
        case kGlitterShadowPalette:
            return {glitterShadowThumbs_, &kPaletteBook, glitterShadowColor};
        case kBlushPalette:
            return {blushThumbs_, &kBlushBook, blushColor};
        case kGlitterBlushPalette:
            return {glitterBlushThumbs_, &kBlushBook, glitterBlushColor};
        case kEarrings:
            return {earingThumbs_, &kEarringBook, WhichEaringTouch};
        case kNecklace:
            return {necklaceThumbs_, &kNecklaceBook, WhichNecklaceTouch};
        case kHair:
            return {hairThumbs_, &kHairBook, WhichHairTouch};
        case kHeadPiece:
            return {bowThumbs_, &kHeadPieceBook, WhichCrownTouch};
        default:
            // Erasers, lipsticks and lash colours end here; the null book tells the caller to show
            // no thumbnails.
            return {};
    }
}

// Runs when a tool with side content is newly tapped and after each arrow step. Every set is
// hidden first, whichever was showing, so no thumbnail of the previous tool stays behind.
void Makeup::TapNextPreviousManageMethod() {
    logDebug("TapNextPreviousManage %d", sidePage);
    resetThumbs(lensThumbs_);
    resetThumbs(hairThumbs_);
    resetThumbs(bowThumbs_);
    resetThumbs(earingThumbs_);
    resetThumbs(necklaceThumbs_);
    for (int s = 1; s <= kShapeCount; ++s) {
        resetThumbs(browColorThumbs_[ix(s)]);
        resetThumbs(linerColorThumbs_[ix(s)]);
    }
    resetThumbs(shadowThumbs_);
    resetThumbs(glitterShadowThumbs_);
    resetThumbs(blushThumbs_);
    resetThumbs(glitterBlushThumbs_);

    // Uses whichmainpanel because tapTool updates lastTool only after this call.
    SideSet side = sideSetFor(whichmainpanel);
    if (side.book != nullptr) {
        const Book& book = *side.book;
        if (book.pageCount == 1) {
            sideNext_->setOpacity(kArrowHidden);
            sidePrevious_->setOpacity(kArrowHidden);
            sideFirstThumb = book.pages[0].first;
            sideLastThumb = book.pages[0].last;
        } else if (sidePage >= 0 && sidePage < book.pageCount) {
            // With three pages, page 0 dims Previous, page 1 leaves both active and page 2 dims
            // Next. A dimmed arrow ignores taps, which keeps sidePage within the book while the
            // tool stays the same.
            sideNext_->setOpacity(sidePage == book.pageCount - 1 ? kArrowInert : kArrowActive);
            sidePrevious_->setOpacity(sidePage == 0 ? kArrowInert : kArrowActive);
            sideFirstThumb = book.pages[sidePage].first;
            sideLastThumb = book.pages[sidePage].last;
        } else {
            // A page the tool does not have (the panel was still sliding in for another tool): the last range again.
            sideNext_->setOpacity(kArrowActive);
            sidePrevious_->setOpacity(kArrowActive);
        }
        // The range is inclusive and may be left over from a longer set: with 5 thumbnails and a
        // last of 8, the loop stops at 4.
        int last = std::min(sideLastThumb, static_cast<int>(side.thumbs.size()) - 1);
        for (int n = std::max(sideFirstThumb, 0); n <= last; ++n) ScaleEffect(side.thumbs[ix(n)]);
    }
    scheduleOnce(&Makeup::StartEffect, kWiggleAfter);
}

// The thumbnail chosen for the tool tapped last wiggles; "none" and an erased colour do not.
void Makeup::StartEffect() {
    // Looked up when the timer fires, so a choice made during the delay counts. lastTool is used
    // because putting a tool down resets whichmainpanel to kNoTool.
    SideSet side = sideSetFor(lastTool);
    if (side.chosen > 0 && side.chosen < static_cast<int>(side.thumbs.size()))
        RotateEffect(side.thumbs[ix(side.chosen)]);
}

void Makeup::RotateEffect(Node* node) {
    // The first swing covers 5 degrees from upright, later ones 10. While it runs the thumbnail is
    // not idle, so tapping it again does nothing.
    node->run(repeat(sequence(rotateTo(kWiggleSeconds, -kWiggleDegrees), rotateTo(kWiggleSeconds, kWiggleDegrees)),
                     kWiggleTimes));
}

void Makeup::ColorSliderManage() {
    // Other tools get their slider values in BottomPanelTouchManage; returning here keeps the head
    // piece's hue from replacing them.
    if (whichmainpanel != kHeadPiece) return;
    showHueSlider(hueSlider_, true);
    setHueSliderValue(hueSlider_, headwear_hue_color);
}

}  // namespace velmora
