// The bottom tool panel: 44 tools on ten pages, their drop shadows, the page arrows, and what showing a page puts
// away and brings out.

#include "Classes/figure/HueSlider.h"
#include "Classes/makeup/Makeup.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Kit.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace velmora {
namespace {

constexpr int kPanelZ = 50;
constexpr int kToolZ = 1;
constexpr int kExtraZ = 20;
constexpr int kShadowZ = -1;
constexpr Vec2 kPanelBgAt{384, 134};
constexpr Vec2 kNextAt{704, 330};
constexpr Vec2 kPreviousAt{55, 330};
constexpr uint8_t kArrowActive = 255;
constexpr uint8_t kArrowInert = 150;
constexpr float kPopInSeconds = 0.5f;
constexpr float kPopInPeriod = 0.5f;
constexpr float kZoomSeconds = 0.2f;
constexpr float kHairPageZoom = 0.94f;  // the girl steps back a little so her hair and head piece fit

// Where a tool's drop shadow falls, from its picture's height h: (h/2 + dx, h/2 + dy).
enum class Shadow { None, Eraser, Brow, Liner, LashColour, Lipstick, GlitterLipstick };
// The scales and the rotation apply to the one DropShadow.png that all kinds of shadow share.
struct ShadowPlacement {
    Vec2 offset;
    float scaleX, scaleY;
    float rotation;
};
// For a brow tool 200 high, half is 100, so the shadow stands at (126, 95) in the tool's own
// space, stretched to 1.1 by 0.4 and turned by 35.
constexpr ShadowPlacement placementOf(Shadow shadow) {
    switch (shadow) {
        case Shadow::Eraser:
            return {{-10, -30}, 1, 1, 0};
        case Shadow::Brow:
            return {{26, -5}, 1.1f, 0.4f, 35};
        case Shadow::Liner:
            return {{35, -2}, 1.3f, 0.4f, 30};
        case Shadow::LashColour:
            return {{-64, -57}, 0.3f, 0.3f, 0};
        case Shadow::Lipstick:
            return {{-57, -75}, 0.5f, 0.5f, 0};
        case Shadow::GlitterLipstick:
            return {{-50, -75}, 0.4f, 0.4f, 0};
        case Shadow::None:
            break;
    }
    // Shadow::None ends here: the shadow sprite is still created, but at scale 0 it does not show.
    return {{0, 0}, 0, 0, 0};
}

struct ToolSlot {
    const char* picture;
    Vec2 home;
    Shadow shadow;
};
constexpr const char* kEraser = "M_PanelTool2.png";
// The index is the tool number, so the order must match the Tool enum. The picture numbers run
// differently because all erasers share one file: tool 12 uses M_PanelTool11.png and tool 43 uses
// M_PanelTool38.png. Tools of different pages may share a home, as 1 and 6 do, since only one page
// is shown at a time.
constexpr ToolSlot kToolSlots[Makeup::kToolCount] = {
    {"M_PanelTool1.png", {363, 184}, Shadow::None},
    {kEraser, {56, 180}, Shadow::Eraser},
    {"M_PanelTool3.png", {215, 180}, Shadow::Brow},
    {"M_PanelTool4.png", {369, 180}, Shadow::Brow},
    {"M_PanelTool5.png", {526, 180}, Shadow::Brow},
    {"M_PanelTool6.png", {680, 180}, Shadow::Brow},
    {kEraser, {56, 180}, Shadow::Eraser},
    {"M_PanelTool7.png", {215, 180}, Shadow::Liner},
    {"M_PanelTool8.png", {369, 180}, Shadow::Liner},
    {"M_PanelTool9.png", {526, 180}, Shadow::Liner},
    {"M_PanelTool10.png", {680, 180}, Shadow::Liner},
    {kEraser, {65, 180}, Shadow::Eraser},
    {"M_PanelTool11.png", {325, 208}, Shadow::None},
    {"M_PanelTool12.png", {603, 212}, Shadow::None},
    {kEraser, {65, 180}, Shadow::Eraser},
    {"M_PanelTool13.png", {169, 190}, Shadow::LashColour},
    {"M_PanelTool14.png", {242, 190}, Shadow::LashColour},
    {"M_PanelTool15.png", {316, 190}, Shadow::LashColour},
    {"M_PanelTool16.png", {394, 190}, Shadow::LashColour},
    {kEraser, {65, 180}, Shadow::Eraser},
    {"M_PanelTool17.png", {325, 208}, Shadow::None},
    {"M_PanelTool18.png", {603, 212}, Shadow::None},
    {kEraser, {65, 180}, Shadow::Eraser},
    {"M_PanelTool19.png", {172, 210}, Shadow::Lipstick},
    {"M_PanelTool20.png", {248, 210}, Shadow::Lipstick},
    {"M_PanelTool21.png", {330, 210}, Shadow::Lipstick},
    {"M_PanelTool22.png", {401, 210}, Shadow::Lipstick},
    {"M_PanelTool23.png", {474, 210}, Shadow::Lipstick},
    {"M_PanelTool24.png", {547, 210}, Shadow::Lipstick},
    {"M_PanelTool25.png", {626, 210}, Shadow::Lipstick},
    {"M_PanelTool26.png", {707, 210}, Shadow::Lipstick},
    {kEraser, {65, 180}, Shadow::Eraser},
    {"M_PanelTool27.png", {172, 210}, Shadow::GlitterLipstick},
    {"M_PanelTool28.png", {248, 210}, Shadow::GlitterLipstick},
    {"M_PanelTool29.png", {330, 210}, Shadow::GlitterLipstick},
    {"M_PanelTool30.png", {401, 210}, Shadow::GlitterLipstick},
    {"M_PanelTool31.png", {474, 210}, Shadow::GlitterLipstick},
    {"M_PanelTool32.png", {547, 210}, Shadow::GlitterLipstick},
    {"M_PanelTool33.png", {626, 210}, Shadow::GlitterLipstick},
    {"M_PanelTool34.png", {707, 210}, Shadow::GlitterLipstick},
    {"M_PanelTool35.png", {195, 230}, Shadow::None},
    {"M_PanelTool36.png", {563, 230}, Shadow::None},
    {"M_PanelTool37.png", {195, 200}, Shadow::None},
    {"M_PanelTool38.png", {563, 220}, Shadow::None},
};

enum class Extras { None, ShadowBrushes, LashShapes, BlushBrushes, GlitterLipsticks };
enum class Prompt { None, AtOnce, NextTick };
// Both ends of the tool range are inclusive. The prompt number is read only when the prompt is
// AtOnce or NextTick, so the 0 on the other pages is never played from here.
struct Page {
    int firstTool, lastTool;
    int prompt;
    Prompt when;
    Extras extras;
};
// Indexed by bottomPage, which must stay within 0 to 9. Page 3, for example, pops in tools 11 to
// 13 and the shadow brushes, and plays prompt 5 at once.
constexpr Page kPages[Makeup::kPageCount] = {
    {0, 0, 0, Prompt::None, Extras::None},           {1, 5, 3, Prompt::AtOnce, Extras::None},
    {6, 10, 4, Prompt::AtOnce, Extras::None},        {11, 13, 5, Prompt::AtOnce, Extras::ShadowBrushes},
    {14, 18, 6, Prompt::AtOnce, Extras::LashShapes}, {19, 21, 7, Prompt::AtOnce, Extras::BlushBrushes},
    {22, 30, 8, Prompt::NextTick, Extras::None},     {31, 39, 8, Prompt::NextTick, Extras::GlitterLipsticks},
    {40, 41, 0, Prompt::None, Extras::None},         {42, 43, 0, Prompt::None, Extras::None},
};

// Takes arrays of different lengths, some of which leave slot 0 null because their items count
// from 1. Actions are stopped before the scale is set; otherwise a pop-in still running would go
// on scaling the sprite and bring it back.
template <class Sprites>
void stopAndHide(const Sprites& sprites) {
    for (Sprite* sprite : sprites) {
        if (sprite == nullptr) continue;
        sprite->stopAllActions();
        sprite->setScale(0);
    }
}

}  // namespace

void Makeup::Create_Bottom_Config() {
    for (int t = 0; t < kToolCount; ++t) {
        toolImages[ix(t)] = kToolSlots[t].picture;
        toolHomes[ix(t)] = kToolSlots[t].home;
    }
}

// The order matters: the config fills the pictures and homes that the tools are built from, the
// glitter overlays copy the positions of finished tools, and the drop shadows are attached to the
// tools last.
void Makeup::Create_Bottom_Panel() {
    Create_Bottom_Config();
    bottomPanel_ = Layer::create();
    addChild(bottomPanel_, kPanelZ);
    bottomPanelBg = createSprite(bottomPanel_, "M_Bottompanel.png", kPanelBgAt, 0);
    bottomPanelBg->setScale(1, 1);

    // Page 0 is what the building leaves on screen: the eye-lens tool, a little taller than it will be later.
    for (int t = 0; t < kToolCount; ++t) {
        tools_[ix(t)] = createSprite(bottomPanel_, toolImages[ix(t)], toolHomes[ix(t)], kToolZ);
        // Tools of the other pages are hidden by scale and not by visibility, so ScaleEffect can
        // later grow them from nothing.
        if (t != kEyeLens) tools_[ix(t)]->setScale(0);
    }
    for (int k = 1; k <= kGlitterLipsticks; ++k) {
        // Overlay k stands exactly on tool 31 + k: overlay 1 on tool 32 at (172, 210), overlay 8
        // on tool 39 at (707, 210). Its higher z keeps it above that tool.
        glitterLipstickHomes[ix(k)] = tools_[ix(kGlitterLipsEraser + k)]->position();
        glitterLipsticks_[ix(k)] = createSprite(bottomPanel_, getFormatedString("M_GLipstickMove%d.png", k),
                                                glitterLipstickHomes[ix(k)], kExtraZ);
        glitterLipsticks_[ix(k)]->setScale(0);
    }

    bottomNext_ = createSprite(bottomPanel_, "common_next.png", kNextAt, 0);
    bottomPrevious_ = createSprite(bottomPanel_, "common_next.png", kPreviousAt, 0);
    bottomPrevious_->setFlippedX(true);
    // The panel opens on page 0, which has no page before it.
    bottomPrevious_->setOpacity(kArrowInert);
    bottomNext_->setScale(1, BtnScaleY);
    bottomPrevious_->setScale(1, BtnScaleY);
    placeDropShadows();
}

// The offsets are tuned to each tool's height, on both axes.
void Makeup::placeDropShadows() {
    // Stops short of tool 43, whose entry in toolShadows stays null; code that uses the array must
    // allow for that.
    for (int t = 0; t < kHeadPiece; ++t) {
        Sprite* tool = tools_[ix(t)];
        float half = tool->contentSize().height / 2;
        // As a child of its tool, the shadow moves and scales with it, so hiding a tool hides its
        // shadow too.
        Sprite* shadow = createSprite(tool, "DropShadow.png", half, half, kShadowZ);
        ShadowPlacement placement = placementOf(kToolSlots[t].shadow);
        shadow->setPosition(half + placement.offset.x, half + placement.offset.y);
        shadow->setScale(placement.scaleX, placement.scaleY);
        shadow->setRotation(placement.rotation);
        toolShadows[ix(t)] = shadow;
    }
}

// The target scale is absolute, so the sprite ends at the same size whatever scale it starts from.
// The elastic easing swings past that size before it settles.
void Makeup::ScaleEffect(Node* node) {
    node->run(elasticInOut(scaleTo(kPopInSeconds, 1, BtnScaleY), kPopInPeriod));
}

// Showing a page puts everything of the page before away: no tool is in use, and neither a tool tapped there nor
// a lash shape held there is remembered, so the first tap on the new page always brings its thumbnails.
void Makeup::NextPreviousManageMethod() {
    logDebug("next previous%d", bottomPage);
    showHueSlider(hueSlider_, false);
    takeSidePanelOut();
    // The extras of all pages are put away, because bottomPage already holds the new page and the
    // one just left is not known here.
    stopAndHide(shadowBrushes_);
    stopAndHide(blushBrushes_);
    stopAndHide(glitterLipsticks_);
    stopAndHide(lashShapes_);
    whichmainpanel = kNoTool;
    previousTool = kNoTool;
    // A held lash shape may have been moved from its place, so its position, z and shadow are
    // restored. This has to come before lashShape is cleared, as that number picks the sprite; 0
    // means none is held.
    if (lashShape != 0) {
        lashShapes_[ix(lashShape)]->setPosition(lashShapeHomes[ix(lashShape)]);
        lashShapes_[ix(lashShape)]->setZ(kExtraZ);
        lashShapeShadows[ix(lashShape)]->setVisible(true);
        lashShape = 0;
    }

    // Stops a zoom left over from a quick earlier page change, which would otherwise compete with
    // the new one. On the last page the layer goes to 0.94 across and 0.94 * BtnScaleY up, so its
    // proportions are kept; other pages return it to full size.
    characterLayer_->stopAllActions();
    float zoom = bottomPage == kLastPage ? kHairPageZoom : 1;
    characterLayer_->run(scaleTo(kZoomSeconds, zoom, zoom * BtnScaleY));
    // Hides all the tools, including those about to appear, so it must run before the loop at the
    // end, whose pop-ins it would cancel.
    stopAndHide(tools_);
    bottomPrevious_->setOpacity(bottomPage == 0 ? kArrowInert : kArrowActive);
    bottomNext_->setOpacity(bottomPage == kLastPage ? kArrowInert : kArrowActive);

    const Page& page = kPages[bottomPage];
    if (page.when == Prompt::AtOnce) {
        vocalIndex = page.prompt;
        PlayVocal();
    } else if (page.when == Prompt::NextTick) {
        vocalIndex = page.prompt;
        // A delay of 0 leaves the call to the scheduler, after this method has returned, so
        // vocalIndex has to be set beforehand and still hold the prompt then.
        scheduleOnce(&Makeup::PlayVocal, 0);
    }
    // Generic because the arrays differ in length; the null check skips their unused slot 0.
    auto popIn = [this](const auto& sprites) {
        for (Sprite* sprite : sprites) {
            if (sprite != nullptr) ScaleEffect(sprite);
        }
    };
    switch (page.extras) {
        case Extras::ShadowBrushes:
            popIn(shadowBrushes_);
            break;
        case Extras::LashShapes:
            popIn(lashShapes_);
            break;
        case Extras::BlushBrushes:
            popIn(blushBrushes_);
            break;
        case Extras::GlitterLipsticks:
            popIn(glitterLipsticks_);
            break;
        case Extras::None:
            break;
    }
    // The range is kept in members beyond this call and must change together with the page shown.
    // On page 1 the loop pops in tools 1 to 5, the last one included.
    pageFirstTool = page.firstTool;
    pageLastTool = page.lastTool;
    for (int t = pageFirstTool; t <= pageLastTool; ++t) ScaleEffect(tools_[ix(t)]);
}

}  // namespace velmora
