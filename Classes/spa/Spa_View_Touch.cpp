// The spa's one finger: what a touch-down picks up, how the held tool follows the finger and works, and how a
// release sends it home. Most releases switch input off for half a second so that a tool settles before the next.

#include <iterator>

#include "Classes/shell/Globals.h"
#include "Classes/shell/Kit.h"
#include "Classes/shell/TimedActions.h"
#include "Classes/spa/Spa_View.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ParticleSystem.h"

namespace velmora {
using namespace spa;

namespace {

constexpr Vec2 kToolBurstAt{381, 531.97f};
constexpr int kHeldZ = 10;
constexpr int kRestingZ = 7;
// Between resting and held, so that the stream passes over the resting tools but under the shower
// or shiner brush being carried.
constexpr int kWaterZ = 9;
// Slices hang on the spa layer itself, where the completion burst stands at z 100, so a held one
// needs far more than the 10 that is enough inside the panel.
constexpr int kHeldSliceZ = 300;
constexpr float kReleaseSettleSeconds = 0.5f;
constexpr float kQuickHome = 0.2f;
constexpr float kSlowHome = 0.5f;
constexpr uint8_t kTowelAfterSoap = 150;  // dimmed, and so not yet usable, while the soap is out
constexpr Vec2 kHandOnFace{336, 532};
constexpr Vec2 kHandWithMask3{367.03f, 352.26f};
constexpr float kEraserTurn = 45;
constexpr float kTipBoxSmall = 0.2f;    // the removers' tips
constexpr float kTipBoxTweezer = 0.8f;  // the tweezer grips a wider patch
constexpr Vec2 kRemoverTipRest{384, 95};
constexpr Vec2 kTweezerTipRest{577, 107};
constexpr float kShineX = 549.73f, kShineY = 131.62f;
constexpr float kSpotRemoverTilt = -5;

// Where the carried pictures hang from the finger, so that each tool's drawn tip lands where its effect does.
constexpr Vec2 kBrushOffset{-30, 100};
constexpr Vec2 kMaskHandOffset{0, 30};
constexpr Vec2 kCarriedOffset{0, 100};
// The shower's picture hangs far below the finger and its water starts above it. A finger at (300,
// 600) puts the picture at (150, 100), the water at (270, 840) and the water's hit box at (270,
// 760).
constexpr Vec2 kShowerOffset{-150, -500};
constexpr Vec2 kWaterOffset{-30, 240};
constexpr Vec2 kWaterBoxOffset{-30, 160};
constexpr Vec2 kPimpleTipOffset{40, 185};
constexpr Vec2 kSpotTipOffset{35, 170};
constexpr Vec2 kTweezerTipOffset{-60, 165};

// The prompt timers: while one runs its cool-down, its prompt stays silent.
enum PromptTimer : int {
    // The values index promptTimer, so two prompts given the same number would share one cool-down
    // and silence each other.
    kMask1Prompt = 1,
    kMask2Prompt = 2,
    kMask3Prompt = 3,
    kPimplePrompt = 4,
    kSpotPrompt = 5,
    kTweezerPrompt = 6,
    kSoapPrompt = 9,
    kShowerPrompt = 12,
};

constexpr const char* kShowerPrompts[] = {"shower time.mp3", "shower it well.mp3", "wash the face by usig shower.mp3"};
// One more than the number of files above. If a file is added, this has to grow with it, or the
// silent outcome is lost.
constexpr uint32_t kShowerPromptChoices = 4;  // the fourth says nothing

}  // namespace

Vec2 Spa_View::locationInLayer(const Touch* touch) const {
    return toNodeSpace(touch->location());
}

// Tools and face parts live on layers at the spa layer's origin without scale, so their boxes and the finger
// compare directly. A tool of another page is at scale 0, and a box without area holds no point.
bool Spa_View::hits(const Node* node) const {
    // Reads touchPoint, so that has to be set first. Neither visibility nor opacity counts here:
    // callers that care about opacity test it themselves, and hidden things are parked or scaled
    // to 0.
    return node != nullptr && node->boundingBox().contains(touchPoint);
}

void Spa_View::TouchEnable() {
    setInput(true);
}

// ---- touch-down ----

bool Spa_View::onTouchesBegan(Touch* touch, Event* event) {
    touchPoint = locationInLayer(touch);
    eraserLastPoint = touchPoint;
    toolCompleteParticle->setPosition(kToolBurstAt);

    // One loop serves soaps and plates, which works only while kSoapCount is at least kPlates; the
    // p <= kPlates tests keep the slice arrays in range. It does not stop at a hit, and the tool
    // search below runs in any case.
    for (int p = 1; p <= kSoapCount; ++p) {
        // A soap still growing in, or still showing the effect of its last pick-up, has a running
        // action and cannot be chosen.
        if (hits(soap[idx(p)]) && soap[idx(p)]->runningActionCount() == 0)
            pickUpSoap(p);
        else if (p <= kPlates && hits(leftSlice[idx(p)]) && leftSlice[idx(p)]->opacity() == 255)
            pickUpSlice(p, true);
        else if (p <= kPlates && hits(rightSlice[idx(p)]) && rightSlice[idx(p)]->opacity() == 255)
            pickUpSlice(p, false);
    }

    struct PickUp {
        bool (Spa_View::*under)() const;
        void (Spa_View::*pick)(Touch*, Event*);
    };
    // The first tool under the finger is taken, in this order.
    static constexpr PickUp kPickUps[] = {
        {&Spa_View::maskUnderFinger, &Spa_View::pickUpMask},
        {&Spa_View::menuUnderFinger, &Spa_View::pickUpMenu},
        {&Spa_View::eyeCircleRemoverUnderFinger, &Spa_View::pickUpEyeCircleRemover},
        {&Spa_View::showerUnderFinger, &Spa_View::pickUpShower},
        {&Spa_View::towelUnderFinger, &Spa_View::pickUpTowel},
        {&Spa_View::pimpleRemoverUnderFinger, &Spa_View::pickUpPimpleRemover},
        {&Spa_View::spotRemoverUnderFinger, &Spa_View::pickUpSpotRemover},
        {&Spa_View::tweezerUnderFinger, &Spa_View::pickUpTweezer},
        {&Spa_View::shinerUnderFinger, &Spa_View::pickUpShiner},
    };
    bool picked = false;
    for (const PickUp& pickUp : kPickUps) {
        if ((this->*pickUp.under)()) {
            (this->*pickUp.pick)(touch, event);
            picked = true;
            break;
        }
    }
    // Also the normal outcome for a soap or a slice: those are remembered in chosenSoap,
    // heldLeftSlice and heldRightSlice, not in currentTool.
    if (!picked) currentTool = kNoTool;
    lastTool = currentTool;
    return true;
}

bool Spa_View::maskUnderFinger() const {
    // The hand counts as a mask tool on the third mask's page only. On the soap page it lies on
    // the face and belongs to the chosen soap.
    return hits(maskBottle) || hits(maskBrush) || (hits(hand) && counter == kMask3Page);
}
bool Spa_View::menuUnderFinger() const {
    return hits(menuButton);
}
bool Spa_View::eyeCircleRemoverUnderFinger() const {
    return hits(eyeCircleRemover) && counter == kBrowPage;
}
bool Spa_View::showerUnderFinger() const {
    return hits(shower);
}
bool Spa_View::towelUnderFinger() const {
    // Full opacity is the sign of a usable towel. At 127, its value at entry, or 150, after a soap
    // is picked, the touch passes on to the tools tested next.
    return hits(towel) && towel->opacity() == 255;
}
bool Spa_View::pimpleRemoverUnderFinger() const {
    return hits(pimpleRemover);
}
bool Spa_View::spotRemoverUnderFinger() const {
    return hits(spotRemover) && spotRemover->opacity() == 255;
}
bool Spa_View::tweezerUnderFinger() const {
    return hits(tweezer);
}
bool Spa_View::shinerUnderFinger() const {
    return hits(shinerBrush) || hits(shinerBottle);
}

// A spoken prompt waits out its timer's cool-down and cuts the voice before it.
bool Spa_View::speakPrompt(int timer, const char* file) {
    // The sprite serves as a clock: its delay action runs as long as the cool-down lasts, so a
    // running action means the prompt was spoken too recently. The cool-down counts from the start
    // of the voice, not its end.
    Sprite* coolDown = promptTimer[idx(timer)];
    if (coolDown->runningActionCount() != 0) return false;
    stopSound(voiceId);
    coolDown->run(delay(promptCoolDownSeconds()));
    voiceId = playSound(file);
    return true;
}

void Spa_View::pickUpSoap(int p) {
    towel->setOpacity(kTowelAfterSoap);
    TapSound();
    speakPrompt(kSoapPrompt, "use the soap.mp3");
    // Stopping an effect halfway can leave a soap at an odd size, so all of them go back to scale
    // 1 before the chosen one starts its own.
    for (int k = 1; k <= kSoapCount; ++k) {
        soap[idx(k)]->stopAllActions();
        soap[idx(k)]->setScale(1, 1);
    }
    ScaleInOutEffect(soap[idx(p)]);
    chosenSoap = p;
    hand->stopAllActions();
    hand->setVisible(true);
    hand->setPosition(kHandOnFace);
}

void Spa_View::pickUpSlice(int p, bool left) {
    TapSound();
    (left ? heldLeftSlice : heldRightSlice) = p;
    // Whichever eye it lands on, it shows this plate's slice.
    if (leftEyeCucumber->opacity() == 0)
        leftEyeCucumber->setImage(getFormatedString("Spa_left_cucumber_on_face%d.png", p));
    // Both eyes are prepared because it is not yet known where the slice will land, but a covered
    // eye keeps its picture. With plate 1's slice on the left eye, picking from plate 2 changes
    // only the right one.
    if (rightEyeCucumber->opacity() == 0)
        rightEyeCucumber->setImage(getFormatedString("Spa_right_cucumber_on_face%d.png", p));
}

// Bottle, brush and hand all lead here, and counter decides which mask is meant. The closing
// onTouchesMoved puts the brush or hand under the finger at once; it needs currentTool, which is
// why the switch comes first.
void Spa_View::pickUpMask(Touch* touch, Event* event) {
    closeEye();
    Hide_Water_Drops();
    rubBusy = 0;
    TapSound();
    maskBrush->setZ(kHeldZ);
    switch (counter) {
        case kMask1Page:
            maskBrush->setImage("Spa_mask_1_brush_use.png");
            currentTool = kMaskBrush;
            restartMask(maskOverlay1);
            if (!firsttime[kWash1Counted]) speakPrompt(kMask1Prompt, "apply the cream.mp3");
            break;
        case kMask2Page:
            maskBrush->setImage("Spa_mask_2_tube_brush_use.png");
            currentTool = kMaskTube;
            restartMask(maskOverlay2);
            if (!firsttime[kWash2Counted]) speakPrompt(kMask2Prompt, "apply the cream.mp3");
            break;
        case kMask3Page:
            hand->setVisible(true);
            hand->setPosition(kHandWithMask3);
            maskBrush->setImage("Spa_mask_2_tube_brush_use.png");
            currentTool = kMaskHand;
            restartMask(maskOverlay3);
            if (!firsttime[kWash2Counted]) speakPrompt(kMask3Prompt, "apply the cream.mp3");
            break;
        default:
            break;
    }
    onTouchesMoved(touch, event);
}

// A mask starts afresh when its overlay was wiped or it was begun on another visit of a page.
bool Spa_View::restartMask(Sprite* overlay) {
    // Lifting the finger and picking the brush up again on the same page finds opacity 255 and an
    // equal maskPage, so strokes and move are kept. After a page turn maskPage holds the page that
    // was left, and after a wipe the opacity is 0; either one starts the mask over.
    if (overlay->opacity() == 255 && maskPage == counter) return false;
    maskPage = counter;
    move = 0;
    overlay->setOpacity(255);
    reset();
    return true;
}

void Spa_View::pickUpEyeCircleRemover(Touch*, Event*) {
    TapSound();
    eraserArmed = 1;
    // This tool is tracked by eraserArmed alone. A mask tool left in currentTool from an earlier
    // touch would win in onTouchesMoved, which asks holdsMask first.
    currentTool = kNoTool;
    eyeCircleRemover->setImage("Spa_Eyeblackon move.png");
    eyeCircleRemover->setRotation(kEraserTurn);
}

void Spa_View::pickUpShower(Touch* touch, Event* event) {
    hand->setVisible(false);
    // Picking up the shower ends the soaping. With a soap still chosen, releaseHeldTool would take
    // the soap branch before the shower's, and the shower would not fly home.
    chosenSoap = 0;
    closeEye();
    moveCountdown = kWaterMovesBeforeDrops;
    // Undoes the scale 0 that releaseShower and releaseMask leave behind; without it the water
    // would run unseen.
    showerParticle->setScale(1);
    showerParticle->setVisible(true);
    showerParticle->reset();
    showerParticle->setZ(kWaterZ);
    shower->setImage("Spa_moving_shower.png");
    shower->setZ(kHeldZ);
    TapSound();
    currentTool = kShower;
    loopSoundId = playSound("Shower.mp3", true);
    // Done by hand instead of through speakPrompt, because the silent choice must start the
    // cool-down too. A random 10 gives 10 % 4 = 2 and plays the third file; 11 gives 3 and plays
    // nothing.
    Sprite* coolDown = promptTimer[kShowerPrompt];
    if (coolDown->runningActionCount() == 0) {
        stopSound(voiceId);
        coolDown->run(delay(promptCoolDownSeconds()));
        uint32_t choice = random32() % kShowerPromptChoices;
        if (choice < std::size(kShowerPrompts)) voiceId = playSound(kShowerPrompts[choice]);
    }
    // While the face is still at its dirtiest the water speaks for itself.
    bool stillDirty =
        (counter == kSoapPage && dirt->opacity() == 255) || (counter == kMask1Page && faceDots->opacity() == 255);
    // setPosition resets showerPickFlag on every page turn, so the first pick-up on a page passes
    // whatever RandomSound returns; later ones depend on it.
    if (stillDirty && (RandomSound() == kPromptMaySpeak || showerPickFlag == kShowerNotYetPicked)) {
        stopSound(voiceId);
        showerPickFlag = kShowerPicked;
    }
    onTouchesMoved(touch, event);
}

void Spa_View::pickUpTowel(Touch*, Event*) {
    closeEye();
    rubBusy = 0;
    stopSound(voiceId);
    TapSound();
    currentTool = kTowel;
    if (RandomSound() == kPromptMaySpeak && towel->tag() != kTowelPromptSpoken) RendomTowelSound();
    towel->setImage("Spa_moving_towel.png");
    towel->setZ(kHeldZ);
}

void Spa_View::pickUpPimpleRemover(Touch* touch, Event* event) {
    currentTool = kPimpleRemover;
    if (!firsttime[kPimplesCounted]) {
        // One set of markers serves both removers: this one lights those whose tag is kPimple, the
        // spot remover those tagged kSpot. Pimples count from 0, unlike soaps and plates.
        for (int i = 0; i < kPimples; ++i) {
            if (pimple[idx(i)]->tag() == kPimple) pimpleMarker[idx(i)]->setVisible(true);
        }
        // The timer is asked here because speakPrompt starts it. Everything is silenced only when
        // the prompt will really be heard, and TapSound comes afterwards so that it is not cut off
        // too.
        if (promptTimer[kPimplePrompt]->runningActionCount() == 0) stopAllSounds();
        speakPrompt(kPimplePrompt, "remove all the pimples.mp3");
    }
    TapSound();
    tipBox->setScale(kTipBoxSmall);
    pimpleRemover->setImage("Spa_moving_pimple_remover.png");
    pimpleRemover->setZ(kHeldZ);
    onTouchesMoved(touch, event);
}

void Spa_View::pickUpSpotRemover(Touch* touch, Event* event) {
    spotParticle->reset();
    currentTool = kSpotRemover;
    if (!firsttime[kSpotsCounted]) {
        for (int i = 0; i < kPimples; ++i) {
            if (pimple[idx(i)]->tag() == kSpot) pimpleMarker[idx(i)]->setVisible(true);
        }
        if (promptTimer[kSpotPrompt]->runningActionCount() == 0) stopAllSounds();
        speakPrompt(kSpotPrompt, "use the cotton buds to remove the spots.mp3");
    }
    TapSound();
    tipBox->setScale(kTipBoxSmall);
    spotRemover->setRotation(0);
    spotRemover->setImage("Spa_moving_pimple_dot_remover.png");
    spotRemover->setZ(kHeldZ);
    onTouchesMoved(touch, event);
}

void Spa_View::pickUpTweezer(Touch* touch, Event* event) {
    currentTool = kTweezer;
    TapSound();
    if (!firsttime[kHairsCounted]) speakPrompt(kTweezerPrompt, "4 SHAPE UP THE EYE BROWS.mp3");
    tipBox->setScale(kTipBoxTweezer);
    tweezer->setImage("Spa_tweezer_animation_2.png");
    tweezer->setZ(kHeldZ);
    onTouchesMoved(touch, event);
}

void Spa_View::pickUpShiner(Touch* touch, Event* event) {
    hand->setVisible(false);
    closeEye();
    TapSound();
    currentTool = kShinerBrush;
    if (!firsttime[kShineCounted] && RandomSound() == kPromptMaySpeak) {
        stopSound(voiceId);
        playSound("feeling much better.mp3");
    }
    // Kept under its own id: onTouchesEnded stops only loopSoundId, so releaseShiner has to end
    // this loop.
    shinerSoundId = playSound("Shiner bottle.mp3", true);
    shineParticle->setPosition(kShineX, kShineY - 2.85f * static_cast<float>(I5_Height));
    shineParticle->reset();
    shinerBrush->setZ(kHeldZ);
    shineParticle->setZ(kWaterZ);
    shinerBrush->setImage("Spa_shinner_brush_use.png");
    // The shower uses the same counter, so each of the two loads its own starting value when
    // picked up.
    moveCountdown = kShineMoves;
    onTouchesMoved(touch, event);
}

// ---- drag ----

// The held tool follows the finger and does its work; a chosen soap rubs wherever the finger goes.
void Spa_View::onTouchesMoved(Touch* touch, Event* event) {
    touchPoint = locationInLayer(touch);
    // One branch runs per move, and the order settles which when several states are set. Each drag
    // method places the tool first and then calls its step, so the work is done at the new
    // position.
    if (holdsMask())
        dragMask(touch, event);
    else if (eraserArmed == 1)
        dragEyeCircleRemover();
    else if (currentTool == kShower)
        dragShower();
    else if (currentTool == kTowel)
        dragTowel(touch, event);
    else if (heldLeftSlice != 0)
        dragSlice(heldLeftSlice, true);
    else if (heldRightSlice != 0)
        dragSlice(heldRightSlice, false);
    else if (currentTool == kPimpleRemover)
        dragPimpleRemover(touch, event);
    else if (currentTool == kSpotRemover)
        dragSpotRemover(touch, event);
    else if (currentTool == kTweezer)
        dragTweezer(touch, event);
    else if (currentTool == kShinerBrush)
        dragShiner(touch, event);
    else
        currentTool = kNoTool;
    // Asked after the tool has worked, so a step that arms the completion sees it carried out in
    // the same move.
    if (firsttime[kCompletionArmed]) completePhase();
    // Stands outside the chain because a soap leaves currentTool at kNoTool. The hand must be
    // visible as well, and the shower's pick-up hides it.
    if (chosenSoap != 0 && hand->visible()) rubWithHand();
}

bool Spa_View::holdsMask() const {
    return currentTool == kMaskBrush || currentTool == kMaskTube || currentTool == kMaskHand;
}

void Spa_View::dragMask(Touch* touch, Event* event) {
    setSmoothRender(touch, event);
    HideUI();
    if (currentTool == kMaskHand) {
        hand->setVisible(true);
        hand->setPosition(touchPoint + kMaskHandOffset);
    } else {
        maskBrush->setPosition(touchPoint + kBrushOffset);
    }
    maskStep(touch, event);
}

void Spa_View::dragEyeCircleRemover() {
    HideUI();
    eyeCircleRemover->setPosition(touchPoint + kCarriedOffset);
    eyeCircleStep();
}

void Spa_View::dragShower() {
    shower->setPosition(touchPoint + kShowerOffset);
    showerParticle->setPosition(touchPoint + kWaterOffset);
    showerBox->setPosition(touchPoint + kWaterBoxOffset);
    HideUI();
    showerStep();
}

void Spa_View::dragTowel(Touch* touch, Event* event) {
    towelRubSound();
    towel->setPosition(touchPoint + kCarriedOffset);
    HideUI();
    dryingStep(touch, event);
}

void Spa_View::dragSlice(int p, bool left) {
    Sprite* slice = left ? leftSlice[idx(p)] : rightSlice[idx(p)];
    slice->setPosition(touchPoint + kCarriedOffset);
    slice->setZ(kHeldSliceZ);
    HideUI();
    sliceStep(p, left);
}

void Spa_View::dragPimpleRemover(Touch* touch, Event* event) {
    HideUI();
    pimpleRemover->setPosition(touchPoint + kCarriedOffset);
    tipBox->setPosition(touchPoint + kPimpleTipOffset);
    closeEye();
    pimpleStep(touch, event);
}

void Spa_View::dragSpotRemover(Touch* touch, Event* event) {
    HideUI();
    spotRemover->setPosition(touchPoint + kCarriedOffset);
    tipBox->setPosition(touchPoint + kSpotTipOffset);
    spotStep(touch, event);
}

void Spa_View::dragTweezer(Touch* touch, Event* event) {
    tweezer->setPosition(touchPoint + kCarriedOffset);
    tipBox->setPosition(touchPoint + kTweezerTipOffset);
    HideUI();
    hairStep(touch, event);
}

void Spa_View::dragShiner(Touch* touch, Event* event) {
    HideUI();
    shineParticle->setPosition(touchPoint + kCarriedOffset);
    shinerBrush->setPosition(touchPoint + kCarriedOffset);
    shineStep(touch, event);
}

void Spa_View::rubWithHand() {
    hand->setPosition(touchPoint);
    closeEye();
    HideUI();
    rubSoap();
}

// ---- release ----

void Spa_View::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = locationInLayer(touch);
    ShowUi();
    stopSound(loopSoundId);
    releaseHeldTool();
    if (firsttime[kCompletionArmed]) completePhase();
    logDebug("POSX*%0.2f,POSY*%0.2f", static_cast<double>(touchPoint.x), static_cast<double>(touchPoint.y));
    // Scheduled for every release, even one that left input on. Half a second equals the slowest
    // flight home, so the tool has arrived when the finger works again.
    scheduleOnce(&Spa_View::TouchEnable, kReleaseSettleSeconds);
}

// The soap is asked before all tools but the masks, and it stays chosen: the next touch goes on
// rubbing with it. currentTool is not cleared here either; the next touch-down or page turn sets
// it.
void Spa_View::releaseHeldTool() {
    if (holdsMask())
        releaseMask();
    else if (chosenSoap != 0)
        openEye();  // the hand stays where it is
    else if (eraserArmed == 1)
        putEyeCircleRemoverBack();
    else if (currentTool == kShower)
        releaseShower();
    else if (currentTool == kTowel)
        settle(towel, kQuickHome, towelHome, "Spa_towel.png");
    else if (heldLeftSlice != 0)
        releaseSlice(heldLeftSlice, leftSlice, leftSliceHome);
    else if (heldRightSlice != 0)
        releaseSlice(heldRightSlice, rightSlice, rightSliceHome);
    else if (currentTool == kPimpleRemover)
        releasePimpleRemover();
    else if (currentTool == kSpotRemover)
        releaseSpotRemover();
    else if (currentTool == kTweezer)
        releaseTweezer();
    else if (currentTool == kShinerBrush)
        releaseShiner();
}

void Spa_View::sendHome(Sprite* tool, float seconds, Vec2 home, const char* restingImage) {
    tool->stopAllActions();
    // The picture changes at the end of the sequence, so the tool flies home looking as it did in
    // the hand.
    tool->run(sequence(moveTo(seconds, home), ImageChange::create(restingImage, 0)));
}

// A tool that flies home keeps the finger off for the settling half second, and Emma opens her eyes.
void Spa_View::settle(Sprite* tool, float seconds, Vec2 home, const char* restingImage) {
    // This switches input off but does not turn it on again. That is left to the TouchEnable that
    // onTouchesEnded schedules, so a call from elsewhere would need its own.
    setInput(false);
    openEye();
    sendHome(tool, seconds, home, restingImage);
    tool->setZ(kRestingZ);
}

void Spa_View::releaseMask() {
    if (currentTool == kMaskBrush)
        settle(maskBrush, kSlowHome, maskBrushHome1, "Spa_mask_1_brush.png");
    else
        settle(maskBrush, kSlowHome, maskBrushHome2, "Spa_mask_2_tube_brush.png");
    showerParticle->setScale(0);
    // Mask 3 half rubbed in is wiped, so that the next pick-up starts it again.
    if (currentTool == kMaskHand && move > 1) {
        // Canvas and overlay go together: the zero opacity makes restartMask begin again, and
        // strokes left on the canvas would no longer match a move of 0. With move at 1 or less
        // nothing is wiped.
        clearCanvas(faceCanvas);
        maskOverlay3->setOpacity(0);
    }
}

void Spa_View::putEyeCircleRemoverBack() {
    eyeCircleRemover->setPosition(eyeCircleRemoverHome);
    eyeCircleRemover->setImage("Spa_EyblackRemoverPanel.png");
    eyeCircleRemover->setRotation(0);
    // Without this every later drag would still move the remover. It jumps home with no flight and
    // no settle, so input stays on.
    eraserArmed = 0;
}

void Spa_View::releaseShower() {
    settle(shower, kQuickHome, showerHome, "Spa_shower.png");
    unschedule(&Spa_View::HideBubble);
    unschedule(&Spa_View::ShowerOpasity);
    // stop() ends only the making of new drops; scale 0 also hides those still falling. The two
    // timers above are cancelled so that they do not run on without the shower.
    showerParticle->setScale(0);
    showerParticle->setZ(kRestingZ);
    showerParticle->stop();
}

void Spa_View::releasePimpleRemover() {
    settle(pimpleRemover, kSlowHome, pimpleRemoverHome, "Spa_pimple_remover.png");
    if (!firsttime[kPimplesCounted]) {
        for (Sprite* marker : pimpleMarker) marker->setVisible(false);
    }
    tipBox->setPosition(kRemoverTipRest);
}

void Spa_View::releaseSpotRemover() {
    settle(spotRemover, kSlowHome, spotRemoverHome, "Spa_pimple_dot_remover.png");
    spotParticle->stop();
    if (!firsttime[kSpotsCounted]) {
        for (Sprite* marker : pimpleMarker) marker->setVisible(false);
    }
    // It was set upright for use. settle restores place, picture and z but not rotation.
    spotRemover->setRotation(kSpotRemoverTilt);
    tipBox->setPosition(kRemoverTipRest);
}

void Spa_View::releaseTweezer() {
    settle(tweezer, kSlowHome, tweezerHome, "Spa_tweezer.png");
    tipBox->setPosition(kTweezerTipRest);
}

void Spa_View::releaseShiner() {
    settle(shinerBrush, kSlowHome, shinerBrushHome, "Spa_shinner_brush.png");
    stopSound(shinerSoundId);
    shineParticle->stop();
}

// Serves both sides: held is a reference to heldLeftSlice or heldRightSlice and indexes the two
// arrays, whose element 0 is unused. It is cleared last because the home is looked up through it.
// moveTo with 0 seconds puts the slice back without a flight, and input stays on.
void Spa_View::releaseSlice(int& held, std::array<Sprite*, kPlates + 1>& slices,
                            const std::array<Vec2, kPlates + 1>& homes) {
    Sprite* slice = slices[idx(held)];
    slice->stopAllActions();
    slice->run(moveTo(0, homes[idx(held)]));
    slice->setZ(kRestingZ);
    held = 0;
}

}  // namespace velmora
