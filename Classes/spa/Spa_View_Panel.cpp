// The tool panel: seven pages turned by two arrows, every tool with its home, the particle systems and hit boxes the
// treatments use, the page change that puts every tool back, and the end of the cucumber treatment.

#include <initializer_list>
#include <utility>
#include <vector>

#include "Classes/shell/Globals.h"
#include "Classes/shell/Kit.h"
#include "Classes/spa/Spa_View.h"
#include "engine/actions/Actions.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ParticleSystem.h"

namespace velmora {
using namespace spa;

namespace {

constexpr int kPanelZ = 7;
constexpr int kToolZ = 7;  // a tool's resting z on the panel; a held one rises to 10
constexpr int kSliceZ = 7;
constexpr int kShowerBoxZ = -70;
constexpr int kHitBoxZ = 20;
constexpr int kEffectZ = 100;
constexpr int kSpotSparkleZ = 1;
constexpr float kArrowGap = 470;
constexpr uint8_t kInert = 127;  // an arrow at the end of the range, the dimmed towel, the unready spot remover
constexpr uint8_t kActive = 255;
constexpr float kPopInSeconds = 0.5f;
constexpr float kArrowBounceSeconds = 0.2f;
constexpr float kArrowBounceScale = 0.8f;
constexpr float kPageSettleSeconds = 0.4f;
constexpr float kCucumberRestSeconds = 2.0f;
// Longer than the rest by 0.1 s, so that the slices have left her eyes before openEye runs.
constexpr float kCucumberPauseSeconds = 2.1f;
constexpr float kSliceReturnSeconds = 0.2f;
constexpr float kSpotRemoverTilt = -5;
constexpr Vec2 kSpotSparkleAt{50, 120};
constexpr float kSpotSparkleScale = 0.7f;
constexpr Vec2 kToolBurstAt{381, 531.97f};
constexpr Vec2 kTipBoxRest{1, 1};
constexpr float kTipBoxScale = 0.2f;
constexpr Vec2 kFaceBoxAt{378, 670};
constexpr float kFaceBoxScale = 0.6f;
// Far beyond any finger position. A sprite moved here keeps its size but cannot be hit, which
// matters for the hand: hits() does not ask whether a node is visible.
constexpr Vec2 kParked{100000, 100000};
constexpr Vec2 kLeftEyeAt{292, 637};
constexpr Vec2 kRightEyeAt{465, 643};

// The panel sits below the squeezed window's bottom edge in layer units; the squeeze brings it on screen.
constexpr double kPanelDrop = 2.85;
constexpr double kBottleDrop = 2.7;

// Turns a height measured on the panel into layer units. With I5_Height at 1000, panelY(193) is
// 193 - 2850 = -2657; a drop of 2.7 instead gives -2507, which is 150 higher.
float panelY(double y, double drop = kPanelDrop) {
    return static_cast<float>(y - drop * static_cast<double>(I5_Height));
}

// One row of the table in makeTools. The pointers to members let a single loop read a home out of
// the view and store the new sprite back into it.
struct ToolSlot {
    Sprite* Spa_View::*tool;
    const char* picture;
    Vec2 Spa_View::*home;  // null: placed by hand
    float scale;
    uint8_t opacity;
};

// The system is in the scene but emits nothing until reset() is called on it. Without the stop()
// an effect could play as soon as the panel is built.
ParticleSystem* stoppedParticles(Node* parent, const char* plist, int z) {
    ParticleSystem* particles = ParticleSystem::create(plist);
    parent->addChild(particles, z);
    particles->stop();
    return particles;
}

// Grows a tool from the scale it has now, so the pop shows only because putAway left it at 0. A
// tool left off the list stays at 0, out of the finger's reach.
void popIn(std::initializer_list<Node*> tools) {
    for (Node* tool : tools) tool->run(scaleTo(kPopInSeconds, 1.0f));
}

// Stopping the actions matters as much as the scale: a pop-in still running would grow the tool
// again on the next frame.
void putAway(Node* tool) {
    tool->stopAllActions();
    tool->setScale(0);
}

}  // namespace

void Spa_View::set_Panel() {
    panelLayer = Layer::create();
    addChild(panelLayer, kPanelZ);
    panelBackground = createSprite(panelLayer, "M_Bottompanel.png", {385, panelY(132)}, kPanelZ);

    nextArrow = MenuItemImage::create("common_next.png", "common_next.png", [this](Node* s) { NextControl(s); });
    prevArrow = MenuItemImage::create("common_prev.png", "common_prev.png", [this](Node* s) { PrevControl(s); });
    std::vector<MenuItemImage*> arrows;
    for (MenuItemImage* arrow : {prevArrow, nextArrow}) {
        if (arrow != nullptr) arrow->setCascadeOpacity(true);  // so that an inert arrow looks dimmed
    }
    if (prevArrow != nullptr) {
        prevArrow->setOpacity(kInert);
        arrows.push_back(prevArrow);
    }
    if (nextArrow != nullptr) arrows.push_back(nextArrow);
    arrowMenu = Menu::create(arrows);
    arrowMenu->setPosition(370, panelY(100));
    arrowMenu->alignItemsHorizontally(kArrowGap);
    panelLayer->addChild(arrowMenu, kPanelZ);
    setPanel_tools();
}

void Spa_View::setPanel_tools() {
    showerParticle = stoppedParticles(panelLayer, "shower_view1_particle.plist", 0);
    waterDrops();
    toolCompleteParticle = stoppedParticles(this, "ToolCompleteParticle.plist", kEffectZ);
    toolCompleteParticle->setPosition(kToolBurstAt);
    pimpleParticle = stoppedParticles(panelLayer, "New_pimple.plist", 0);
    shineParticle = stoppedParticles(panelLayer, "talkemsp.plist", 0);
    glowParticle = stoppedParticles(panelLayer, "Z_doorGlow.plist", 0);
    phaseCompleteParticle = stoppedParticles(panelLayer, "PhaseCompleteParticle.plist", 0);
    // Has to run before makeTools, which creates the tools at their homes; the other way round
    // they would start at positions not yet filled in.
    setHomePositions();
    makeTools();
}

// Fills the homes that tools start from and return to. The tables hold heights on the panel, and
// panelY is applied here once, so the code that places or flies a tool uses the results as they
// are.
void Spa_View::setHomePositions() {
    struct Home {
        Vec2 Spa_View::*member;
        double x, y;
    };
    static constexpr Home kHomes[] = {
        {&Spa_View::maskBottleHome1, 140, 243},   {&Spa_View::maskBottleHome2, 140, 243},
        {&Spa_View::maskBrushHome1, 176, 249},    {&Spa_View::maskBrushHome2, 176, 249},
        {&Spa_View::towelHome, 389, 193},         {&Spa_View::showerHome, 655, 307},
        {&Spa_View::pimpleRemoverHome, 192, 181}, {&Spa_View::spotRemoverHome, 524, 172},
        {&Spa_View::tweezerHome, 543, 184},       {&Spa_View::eyeCircleRemoverHome, 220, 177},
        {&Spa_View::glowBottleHome, 245, 140},    {&Spa_View::glowBrushHome, 245, 140},
        {&Spa_View::shinerBottleHome, 515, 210},  {&Spa_View::shinerBrushHome, 450, 210},
    };
    for (const Home& home : kHomes) this->*home.member = {static_cast<float>(home.x), panelY(home.y)};

    soapHome[1] = {60, panelY(263)};
    soapHome[2] = {200, panelY(263)};
    // This soap is still created, and it grows to full size with the soap page, so distance alone
    // hides it and keeps the finger off it.
    soapHome[3] = kParked;  // the third soap never shows

    struct PlateSpot {
        float plateX, leftX, leftY, rightX, rightY;
    };
    static constexpr PlateSpot kPlateSpots[kPlates] = {
        {147, 125, 298, 170, 298}, {387, 367, 295, 410, 294}, {629, 606, 301, 655, 301}};
    // Plates count from 1 while the table counts from 0: plate 2 reads kPlateSpots[1] and gets
    // plate x 387, left slice x 367 and right slice x 410.
    for (int k = 1; k <= kPlates; ++k) {
        const PlateSpot& spot = kPlateSpots[k - 1];
        plateHome[idx(k)] = {spot.plateX, panelY(239)};
        leftSliceHome[idx(k)] = {spot.leftX, panelY(spot.leftY)};
        rightSliceHome[idx(k)] = {spot.rightX, panelY(spot.rightY)};
    }
}

void Spa_View::makeTools() {
    // Page 0 is what the spa shows at entry: its tools start whole, every other tool at scale 0.
    for (int k = 1; k <= kSoapCount; ++k)
        soap[idx(k)] = createSprite(panelLayer, getFormatedString("Spa_PanelTool%d.png", k), soapHome[idx(k)], kToolZ);

    // The tools on the panel, in the order they are made. The glow tools belong to no page.
    static constexpr ToolSlot kTools[] = {
        {&Spa_View::maskBottle, "Spa_mask_1_bottle.png", &Spa_View::maskBottleHome1, 0, kActive},
        {&Spa_View::maskBrush, "Spa_mask_1_brush.png", &Spa_View::maskBrushHome1, 0, kActive},
        {&Spa_View::towel, "Spa_towel.png", &Spa_View::towelHome, 1, kInert},
        {&Spa_View::shower, "Spa_shower.png", &Spa_View::showerHome, 1, kActive},
        {&Spa_View::eyeCircleRemover, "Spa_EyblackRemoverPanel.png", &Spa_View::eyeCircleRemoverHome, 0, kActive},
        {&Spa_View::pimpleRemover, "Spa_pimple_remover.png", &Spa_View::pimpleRemoverHome, 0, kActive},
        {&Spa_View::pimpleBottle, "Spa_PimpleRemoverBottle.png", nullptr, 0, kActive},
        {&Spa_View::spotRemover, "Spa_pimple_dot_remover.png", &Spa_View::spotRemoverHome, 0, kInert},
        {&Spa_View::tweezer, "Spa_tweezer.png", &Spa_View::tweezerHome, 0, kActive},
        {&Spa_View::shinerBottle, "Spa_shinner_bottle.png", &Spa_View::shinerBottleHome, 0, kActive},
        {&Spa_View::shinerBrush, "Spa_shinner_brush.png", &Spa_View::shinerBrushHome, 0, kActive},
        {&Spa_View::glowBottle, "Spa_glow_bottle.png", &Spa_View::glowBottleHome, 0, kActive},
        {&Spa_View::glowBrush, "Spa_glow_brush.png", &Spa_View::glowBrushHome, 0, kActive},
    };
    for (const ToolSlot& slot : kTools) {
        Vec2 at = slot.home != nullptr ? this->*slot.home : Vec2{};
        Sprite* tool = createSprite(panelLayer, slot.picture, at, kToolZ);
        tool->setScale(slot.scale);
        tool->setOpacity(slot.opacity);
        this->*slot.tool = tool;
    }
    // The pimple bottle is decoration: it stands a little higher than the tools.
    pimpleBottle->setPosition(526, panelY(281, kBottleDrop));
    // The spot remover waits for the first pimple, tilted, with its sparkle at its tip.
    spotRemover->setRotation(kSpotRemoverTilt);
    // As a child of the spot remover the sparkle is carried, tilted and scaled with it, so scale 0
    // hides both. Its position is therefore in the sprite's own units, not the layer's.
    spotParticle = stoppedParticles(spotRemover, "spa_pimple_particle.plist", kSpotSparkleZ);
    spotParticle->setPosition(kSpotSparkleAt);
    spotParticle->setScale(kSpotSparkleScale);
    // The water's hit box, behind everything.
    showerBox = createSprite(this, "MS_Bubble2.png", showerHome, kShowerBoxZ);
    showerBox->setVisible(false);
    makePlates();

    // The held tool's tip and the face, as hit boxes nobody sees.
    tipBox = createSprite(this, "pimplyeDumy.png", kTipBoxRest, kHitBoxZ);
    // Only a starting size: the pick-ups of the two removers set 0.2 again and the tweezer sets
    // 0.8.
    tipBox->setScale(kTipBoxScale);
    tipBox->setVisible(false);
    faceBox = createSprite(this, "DummyFace.png", kFaceBoxAt, kHitBoxZ);
    faceBox->setScale(kFaceBoxScale);
    faceBox->setVisible(false);
}

// Plates and slices are children of the spa layer, not of panelLayer, so a held slice's z competes
// with whole layers and effects. They start at scale 0 because the spa opens on another page;
// popInPageTools grows them.
void Spa_View::makePlates() {
    for (int k = 1; k <= kPlates; ++k) {
        cucumberPlate[idx(k)] = createSprite(this, "Spa_cucumber_pleat.png", plateHome[idx(k)], kSliceZ);
        leftSlice[idx(k)] = createSprite(this, getFormatedString("Spa_cucumber_on_pleat_Left%d.png", k),
                                         leftSliceHome[idx(k)], kSliceZ);
        rightSlice[idx(k)] = createSprite(this, getFormatedString("Spa_cucumber_on_pleat_Right%d.png", k),
                                          rightSliceHome[idx(k)], kSliceZ);
        for (Sprite* piece : {cucumberPlate[idx(k)], leftSlice[idx(k)], rightSlice[idx(k)]}) piece->setScale(0);
    }
}

// ---- turning the pages ----

void Spa_View::NextControl(Node*) {
    unschedule(&Spa_View::HideBubble);
    if (counter >= kFirstPage && counter < kLastPage) {
        nextArrow->run(sequence(scaleTo(kArrowBounceSeconds, kArrowBounceScale), scaleTo(kArrowBounceSeconds, 1.0f)));
        maskPage = counter;  // the next mask picked on the new page starts afresh
        counter += 1;
        ControlPanel();
    }
    // Tested after counter has moved, so that the step onto the last page dims this arrow at once.
    if (counter == kLastPage) {
        nextArrow->setOpacity(kInert);
    } else {
        nextArrow->setOpacity(kActive);
        if (prevArrow != nullptr) prevArrow->setOpacity(kActive);
    }
}

void Spa_View::PrevControl(Node*) {
    unschedule(&Spa_View::HideBubble);
    if (counter > kFirstPage && counter <= kLastPage) {
        prevArrow->run(sequence(scaleTo(kArrowBounceSeconds, kArrowBounceScale), scaleTo(kArrowBounceSeconds, 1.0f)));
        // Holds the page being left. Going from page 3 back to page 2 stores 3, which differs from
        // the new counter, so restartMask begins the next mask from nothing.
        maskPage = counter;
        counter -= 1;
        ControlPanel();
    }
    if (counter == kFirstPage) {
        prevArrow->setOpacity(kInert);
    } else {
        prevArrow->setOpacity(kActive);
        if (nextArrow != nullptr) nextArrow->setOpacity(kActive);
    }
}

// Runs once counter holds the new page. Input goes off, everything is put away, the new tools
// grow, and TouchEnable turns input on after 0.4 s. Growing takes 0.5 s, so an early touch can
// meet a tool just short of full size; a soap refuses it while its action runs.
void Spa_View::ControlPanel() {
    currentTool = kNoTool;
    openEye();
    TapSound();
    PanelRendomSound();
    setInput(false);
    Hide_Water_Drops();
    // Must come before popInPageTools: it stops the tools' actions and sets their scale to 0,
    // which would cancel pop-ins already started.
    setPosition();
    // With a soap still chosen, releaseHeldTool would take its soap branch on the new page and
    // leave a released remover or tweezer hanging where the finger left it.
    chosenSoap = 0;
    hand->stopAllActions();
    hand->setPosition(kParked);
    hand->setVisible(false);
    popInPageTools();
    scheduleOnce(&Spa_View::TouchEnable, kPageSettleSeconds);
}

void Spa_View::popInPageTools() {
    // One bottle sprite and one brush sprite serve all three masks, so position and picture are
    // set on every visit before they grow.
    auto showMask = [this](Vec2 bottleHome, const char* bottle, Vec2 brushHome, const char* brush) {
        maskBottle->setPosition(bottleHome);
        maskBottle->setImage(bottle);
        maskBrush->setPosition(brushHome);
        maskBrush->setImage(brush);
    };
    switch (counter) {
        case kSoapPage:
            popIn({soap[1], soap[2], soap[3], towel, shower});
            break;
        case kMask1Page:
            showMask(maskBottleHome1, "Spa_mask_1_bottle.png", maskBrushHome1, "Spa_mask_1_brush.png");
            popIn({maskBottle, maskBrush, towel, shower});
            clearMaskOverlays();
            break;
        case kPimplePage:
            // Growing changes no opacity: a spot remover that is not ready yet comes back at 127,
            // and spotRemoverUnderFinger goes on refusing it.
            popIn({pimpleRemover, pimpleBottle, spotRemover});
            break;
        case kMask2Page:
            showMask(maskBottleHome2, "Spa_mask_2_tube.png", maskBrushHome2, "Spa_mask_2_tube_brush.png");
            popIn({maskBottle, maskBrush, towel, shower});
            clearMaskOverlays();
            break;
        case kCucumberPage:
            for (int k = 1; k <= kPlates; ++k) popIn({cucumberPlate[idx(k)], leftSlice[idx(k)], rightSlice[idx(k)]});
            clearMaskOverlays();
            break;
        case kBrowPage:
            popIn({tweezer, eyeCircleRemover});
            break;
        case kMask3Page:
            // Mask 3 is rubbed in by hand: the tube shows, its brush stays away.
            showMask(maskBottleHome2, "Spa_mask_2_tube.png", maskBrushHome2, "Spa_mask_2_tube_brush.png");
            popIn({maskBottle, shinerBrush, shinerBottle});
            clearMaskOverlays();
            break;
        default:
            break;
    }
}

// No half-applied mask survives a visit to another page.
void Spa_View::clearMaskOverlays() {
    // Opacity 0 does more than hide: restartMask takes any value but 255 as a mask to begin again,
    // with move back at 0.
    for (Sprite* overlay : {maskOverlay1, maskOverlay2, maskOverlay3}) overlay->setOpacity(0);
    clearCanvas(faceCanvas);
}

// Brings tools, bubbles and cucumbers to a neutral state whichever page was left. The tools end at
// scale 0, so popInPageTools has to follow for any of them to show.
void Spa_View::setPosition() {
    towel->setTag(kNoTowelPrompt);
    showerPickFlag = kShowerNotYetPicked;
    showerMode = kShowerCountsMoves;
    move = 0;
    moveCountdown = kCountdownAtPageEntry;
    putAway(pimpleBottle);
    putAway(eyeCircleRemover);
    for (int s = 1; s <= kSoapCount; ++s) {
        for (int m = 1; m <= kBubblePoints; ++m) bubble[idx(s)][idx(m)]->setOpacity(0);
    }
    for (Sprite* tool : {maskBottle, maskBrush, towel, shower, pimpleRemover, tweezer, shinerBottle, shinerBrush,
                         glowBottle, glowBrush})
        putAway(tool);
    for (int k = 1; k <= kPlates; ++k) {
        for (Sprite* piece : {cucumberPlate[idx(k)], leftSlice[idx(k)], rightSlice[idx(k)]}) putAway(piece);
        // A used slice is at opacity 0. Back at 255 it can be picked up again, since
        // onTouchesBegan accepts no other value.
        leftSlice[idx(k)]->setOpacity(255);
        rightSlice[idx(k)]->setOpacity(255);
    }
    // The stop keeps a delayed fadeOut from CheckCucumberDone from wiping a slice laid on later.
    // Opacity 0 then marks both eyes as free.
    for (Sprite* eyeCucumber : {leftEyeCucumber, rightEyeCucumber}) {
        eyeCucumber->stopAllActions();
        eyeCucumber->setOpacity(0);
    }
    leftEyeCucumber->setPosition(kLeftEyeAt);
    rightEyeCucumber->setPosition(kRightEyeAt);
    putAway(spotRemover);

    // Set after putAway has stopped any flight home, because a moveTo still running would
    // overwrite these positions. The mask bottle and brush are not placed here; popInPageTools
    // does that with their pictures.
    towel->setPosition(towelHome);
    shower->setPosition(showerHome);
    // A page turned while the shower still flies home cuts its change back to the resting picture; without it the
    // carried shower's tall box would lie over her face on the next page that shows it.
    shower->setImage("Spa_shower.png");
    pimpleRemover->setPosition(pimpleRemoverHome);
    tweezer->setPosition(tweezerHome);
    shinerBrush->setPosition(shinerBrushHome);
    glowBrush->setPosition(glowBrushHome);
    spotRemover->setPosition(spotRemoverHome);
    for (int k = 1; k <= kSoapCount; ++k) putAway(soap[idx(k)]);
    for (int k = 1; k <= kPlates; ++k) {
        leftSlice[idx(k)]->setPosition(leftSliceHome[idx(k)]);
        leftSlice[idx(k)]->setRotation(0);
        rightSlice[idx(k)]->setPosition(rightSliceHome[idx(k)]);
        rightSlice[idx(k)]->setRotation(0);
    }
}

// ---- the cucumbers ----

void Spa_View::CheckCucumberDone() {
    ShowUi();
    if (leftEyeCucumber->opacity() != 255 || rightEyeCucumber->opacity() != 255) return;  // one eye still open
    // The treatment and its bursts count once. Later rounds skip this block but still get the rest
    // and the return below.
    if (!firsttime[kCucumbersCounted]) {
        firsttime[kCucumbersCounted] = true;
        countTreatment();
        burstOn(1, leftEyeCucumber->position(), kCucumberPauseSeconds);
        burstOn(2, rightEyeCucumber->position(), kCucumberPauseSeconds);
    }
    // She rests a moment with the slices on, then they go back onto their plates.
    setInput(false);
    // Counted from this call: at 2.0 s the slices leave her eyes, at 2.1 s the eyes open and input
    // returns, and at 2.2 s the plate slices have landed.
    scheduleOnce(&Spa_View::TouchEnable, kCucumberPauseSeconds);
    scheduleOnce(&Spa_View::openEye, kCucumberPauseSeconds);
    for (Sprite* eyeCucumber : {leftEyeCucumber, rightEyeCucumber})
        eyeCucumber->run(sequence(delay(kCucumberRestSeconds), fadeOut(0)));
    // The finger may still be down. With both at 0 its release finds no held slice, so
    // releaseSlice cannot stop the return actions that putSlicesBack starts next.
    heldLeftSlice = 0;
    heldRightSlice = 0;
    putSlicesBack();
}

// Opacity 0 tells a used slice from one still on its plate, which is left alone. A used one waits
// 2 s unseen, appears at once through fadeIn(0), and slides home in 0.2 s.
void Spa_View::putSlicesBack() {
    for (int k = 1; k <= kPlates; ++k) {
        for (auto [slice, home] : {std::pair{leftSlice[idx(k)], leftSliceHome[idx(k)]},
                                   std::pair{rightSlice[idx(k)], rightSliceHome[idx(k)]}}) {
            if (slice->opacity() == 0)
                slice->run(sequence(delay(kCucumberRestSeconds), fadeIn(0), moveTo(kSliceReturnSeconds, home)));
        }
    }
}

}  // namespace velmora
