// The spa scene as a whole: what entering it resets and starts, Emma's face with everything that the treatments
// take away, the hidden checkpoints that measure the masks and the eye circles, and the ways out.

#include "Classes/spa/Spa_View.h"

#include <algorithm>

#include "Classes/shell/Create.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Kit.h"
#include "Classes/shell/ParticleSetup.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace velmora {
using namespace spa;

namespace {

constexpr int kCharacter = 1;
constexpr int kEffectLayers = 4;
constexpr int kEffectZ = 100;
constexpr float kIntroVoiceAt = 1.5f;
constexpr float kMenuLeavesAfter = 0.5f;
constexpr float kLevelSqueeze = 0.8f;       // the whole level, about the window's centre
// Multiplies with the layer's own squeeze, since the backdrop is its child: 0.8 × 1.3 = 1.04,
// slightly more than its unsqueezed height. Change one of the two factors and the other must
// follow.
constexpr float kBackgroundStretch = 1.3f;  // so the backdrop still fills the squeezed window
constexpr Vec2 kWindowCentre{384, 512};
constexpr Size kCanvasSize{768, 1024};
constexpr Vec2 kParked{100000, 100000};
// Far to the left of every checkpoint on purpose. eraseEyeCircles tests this stamp's box even when
// no stroke was drawn, so a stamp resting near the face would tick off eye checkpoints by itself.
constexpr Vec2 kEraserStampParked{-100000, 100000};
constexpr float kEraserStampScale = 0.5f;
constexpr float kCheckpointScale = 0.5f;
constexpr float kMarkerScale = 0.5f;
constexpr float kMarkerPulseScale = 0.4f;
constexpr float kMarkerPulseSeconds = 0.3f;
constexpr float kEyeCucumberScale = 1.1f;
constexpr float kBubbleWobbleScale = 1.05f;
// The largest 32-bit count. With a wobble of at least one second, that many rounds last more than
// a century.
constexpr uint32_t kEndless = 4294967295u;
constexpr float kMenuX = 80, kMenuY = 960;

// ---- z on the spa layer ----
constexpr int kFaceZ = 0;
constexpr int kFaceLayerZ = 5;
// Same z as faceLayer, so the order of adding decides: init adds the canvas first and the face
// layer lands on top of it. The mask overlays lie below at kFaceZ, hidden by the canvas's copy of
// the face until a stroke wipes it.
constexpr int kFaceCanvasZ = 5;
constexpr int kMarkerZ = 6;
constexpr int kEyeCircleCanvasZ = 7;
constexpr int kEyeCucumberZ = 7;
constexpr int kHandZ = 100;
constexpr int kCheckpointZ = -5;  // under the backdrop: only their boxes matter
constexpr int kEraserStampZ = -200;
constexpr int kEyeCircleCanvasTag = 1;

// ---- z on faceLayer ----
constexpr int kSkinZ = 0;
constexpr int kEyesZ = 6;
constexpr int kTowelZ = 7;
constexpr int kEyeCirclesZ = 7;
constexpr int kBubbleZ = 13;

enum class On { SpaLayer, FaceLayer };

// One row of the table in makeFaceParts. The member pointer names the field that receives the new
// sprite, so a part is added by adding a row.
struct FacePart {
    Sprite* Spa_View::*part;
    const char* picture;
    On parent;
    Vec2 at;
    int z;
};

// The first four hairs belong to the brow on the left of the screen (x 248 to 321), the last four
// to the one on the right (x 432 to 496).
constexpr Vec2 kBrowHairAt[kBrowHairs] = {{321, 707}, {279, 713}, {248, 709}, {309, 694},
                                          {432, 707}, {472, 715}, {496, 711}, {440, 694}};

constexpr Vec2 kPimpleAt[kPimples] = {{447, 734}, {368, 669}, {479, 568}, {289, 544}, {353, 455}};

constexpr Vec2 kBubblePointAt[kBubblePoints] = {
    {286, 744}, {340, 750}, {383, 751}, {431, 745}, {372, 698}, {377, 636}, {376, 580}, {329, 564},
    {269, 555}, {420, 564}, {473, 547}, {292, 508}, {321, 458}, {380, 450}, {437, 460}, {467, 505},
};

// Entry 12 of both tables is never placed: it stays at the layer's origin, far from the face.
constexpr Vec2 kUnplaced{0, 0};
// With this slot left out, 23 - 1 = 22 checkpoints can be covered, which is what kMaskDone
// expects. Placing it, or leaving out another, means changing the thresholds too.
constexpr int kUnplacedCheckpoint = 12;

// The order carries no meaning apart from slot 12: progress is the number of checkpoints ticked,
// not which ones.
constexpr Vec2 kFaceCheckpointAt[kCheckpoints] = {
    {291.15f, 499.02f}, {343.07f, 719.66f}, {351.05f, 761.59f}, {416.95f, 759.59f}, {477.85f, 721.66f},
    {242.23f, 595.86f}, {255.21f, 549.94f}, {298.14f, 541.95f}, {326.09f, 468.07f}, {415.95f, 459.09f},
    {447.89f, 487.04f}, {475.85f, 525.98f}, kUnplaced,          {334.08f, 560.92f}, {372.02f, 446.11f},
    {378.01f, 596.86f}, {516.78f, 588.87f}, {417.94f, 572.9f},  {402.97f, 717.66f}, {375.01f, 667.74f},
    {379.01f, 630.8f},  {287.16f, 735.63f}, {475.85f, 565.91f},
};

constexpr Vec2 kEyeCheckpointAt[kCheckpoints] = {
    {289.16f, 587.88f}, {511.79f, 624.81f}, {514.78f, 636.8f},  {340.07f, 609.84f}, {505.8f, 612.83f},
    {246.23f, 607.84f}, {278.17f, 588.87f}, {255.21f, 600.85f}, {496.81f, 602.85f}, {476.85f, 590.87f},
    {464.87f, 590.87f}, {452.89f, 590.87f}, kUnplaced,          {267.19f, 595.86f}, {486.83f, 594.86f},
    {299.14f, 590.87f}, {439.91f, 594.86f}, {415.95f, 606.84f}, {329.09f, 603.85f}, {320.1f, 598.86f},
    {310.12f, 594.86f}, {241.23f, 617.83f}, {427.93f, 600.85f},
};

// Dips from 0.5 to 0.4 and back in 0.6 s. It ends at the scale the markers start with, so the
// repeat has no jump. Each marker gets an action of its own.
IntervalAction* markerPulse() {
    return sequence(scaleTo(kMarkerPulseSeconds, kMarkerPulseScale), scaleTo(kMarkerPulseSeconds, kMarkerScale));
}

// Each half of a bubble's wobble lasts between 0.5 s and 1 s, drawn once, so every bubble keeps its own pace.
float wobbleHalf() {
    // Dividing as double keeps all 32 bits of the draw, which a float could not hold. A draw of 0
    // gives 0.5 s, the largest draw gives 1 s.
    return 0.5f + 0.5f * static_cast<float>(static_cast<double>(random32()) / 4294967295.0);
}

}  // namespace

// ---- the shared small pieces ----

void spa::setInput(bool on) {
    if (Director* director = Director::get()) director->dispatcher().setEnabled(on);
}

// Clearing happens at the start of the pass, so a pass that draws nothing is enough to empty the
// canvas.
void spa::clearCanvas(RenderTarget* canvas) {
    if (canvas == nullptr) return;
    canvas->beginWithClear({0, 0, 0, 0});
    canvas->end();
}

uint8_t spa::lowered(uint8_t opacity, int by) {
    // The subtraction is done in int so that it can go below zero before it is clamped: 3 lowered
    // by 5 is -2, hence 0, where a byte would wrap to 254. `by` must not be negative, as nothing
    // clamps at 255.
    return static_cast<uint8_t>(std::max(0, static_cast<int>(opacity) - by));
}

// ---- creation ----

Scene* Spa_View::createScene() {
    return sceneHolding<Spa_View>();
}

Spa_View* Spa_View::create() {
    return createInitialised<Spa_View>();
}

// The order matters: the canvases come before set_Character, whose reset() paints the face into
// one of them, and the layer is squeezed only after both canvases have been filled at full scale.
bool Spa_View::init() {
    if (!Layer::init()) return false;
    WhichLevel = 1;
    characterNumber = kCharacter;
    startNewMakeover();
    // Entries run from 1 to 4; entry 0 stays null.
    for (int i = 1; i <= kEffectLayers; ++i) {
        particleLayer[idx(i)] = ParticleSetup::create();
        if (particleLayer[idx(i)] != nullptr) addChild(particleLayer[idx(i)], kEffectZ);
    }

    currentTool = kNoTool;
    moveCountdown = kCountdownAtPageEntry;
    firsttime[kCompletionArmed] = true;
    // Matches no page, so no mask counts as started.
    maskPage = -1;
    showerMode = kShowerCountsMoves;
    showerPickFlag = kShowerNotYetPicked;
    // Deaf until the intro voice has had its say: 1.5 s to the voice, then 2.4 s more (late_SpaSound).
    scheduleOnce(&Spa_View::late_SpaSound, kIntroVoiceAt);
    setInput(false);

    faceCanvas = RenderTarget::create(static_cast<int>(kCanvasSize.width), static_cast<int>(kCanvasSize.height));
    if (faceCanvas != nullptr) {
        faceCanvas->setPosition(kWindowCentre);
        addChild(faceCanvas, kFaceCanvasZ);
    }
    for (int i = 1; i <= kPromptTimers; ++i) promptTimer[idx(i)] = createSprite(this, "common_next.png", kParked);
    soapSoundTimer = createSprite(this, "common_next.png", kParked);

    eraserStamp = createSprite(this, "common_next.png", kEraserStampParked, kEraserStampZ);
    eraserStamp->setScale(kEraserStampScale);
    // The stamp adds no colour of its own and multiplies what is on the canvas by one minus its
    // alpha: opaque parts erase completely, half-transparent ones leave about half.
    eraserStamp->setBlendFunc({kBlendZero, kBlendOneMinusSrcAlpha});

    eyeCircleCanvas = RenderTarget::create(static_cast<int>(kCanvasSize.width), static_cast<int>(kCanvasSize.height));
    if (eyeCircleCanvas != nullptr) {
        eyeCircleCanvas->setPosition(kWindowCentre);
        eyeCircleCanvas->setTag(kEyeCircleCanvasTag);
        addChild(eyeCircleCanvas, kEyeCircleCanvasZ);
    }
    background = createSprite(this, "Spa_Background.png", kWindowCentre);
    set_Character(characterNumber);
    set_Panel();
    maskOverlay1->setOpacity(255);
    maskOverlay2->setOpacity(0);

    // From now on the dark circles on screen are the canvas's copy, which the eraser wipes.
    Director::get()->renderer().flush();
    if (eyeCircleCanvas != nullptr) {
        eyeCircleCanvas->begin();
        eyeCircleCanvas->drawNode(eyeCircles);
        eyeCircleCanvas->end();
    }
    Director::get()->renderer().flush();
    // The original must go, or it would show through from faceLayer wherever the eraser wipes the
    // canvas above it.
    eyeCircles->setVisible(false);

    menuButton = createSprite(this, "Menu.png", {kMenuX, kMenuY + 2.0f * static_cast<float>(I5_Height)});
    entry_.enter(this, "Velmora : Spa", SceneInput::of(this));

    // The level is drawn for the tall phone: squeezed about the window's centre, the backdrop stretched back.
    setScaleY(kLevelSqueeze);
    background->setScaleY(kBackgroundStretch);
    return true;
}

// These choices are globals that outlive the scene, so entering the spa has to put them back by
// hand. The loop goes over pointers in order to write to the globals themselves.
void Spa_View::startNewMakeover() {
    isMakeupMaintain = false;
    WhichNecklaceTouch = WhichHairTouch = WhichEaringTouch = WhichCrownTouch = 0;
    for (float* hue : {&top_hue_color, &bottom_hue_color, &dress_hue_color, &shoes_hue_color, &bag_hue_color,
                       &hair_hue_color, &Nack_hue_color, &headwear_hue_color, &earing_hue_color, &Shrugs_hue_color})
        *hue = kResetHue;
}

// ---- the face ----

void Spa_View::set_Character(int /*character: there is one face*/) {
    // Several steps lean on earlier ones: makeBlemishes reads the position of noseDots, and
    // reset() draws faceBody and makes every DummyImg visible without a null check, so both must
    // exist by then. It does not touch the eye checkpoints, which can follow.
    faceBody = createSprite(this, "Spa_Face_With_Body_1.png", kWindowCentre, kFaceZ);
    faceLayer = Layer::create();
    addChild(faceLayer, kFaceLayerZ);
    makeFaceParts();
    openEye();
    makeBlemishes();
    makeBubbles();
    hand = createSprite(this, "Spa_Hand.png", kParked, kHandZ);
    hand->setVisible(false);
    makeCheckpoints(DummyImg, kFaceCheckpointAt);
    reset();
    makeCheckpoints(eyeCheckpoints, kEyeCheckpointAt);
}

void Spa_View::makeFaceParts() {
    // In the order they are made: among parts of equal z, later ones draw on top.
    static constexpr FacePart kHeadParts[] = {
        {&Spa_View::headTowel, "Spa_CharTowel.png", On::FaceLayer, {385, 731}, kTowelZ},
        {&Spa_View::eyes, "M_EyeLashUsed0.png", On::FaceLayer, {378, 643}, kEyesZ},
        {&Spa_View::dirt, "Spa_dirty_mask.png", On::FaceLayer, {379, 618}, kSkinZ},
        {&Spa_View::faceDots, "Spa_face_dot.png", On::FaceLayer, {379, 624}, kSkinZ},
        {&Spa_View::maskOverlay1, "Spa_mask_1_face_mask.png", On::SpaLayer, {379, 617}, kFaceZ},
        {&Spa_View::maskOverlay2, "Spa_mask_2_face_mask.png", On::SpaLayer, {379, 617}, kFaceZ},
        {&Spa_View::maskOverlay3, "Spa_mask_3_face_mask.png", On::SpaLayer, {379, 617}, kFaceZ},
        {&Spa_View::eyeCircles, "Spa_eye_blackag.png", On::FaceLayer, {381, 608}, kEyeCirclesZ},
        {&Spa_View::noseDots, "Spa_nose_dot.png", On::FaceLayer, {389, 619}, kSkinZ},
        {&Spa_View::leftEyeCucumber, "Spa_left_cucumber_on_face1.png", On::SpaLayer, {292, 637}, kEyeCucumberZ},
        {&Spa_View::rightEyeCucumber, "Spa_right_cucumber_on_face1.png", On::SpaLayer, {465, 643}, kEyeCucumberZ},
    };
    for (const FacePart& row : kHeadParts) {
        Node* parent = row.parent == On::FaceLayer ? static_cast<Node*>(faceLayer) : this;
        this->*row.part = createSprite(parent, row.picture, row.at, row.z);
    }
    // Both slices are on the eyes from the start, but fully transparent.
    for (Sprite* eyeCucumber : {leftEyeCucumber, rightEyeCucumber}) {
        eyeCucumber->setScale(kEyeCucumberScale);
        eyeCucumber->setOpacity(0);
    }
}

// The tags set here are the state of each hair and pimple (see HairTag and PimpleTag), not mere
// labels for lookup.
void Spa_View::makeBlemishes() {
    for (int i = 0; i < kBrowHairs; ++i) {
        browHair[idx(i)] = createSprite(faceLayer, getFormatedString("Spa_EyeBrow%d.png", i + 1), kBrowHairAt[i]);
        browHair[idx(i)]->setTag(kHairInPlace);
    }
    for (int j = 0; j < kPimples; ++j) {
        pimple[idx(j)] = createSprite(faceLayer, "Spa_pimple.png", kPimpleAt[j]);
        pimple[idx(j)]->setTag(kPimple);
        // The dot a pimple leaves grows in its place when the pimple is pressed out.
        pimpleDot[idx(j)] = createSprite(faceLayer, "Spa_pimple_dot1.png", kPimpleAt[j]);
        pimpleDot[idx(j)]->setScale(0);
    }
    for (int j = 0; j < kPimples; ++j) {
        // A child of the spa layer, unlike the pimple, so that z 6 lifts it above the whole face
        // layer at z 5. Sharing the pimple's coordinates works because faceLayer is left at its
        // default place and scale.
        pimpleMarker[idx(j)] = createSprite(this, "round-indication2.png", kPimpleAt[j], kMarkerZ);
        pimpleMarker[idx(j)]->setScale(kMarkerScale);
        // The pulse is started once and the marker then hidden, so showing it later takes no more
        // than setVisible(true).
        pimpleMarker[idx(j)]->run(repeatForever(markerPulse()));
        pimpleMarker[idx(j)]->setVisible(false);
    }
    noseMarker = createSprite(faceLayer, "round-indication2.png", noseDots->position());
    noseMarker->setScale(kMarkerScale);
    noseMarker->run(repeatForever(markerPulse()));
    noseMarker->setVisible(false);
}

void Spa_View::makeBubbles() {
    // The table counts from 0, the points from 1: point 1 takes entry 0, {286, 744}. Entry 0 of
    // bubblePoint is unused.
    for (int m = 1; m <= kBubblePoints; ++m) bubblePoint[idx(m)] = kBubblePointAt[m - 1];
    // Each soap has its own set of sixteen bubbles at the same sixteen points.
    for (int s = 1; s <= kSoapCount; ++s) {
        for (int m = 1; m <= kBubblePoints; ++m) {
            Sprite* b = createSprite(faceLayer, getFormatedString("MS_Bubble%d.png", s), bubblePoint[idx(m)], kBubbleZ);
            // Two separate draws, so growing and shrinking differ too: 0.6 s and 0.9 s make a
            // wobble of 1.5 s.
            float grow = wobbleHalf(), shrink = wobbleHalf();
            b->run(repeat(sequence(scaleTo(grow, kBubbleWobbleScale), scaleTo(shrink, 1.0f)), kEndless));
            b->setOpacity(0);
            bubble[idx(s)][idx(m)] = b;
        }
    }
}

// `table` must hold kCheckpoints entries, as the pointer carries no length. New checkpoints are
// visible and opaque, which means not yet covered: the masks tick one off by hiding it, the eye
// circles by setting its opacity to 0.
void Spa_View::makeCheckpoints(std::array<Sprite*, kCheckpoints>& checkpoints, const Vec2* table) {
    for (int i = 0; i < kCheckpoints; ++i) {
        checkpoints[idx(i)] = createSprite(this, "DummyBrush.png", kUnplaced, kCheckpointZ);
        checkpoints[idx(i)]->setScale(kCheckpointScale);
    }
    for (int i = 0; i < kCheckpoints; ++i) {
        if (i != kUnplacedCheckpoint) checkpoints[idx(i)]->setPosition(table[i]);
    }
}

// ---- the ways out ----

void Spa_View::onKeyReleased(KeyCode code, Event*) {
    // Back leaves at once, without the Menu button's half second of animation.
    if (code != KeyCode::Back) return;
    stopAllSounds();
    entry_.leave(Destination::Board);
}

void Spa_View::pickUpMenu(Touch*, Event*) {
    TapSound();
    ScaleInOutEffectOnce(menuButton);
    // Ends input for the half second before leaving, so a second tap or the back key cannot ask to
    // leave again.
    setInput(false);
    scheduleOnce(&Spa_View::LevelRedirect, kMenuLeavesAfter);
}

void Spa_View::LevelRedirect() {
    entry_.leave(Destination::Board);
}

void Spa_View::HideUI() {
    menuButton->setVisible(false);
}

void Spa_View::ShowUi() {
    menuButton->setVisible(true);
}

}  // namespace velmora
