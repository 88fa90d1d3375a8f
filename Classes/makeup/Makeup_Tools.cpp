// What a tap on a tool, a lash shape or a colour sets going: the prompt, the side panel, the slider, and above all
// what the painting layer is armed with.
//
// Every painting tool is armed with its own picture, brush and offset for its colour at every tap, and a colour or a
// lash shape arms only its own face layer: a stroke never lays one tool's picture into another tool's layer.

#include <string>

#include "Classes/figure/HueSlider.h"
#include "Classes/makeup/Makeup.h"
#include "Classes/paint/DrawMakeover.h"
#include "Classes/paint/FaceLayers.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Kit.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace velmora {
namespace {

constexpr int kLensPrompt = 2;
constexpr int kFirstAccessoryPrompt = 9;  // earrings, necklace, hair, head piece: 9 to 12

constexpr float kEraserBrush = 1.5f;
constexpr float kBrowBrush = 0.3f;
constexpr float kLinerBrush = 0.5f;
constexpr float kBrush = 1;
constexpr Vec2 kEraserOffset{-30, 80};
constexpr Vec2 kBrowOffset{-50, 100};
constexpr Vec2 kLinerOffset{-90, 110};
constexpr Vec2 kShadowOffset{-25, 90};
constexpr Vec2 kBlushOffset{-10, 130};  // as the face is built
constexpr Vec2 kLashOffset{0, 150};     // as the face is built
constexpr Vec2 kLipstickOffset{0, 160};
constexpr Vec2 kGlitterLipstickOffset{0, 150};

// Where each face layer takes its picture and its stamp offset, by draw mode.
struct FaceSetters {
    void (DrawMakeover::*change)(const char*);
    void (DrawMakeover::*adjust)(float, float);
};
const FaceSetters kFaceSetters[kMakeupToolCount + 1] = {
    {nullptr, nullptr},
    {&DrawMakeover::Change_Lips, &DrawMakeover::LipsDrawAdjustment},
    {&DrawMakeover::Change_Blush, &DrawMakeover::BlushDrawAdjustment},
    {&DrawMakeover::Change_EyeLash, &DrawMakeover::EyeLashDrawAdjustment},
    {&DrawMakeover::Change_EyeLiner, &DrawMakeover::EyeLinerDrawAdjustment},
    {&DrawMakeover::Change_EyeShadow, &DrawMakeover::EyeShadowDrawAdjustment},
    {&DrawMakeover::Change_EyeBrow, &DrawMakeover::EyeBrowDrawAdjustment},
};

// "M_UsedEyeBrow2_Color3.png" and the like.
std::string shapeColourPicture(const char* stem, int shape, int colour) {
    return std::string(stem) + std::to_string(shape) + "_Color" + std::to_string(colour) + ".png";
}

bool between(int t, int first, int last) {
    return t >= first && t <= last;
}

using Side = Makeup::Side;
using TapArms = Makeup::TapArms;
using Carries = Makeup::Carries;
constexpr Makeup::ToolRole kEraserRole{Side::Out, TapArms::Locked, Carries::Itself};
constexpr Makeup::ToolRole kShapeRole{Side::In, TapArms::Free, Carries::Itself};
constexpr Makeup::ToolRole kShadowPaletteRole{Side::In, TapArms::Free, Carries::ShadowBrush};
constexpr Makeup::ToolRole kLashColourRole{Side::Out, TapArms::Nothing, Carries::Nothing};
constexpr Makeup::ToolRole kBlushPaletteRole{Side::In, TapArms::Free, Carries::BlushBrush};
constexpr Makeup::ToolRole kLipstickRole{Side::Stays, TapArms::Locked, Carries::Itself};
constexpr Makeup::ToolRole kGlitterLipstickRole{Side::Stays, TapArms::Locked, Carries::GlitterLipstick};
constexpr Makeup::ToolRole kItemRole{Side::In, TapArms::Nothing, Carries::Nothing};

constexpr Makeup::ToolRole kRoles[Makeup::kToolCount] = {
    kItemRole,             // 0 eye lens
    kEraserRole,           // 1 eyebrow eraser
    kShapeRole,            // 2 eyebrow shape 1
    kShapeRole,            // 3 eyebrow shape 2
    kShapeRole,            // 4 eyebrow shape 3
    kShapeRole,            // 5 eyebrow shape 4
    kEraserRole,           // 6 eyeliner eraser
    kShapeRole,            // 7 eyeliner shape 1
    kShapeRole,            // 8 eyeliner shape 2
    kShapeRole,            // 9 eyeliner shape 3
    kShapeRole,            // 10 eyeliner shape 4
    kEraserRole,           // 11 eyeshadow eraser
    kShadowPaletteRole,    // 12 eyeshadow palette
    kShadowPaletteRole,    // 13 glitter eyeshadow palette
    kEraserRole,           // 14 eyelash eraser
    kLashColourRole,       // 15 eyelash colour 1
    kLashColourRole,       // 16 eyelash colour 2
    kLashColourRole,       // 17 eyelash colour 3
    kLashColourRole,       // 18 eyelash colour 4
    kEraserRole,           // 19 blush eraser
    kBlushPaletteRole,     // 20 blush palette
    kBlushPaletteRole,     // 21 glitter blush palette
    kEraserRole,           // 22 lipstick eraser
    kLipstickRole,         // 23 lipstick 1
    kLipstickRole,         // 24 lipstick 2
    kLipstickRole,         // 25 lipstick 3
    kLipstickRole,         // 26 lipstick 4
    kLipstickRole,         // 27 lipstick 5
    kLipstickRole,         // 28 lipstick 6
    kLipstickRole,         // 29 lipstick 7
    kLipstickRole,         // 30 lipstick 8
    kEraserRole,           // 31 glitter-lipstick eraser
    kGlitterLipstickRole,  // 32 glitter lipstick 1
    kGlitterLipstickRole,  // 33 glitter lipstick 2
    kGlitterLipstickRole,  // 34 glitter lipstick 3
    kGlitterLipstickRole,  // 35 glitter lipstick 4
    kGlitterLipstickRole,  // 36 glitter lipstick 5
    kGlitterLipstickRole,  // 37 glitter lipstick 6
    kGlitterLipstickRole,  // 38 glitter lipstick 7
    kGlitterLipstickRole,  // 39 glitter lipstick 8
    kItemRole,             // 40 earrings
    kItemRole,             // 41 necklace
    kItemRole,             // 42 hair
    kItemRole,             // 43 head piece
};

}  // namespace

Makeup::ToolRole Makeup::roleOf(int tool) {
    if (tool < 0 || tool >= kToolCount) return {Side::Stays, TapArms::Nothing, Carries::Nothing};
    return kRoles[tool];
}

void Makeup::tapTool(int t) {
    // The same tool again leaves its side page on screen, so the page count stays with it.
    if (t != previousTool) sidePage = 0;
    for (Sprite* tool : tools_) {
        tool->stopAllActions();
        if (tool->scaleX() > 0) tool->setScale(1, BtnScaleY);
    }
    TapSound();
    whichmainpanel = t;
    ScaleInOutEffectOnce(tools_[ix(t)]);
    logDebug("whichpaneltooltouch%d", t);

    BottomPanelTouchManage();
    lastTool = t;
    if (t == kShadowEraser) shadowColor = glitterShadowColor = 0;
    if (t == kBlushEraser) blushColor = glitterBlushColor = 0;
    switch (roleOf(t).arms) {
        case TapArms::Locked:
            SidePanelColorManage(toolArming(t));
            break;
        case TapArms::Free:
            FirstThumbSelected();
            break;
        case TapArms::Nothing:
            break;
    }
    previousTool = t;
}

// Prompt, side panel, slider and side content, once for each tool in a row of taps.
void Makeup::BottomPanelTouchManage() {
    int t = whichmainpanel;
    if (previousTool == t) return;

    if (t == kEyeLens) {
        vocalIndex = kLensPrompt;
        PlayVocal();
    } else if (between(t, kEarrings, kHeadPiece)) {
        vocalIndex = kFirstAccessoryPrompt + (t - kEarrings);
        PlayVocal();
    }

    switch (roleOf(t).side) {
        case Side::Out:
            takeSidePanelOut();
            break;
        case Side::In:
            slideSidePanelIn();
            break;
        case Side::Stays:
            break;
    }

    auto sliderFor = [this](bool worn, float hue) {
        showHueSlider(hueSlider_, worn);
        if (worn) setHueSliderValue(hueSlider_, hue);
    };
    if (t == kEarrings) sliderFor(WhichEaringTouch >= 1, earing_hue_color);
    if (t == kNecklace) sliderFor(WhichNecklaceTouch >= 1, Nack_hue_color);
    if (t == kHair) sliderFor(true, hair_hue_color);
    if (t == kHeadPiece) sliderFor(WhichCrownTouch >= 1, headwear_hue_color);

    if (roleOf(t).side == Side::In) TapNextPreviousManageMethod();
    if (between(t, kFirstLashColour, kLastLashColour)) {
        lashColor = t - kFirstLashColour + 1;
        repaintLashShapes();
    }
}

void Makeup::repaintLashShapes() {
    for (int k = 1; k <= kShapeCount; ++k)
        showPicture(lashShapes_[ix(k)], shapeColourPicture("M_MoveEyelash", k, lashColor));
}

void Makeup::FirstThumbSelected() {
    arm(toolArming(lastTool));
}

void Makeup::SidePanelColorManage(const Arming& arming) {
    logDebug("whichmainpanel %d,WhichSidePanelThumbTouch %d", whichmainpanel, 0);
    unschedule(&Makeup::EnableTouch);
    DisableTouch();
    scheduleOnce(&Makeup::EnableTouch, kTouchLockSeconds);
    arm(arming);
}

void Makeup::arm(const Arming& arming) {
    if (drawMakeover_ == nullptr || arming.drawMode < kLips || arming.drawMode > kEyeBrow) return;
    const FaceSetters& face = kFaceSetters[arming.drawMode];
    drawMakeover_->drawMode = arming.drawMode;
    drawMakeover_->setBrushSize(arming.brush);
    (drawMakeover_->*face.adjust)(arming.offset.x, arming.offset.y);
    (drawMakeover_->*face.change)(arming.picture.c_str());
}

Makeup::Arming Makeup::toolArming(int t) const {
    auto with = [](int mode, float brush, Vec2 offset, std::string picture) {
        return Arming{mode, brush, offset, std::move(picture)};
    };
    if (t == kBrowEraser) return with(kEyeBrow, kEraserBrush, kEraserOffset, "M_EyebrowUsedBlank.png");
    if (between(t, kFirstBrow, kLastBrow)) {
        int shape = t - 1, colour = whicheyebrowtouch[ix(shape)];
        logDebug("whicheyebrowtouch[%d]=>%d,color%d", shape, colour, shape);
        return with(kEyeBrow, kBrowBrush, kBrowOffset, shapeColourPicture("M_UsedEyeBrow", shape, colour));
    }
    if (t == kLinerEraser) return with(kEyeLiner, kEraserBrush, kEraserOffset, "M_UsedEyeLine0.png");
    if (between(t, kFirstLiner, kLastLiner)) {
        int shape = t - 6, colour = whicheyelineouch[ix(shape)];
        logDebug("whicheyelineouch[%d]=>%d,color%d", shape, colour, shape);
        return with(kEyeLiner, kLinerBrush, kLinerOffset, shapeColourPicture("M_UsedEyeLine", shape, colour));
    }
    if (t == kShadowEraser) return with(kEyeShadow, kEraserBrush, kEraserOffset, "M_EyeShadowUsed0.png");
    if (t == kShadowPalette)
        return with(kEyeShadow, kBrush, kShadowOffset, getFormatedString("M_EyeShadowUsed%d.png", shadowColor));
    if (t == kGlitterShadowPalette)
        return with(kEyeShadow, kBrush, kShadowOffset, getFormatedString("M_EyeShadowUsedG%d.png", glitterShadowColor));
    if (t == kLashEraser) return with(kEyeLash, kEraserBrush, kEraserOffset, "M_EyeLashUsed0.png");
    // The blush eraser wipes at its tip like every eraser, so the palettes set their own offset back.
    if (t == kBlushEraser) return with(kBlush, kBrush, kEraserOffset, "M_BlushUsed0.png");
    if (t == kBlushPalette)
        return with(kBlush, kBrush, kBlushOffset, getFormatedString("M_BlushUsed%d.png", blushColor));
    if (t == kGlitterBlushPalette)
        return with(kBlush, kBrush, kBlushOffset, getFormatedString("M_BlushUsedG%d.png", glitterBlushColor));
    if (t == kLipsEraser || t == kGlitterLipsEraser) return with(kLips, kEraserBrush, kEraserOffset, "M_LipsUsed0.png");
    if (between(t, kFirstLipstick, kLastLipstick))
        return with(kLips, kBrush, kLipstickOffset, getFormatedString("M_UsedLip%d.png", t - kLipsEraser));
    if (between(t, kFirstGlitterLipstick, kLastGlitterLipstick))
        return with(kLips, kBrush, kGlitterLipstickOffset,
                    getFormatedString("M_UsedLipG%d.png", t - kGlitterLipsEraser));
    return {};
}

// A lash shape lays its own lashes at the lashes' own offset, whatever eraser was used before.
Makeup::Arming Makeup::lashShapeArming() const {
    return Arming{kEyeLash, kBrush, kLashOffset, shapeColourPicture("M_UsedEyeLash", lashShape, lashColor)};
}

}  // namespace velmora
