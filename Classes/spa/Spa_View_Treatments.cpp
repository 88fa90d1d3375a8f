// The sixteen treatments: what each drag of a held tool does to the face, when a treatment is finished, and the
// counting that makes each one count once. When all sixteen are counted, the level celebrates once.

#include <string>
#include <vector>

#include "Classes/shell/Kit.h"
#include "Classes/shell/ParticleSetup.h"
#include "Classes/shell/TimedActions.h"
#include "Classes/spa/Spa_View.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ParticleSystem.h"

namespace velmora {
using namespace spa;

namespace {

// Turns each move of a held tool into progress on the face and, when a step's work is complete,
// into one counted treatment. The step methods test the tool against sprites, use sprite tags,
// opacities or countdowns to remember what is already done, and compare a running count with its
// target. On completion most of them release the tool, reset the count and go through
// finishTreatment. The arrays firsttime and sin hold flags that stop a repeated treatment from
// counting or bursting again. countTreatment adds up the total that completePhase waits for.
constexpr int kRubsPerDrag = 3;
constexpr uint8_t kBubbleFull = 240;  // a bubble rubbed above this is full
constexpr Vec2 kFaceCentre{384, 512};
constexpr float kSoapBurstDelay = 0.1f;
constexpr float kSoapSettleSeconds = 0.2f;
constexpr float kRubSoundGap = 0.7f;  // "towel RUB.mp3"
constexpr float kTowelReach = 35;
constexpr float kTowelReachAbove = 150;
constexpr Vec2 kLeftEyeBurst{289.16f, 594.86f};
constexpr Vec2 kRightEyeBurst{472, 591};
constexpr float kEyeBurstDelay = 0.1f;
constexpr float kDotGrowSeconds = 0.8f;
constexpr float kDotGrowPeriod = 0.8f;
constexpr float kDotRestSeconds = 0.2f;
constexpr float kDotFadeSeconds = 0.2f;
constexpr float kTweezerFrameSeconds = 0.3f;
// The hop has no sideways travel and the spin is one full turn, so after half a second the hair is
// back in place and upright, and the fall starts from the brow.
constexpr float kHairHopSeconds = 0.5f;
constexpr float kHairHop = 100;
constexpr float kHairSpin = 360;
constexpr float kHairFallSeconds = 1.0f;
constexpr Vec2 kHairFall{0, -2000};
// Used when the per-frame step empties the last bubble; when a move does it, the shower jumps home
// in 0 seconds.
constexpr float kShowerFliesHome = 0.5f;
constexpr float kThanksAfter = 1.0f;
constexpr float kThanksSeconds = 5.11f;

}  // namespace

// Every count is written to the log, so that a play-through can be followed treatment by treatment.
void Spa_View::countTreatment() {
    // completePhase compares this total for equality, so a treatment counted twice would bring the
    // celebration while another is still undone. The callers' flags prevent that.
    phasecomplete += 1;
    logDebug("phasecomplete%d", phasecomplete);
}

// voiceRandomSound first stops the voice that is still speaking, then takes the next praise from a
// fixed list, starting over after the last.
void Spa_View::praise() {
    voiceRandomSound();
}

void Spa_View::burst() {
    toolCompleteParticle->reset();
}

// Does not look at onceFlag before counting: the caller must have found firsttime[onceFlag] false.
// burstFlag is separate, an index into sin that limits the particles alone; kBurstEveryTime is not
// an index and bypasses that array.
void Spa_View::finishTreatment(int onceFlag, int burstFlag) {
    praise();
    if (burstFlag == kBurstEveryTime) {
        burst();
    } else if (sin[idx(burstFlag)] == 0) {
        sin[idx(burstFlag)] = 1;
        burst();
    }
    playSound("particle 1.mp3");
    firsttime[idx(onceFlag)] = true;
    countTreatment();
}

void Spa_View::burstOn(int layer, Vec2 at, float delay) {
    // A layer without an effect is skipped, so the treatment still finishes, just without that
    // burst.
    if (ParticleSetup* effect = particleLayer[idx(layer)]) effect->ResetParticle(false, at, delay, true);
}

// ---- 1: the soap rub, page 0 ----

void Spa_View::rubSoap() {
    // Each pass adds 1 to the opacity of every unfinished bubble under the hand, so a drag adds up
    // to 3. From 0, a bubble that stays under the hand reaches 240 after 80 drags and passes it on
    // the first pass of the 81st.
    for (int pass = 0; pass < kRubsPerDrag; ++pass) {
        for (int k = 1; k <= kBubblePoints; ++k) {
            Sprite* b = bubble[idx(chosenSoap)][idx(k)];
            if (!hand->boundingBox().contains(b->position()) || b->opacity() == 255) continue;
            // The timer sprite's delay action serves as a clock: while it runs, the sound is not
            // started again, however many bubbles are rubbed.
            if (soapSoundTimer->runningActionCount() == 0) {
                loopSoundId = playSound("soap.mp3");
                soapSoundTimer->run(delay(1.56f));
            }
            b->setOpacity(static_cast<uint8_t>(b->opacity() + 1));
            bubbleZ += 1;
            b->setZ(bubbleZ);  // the bubble last rubbed lies on top
            if (b->opacity() <= kBubbleFull) continue;
            // Full opacity also marks the bubble as counted, because the test at the top of the
            // loop skips 255. Left at 241, it would be counted again on later passes.
            b->setOpacity(255);
            fullBubbleCount += 1;
            logDebug("soaptool comp%d", fullBubbleCount);
            if (fullBubbleCount != kBubblePoints) continue;
            burstOn(1, kFaceCentre, kSoapBurstDelay);
            if (!firsttime[kSoapRubCounted]) {
                firsttime[kSoapRubCounted] = true;
                countTreatment();
            }
            hand->setVisible(false);
            soap[idx(chosenSoap)]->stopAllActions();
            soap[idx(chosenSoap)]->setScale(1, 1);
            // Input pauses while the soap settles. chosenSoap is cleared by SoapVarReset after the
            // same wait and not here, since the loops still running use it to pick the row of
            // bubbles.
            setInput(false);
            scheduleOnce(&Spa_View::TouchEnable, kSoapSettleSeconds);
            scheduleOnce(&Spa_View::SoapVarReset, kSoapSettleSeconds);
        }
    }
}

// ---- 2, 6, 7: the shower ----

void Spa_View::showerStep() {
    bool waterOnFace = showerParticle->boundingBox().intersects(faceBox->boundingBox());
    if (counter == kSoapPage) {
        // HideBubble then lowers every visible bubble on each frame, even while the finger rests.
        // The moves below come on top of that, and only for bubbles under showerBox.
        if (waterOnFace) {
            schedule(&Spa_View::HideBubble, 0);
        } else {
            unschedule(&Spa_View::HideBubble);
            logDebug("bubble hide cancel");
        }
        washBubblesUnderShower();
    }
    // Counted from the pick-up, the 51st move of the water over the face brings the drops, on any page.
    if (showerMode == kShowerCountsMoves && waterOnFace) {
        if (moveCountdown >= 1) {
            moveCountdown -= 1;
        } else if (moveCountdown == 0) {
            moveCountdown = kCountdownSpent;
            wetFreeDrops(0);
            towel->setOpacity(255);
        }
    }
    // Scheduling without a face test is fine here, because ShowerOpasity unschedules itself on the
    // first frame that finds the water off the face. Once a mask is washed away, ShowerPosition
    // switches showerMode and later moves are counted instead.
    if (showerMode != kShowerCountsMoves) schedule(&Spa_View::ShowerOpasity, 0);
}

void Spa_View::washBubblesUnderShower() {
    // Goes through the bubbles of every soap, not just the one last chosen.
    for (int s = 1; s <= kSoapCount; ++s) {
        for (int k = 1; k <= kBubblePoints; ++k) {
            Sprite* b = bubble[idx(s)][idx(k)];
            // Skipping empty bubbles keeps emptiedBubbleCount right: emptyBubble counts whenever
            // it leaves a bubble at 0, so an empty one passed in again would be counted twice.
            if (b->opacity() == 0 || !b->boundingBox().intersects(showerBox->boundingBox())) continue;
            if (emptyBubble(b) && emptiedBubbleCount == kBubblePoints) finishSoapWash(WashedBy::Move);
        }
    }
}

// The sixteenth bubble emptied, by a move of the water or by its per-frame step: drops for the towel, the shower home.
void Spa_View::finishSoapWash(WashedBy by) {
    wetFreeDrops(0);
    towel->setOpacity(255);
    if (by == WashedBy::Move) ShowUi();
    stopSound(loopSoundId);
    // emptiedBubbleCount meets sixteen once a visit, by one of the two ways.
    if (sin[kSoapWashCounted] == 0) {
        sin[kSoapWashCounted] = 1;
        countTreatment();
    }
    // This flag does more than limit the burst: dryingStep reads it as proof that the soap was
    // washed off before it counts the drying on page 0.
    if (sin[kSoapWashBurst] == 0) {
        sin[kSoapWashBurst] = 1;
        burst();
        playSound("particle 1.mp3");
    }
    // HideBubble returns at once unless currentTool is kShower, so this ends the per-frame wash
    // even if it is still scheduled.
    currentTool = kWashedOff;
    showerParticle->stop();
    shower->stopAllActions();
    float homeSeconds = by == WashedBy::Move ? 0.0f : kShowerFliesHome;
    // The image changes only after the move has ended, so a shower flying home keeps its in-use
    // look until it arrives.
    shower->run(sequence(moveTo(homeSeconds, showerHome), ImageChange::create("Spa_shower.png", 0)));
    EyeBlink();
}

// ---- 3, 8, 9: the towel ----

void Spa_View::towelRubSound() {
    if (!towel->boundingBox().intersects(faceBox->boundingBox()) || rubBusy != 0) return;
    // Holds the sound back until ChangeVariable clears it 0.7 seconds later; drags in between stay
    // silent.
    rubBusy = 1;
    rubSoundId = playSound("towel RUB.mp3");
    scheduleOnce(&Spa_View::ChangeVariable, kRubSoundGap);
}

void Spa_View::dryingStep(Touch* touch, Event* event) {
    // The patch lies above the finger, not under it: a touch at (300, 400) dries drops that meet
    // the 35 by 35 square starting at (300, 550).
    Rect towelPatch{touchPoint.x, touchPoint.y + kTowelReachAbove, kTowelReach, kTowelReach};
    for (int k = 1; k <= kDropCount; ++k) {
        Sprite* d = waterDrop[idx(k)];
        if (d->tag() == kDropWet && d->boundingBox().intersects(towelPatch)) {
            d->setTag(kDropDried);
            d->setOpacity(0);
            // Opacity 0 alone would not last, because each drop runs an endless fade that sets it
            // back to 255. Visibility is what keeps a dried drop hidden.
            d->setVisible(false);
            dropsDried += 1;
        }
        // Tested after every drop, but the block runs once: it resets dropsDried, and
        // Hide_Water_Drops makes all drops free, so the rest of the loop finds no wet one.
        if (dropsDried != kDropCount) continue;

        ShowUi();
        // Ends the touch while currentTool still names the towel; the tool is cleared only
        // afterwards. The other steps that release a tool keep the same order.
        onTouchesEnded(touch, event);
        currentTool = kNoTool;
        dropsDried = 0;
        Hide_Water_Drops();
        logDebug("counter%d firsttime[24]=>%d,sin[4]=>%d", counter, firsttime[kSoapRubCounted] ? 1 : 0,
                 sin[kSoapWashBurst]);
        // Drying counts only after the work before it: on page 0 the soap rubbed in and washed
        // off, on the mask pages a mask that was finished first.
        if (counter == kSoapPage && firsttime[kSoapRubCounted] && sin[kSoapWashBurst] == 1 &&
            !firsttime[kDry0Counted]) {
            finishTreatment(kDry0Counted, kBurstEveryTime);
        } else if (counter == kMask2Page && !firsttime[kDry2Counted] && move == kMaskWashable) {
            finishTreatment(kDry2Counted, kDry2Burst);
        } else if (counter == kMask1Page && !firsttime[kDry1Counted] && move == kMaskWashable) {
            finishTreatment(kDry1Counted, kDry1Burst);
        }
        // Drops that the shower's move count brought can always be dried, for nothing.
    }
}

// ---- 4, 5, 15: the masks ----

void Spa_View::maskStep(Touch* touch, Event* event) {
    if (move != kMaskDone) return;
    ShowUi();
    clearCanvas(faceCanvas);  // the whole mask shows
    // Makes the next call return at the top, so one mask finishes once. It also opens the next
    // stage: ShowerOpasity and dryingStep count on the mask pages only while move has this value.
    move = kMaskWashable;
    onTouchesEnded(touch, event);
    currentTool = kNoTool;
    if (counter == kMask1Page && !firsttime[kMask1Counted]) {
        finishTreatment(kMask1Counted, kMask1Burst);
    } else if (counter == kMask2Page && !firsttime[kMask2Counted]) {
        finishTreatment(kMask2Counted, kMask2Burst);
    } else if (counter == kMask3Page && !firsttime[kMask3Counted]) {
        // Mask 3 takes the nose dots with it as it is rubbed in.
        noseDots->setVisible(false);
        hand->stopAllActions();
        hand->setVisible(false);
        maskOverlay3->setOpacity(0);
        finishTreatment(kMask3Counted, kMask3Burst);
    }
    logDebug("move = %d", move);
}

// ---- 14: the eye circles ----

void Spa_View::eyeCircleStep() {
    eraserPoint = touchPoint;
    eraseEyeCircles();
}

void Spa_View::finishEyeCircles() {
    ShowUi();
    eyeCirclesCleared = kEyeCirclesOver;  // the count never meets the threshold again
    stopSound(rubSoundId);
    clearCanvas(eyeCircleCanvas);
    eyeCircleRemover->setPosition(eyeCircleRemoverHome);
    eyeCircleRemover->setImage("Spa_EyblackRemoverPanel.png");
    eyeCircleRemover->setRotation(0);
    // The two eyes use different layers, so both bursts can play together.
    burstOn(1, kLeftEyeBurst, kEyeBurstDelay);
    burstOn(2, kRightEyeBurst, kEyeBurstDelay);
    eraserArmed = 0;
    // No firsttime flag is involved here; the value put into eyeCirclesCleared above is what keeps
    // this to one count.
    countTreatment();
}

// ---- 10, 11: pimples, then the spots they leave ----

void Spa_View::pimpleStep(Touch* touch, Event* event) {
    for (int i = 0; i < kPimples; ++i) {
        Sprite* p = pimple[idx(i)];
        // The tag moves from kPimple to kSpot to kPimpleGone on the same sprite. Each step accepts
        // one tag and sets the next, so a tip resting on the sprite counts it once.
        if (p->tag() == kPimple && p->boundingBox().intersects(tipBox->boundingBox())) {
            playSound("pimple remove.mp3");
            pimpleMarker[idx(i)]->setVisible(false);
            pimpleParticle->setPosition(p->position());
            pimpleParticle->reset();
            // The dot takes 1.2 seconds in all: 0.8 to grow, 0.2 at rest and 0.2 to fade.
            pimpleDot[idx(i)]->run(sequence(elasticOut(scaleTo(kDotGrowSeconds, 1.0f), kDotGrowPeriod),
                                            delay(kDotRestSeconds), fadeOut(kDotFadeSeconds)));
            p->setTag(kSpot);
            p->setImage("Spa_pimple_dot.png");
            pimplesRemoved += 1;
            spotRemover->setOpacity(255);  // now there is a spot to wipe
        }
        if (pimplesRemoved != kPimples) continue;
        ShowUi();
        onTouchesEnded(touch, event);
        openEye();
        currentTool = kNoTool;
        pimplesRemoved = 0;
        if (!firsttime[kPimplesCounted]) {
            playSound("particle 1.mp3");
            // A line of its own takes the place of the random praise, which is why finishTreatment
            // is not used.
            playSound("ALL THE PIMPLES ARE GONE NOW .mp3");
            openEye();
            // Here the sin flag guards the count, while the burst below depends on firsttime
            // alone.
            if (sin[kPimplesBurst] == 0) {
                sin[kPimplesBurst] = 1;
                countTreatment();
            }
            burst();
            firsttime[kPimplesCounted] = true;
        }
    }
}

void Spa_View::spotStep(Touch* touch, Event* event) {
    for (int i = 0; i < kPimples; ++i) {
        Sprite* spot = pimple[idx(i)];
        if (spot->tag() == kSpot && tipBox->boundingBox().intersects(spot->boundingBox())) {
            playSound("pimple remove.mp3");
            pimpleMarker[idx(i)]->setOpacity(0);
            pimpleParticle->setPosition(spot->position());
            pimpleParticle->reset();
            spot->setTag(kPimpleGone);
            spot->setScale(0);
            spotsRemoved += 1;
        }
        // Only sprites already turned into spots are counted, so this total cannot be reached
        // before every pimple has been removed.
        if (spotsRemoved != kPimples) continue;
        ShowUi();
        onTouchesEnded(touch, event);
        openEye();
        currentTool = kNoTool;
        spotsRemoved = 0;
        if (!firsttime[kSpotsCounted]) finishTreatment(kSpotsCounted, kBurstEveryTime);
    }
}

// ---- 12: the cucumbers ----

void Spa_View::sliceStep(int p, bool left) {
    Sprite* slice = left ? leftSlice[idx(p)] : rightSlice[idx(p)];
    // A reference, so that putSliceOn clears the member of the hand the slice came from, whichever
    // eye it lands on.
    int& held = left ? heldLeftSlice : heldRightSlice;
    Sprite* nearEye = left ? leftEyeCucumber : rightEyeCucumber;
    Sprite* farEye = left ? rightEyeCucumber : leftEyeCucumber;
    // The slice's own side is tried first, but a left slice dropped over a free right eye is
    // accepted there.
    if (!putSliceOn(slice, nearEye, held)) putSliceOn(slice, farEye, held);
}

bool Spa_View::putSliceOn(Sprite* slice, Sprite* eyeCucumber, int& held) {
    // An eye takes one cucumber: any opacity above 0 means it is covered. The slice must reach
    // over the eye's centre, not just touch its edge.
    if (eyeCucumber->opacity() != 0 || !slice->boundingBox().contains(eyeCucumber->position())) return false;
    playSound("Cucumber put.mp3");
    closeEye();
    eyeCucumber->setOpacity(255);
    slice->setOpacity(0);
    held = 0;
    CheckCucumberDone();
    return true;
}

// ---- 13: the stray brow hairs ----

void Spa_View::hairStep(Touch* touch, Event* event) {
    for (int i = 0; i < kBrowHairs; ++i) {
        Sprite* hair = browHair[idx(i)];
        if (hair->tag() == kHairInPlace && tipBox->boundingBox().intersects(hair->boundingBox())) {
            closeEye();
            playSound("tweezer.mp3");
            tweezer->run(animate(Animation::create(
                std::vector<std::string>{"Spa_tweezer_animation_1.png", "Spa_tweezer_animation_2.png"},
                kTweezerFrameSeconds)));
            // It hops, spins and falls off the screen.
            hair->run(
                sequence(spawn(jumpBy(kHairHopSeconds, {0, 0}, kHairHop, 1), rotateBy(kHairHopSeconds, kHairSpin)),
                         moveBy(kHairFallSeconds, kHairFall)));
            hairsPlucked += 1;
            // The hair keeps moving for 1.5 seconds after this, and the new tag stops the tweezer
            // from plucking it again on the way.
            hair->setTag(kHairPlucked);
        }
        if (hairsPlucked != kBrowHairs) continue;
        ShowUi();
        onTouchesEnded(touch, event);
        currentTool = kNoTool;
        hairsPlucked = 0;
        if (!firsttime[kHairsCounted]) {
            countTreatment();
            playSound("particle 1.mp3");
            playSound("hmm eye brows looks so perfect.mp3");
            burst();
            firsttime[kHairsCounted] = true;
        }
    }
}

// ---- 16: the shine ----

void Spa_View::shineStep(Touch* touch, Event* event) {
    if (!shinerBrush->boundingBox().intersects(faceBox->boundingBox())) return;
    // The shower uses the same countdown, so it must hold a value above 0 when the brush starts.
    // From 0 it would go to -1 and never meet the test below.
    moveCountdown -= 1;
    if (moveCountdown != 0) return;
    onTouchesEnded(touch, event);
    currentTool = kNoTool;
    // Refilled for the next use, which runs the full number of moves again but is not counted.
    moveCountdown = kShineMoves;
    if (!firsttime[kShineCounted]) {
        ShowUi();
        finishTreatment(kShineCounted, kBurstEveryTime);
    }
}

// ---- the celebration ----

void Spa_View::completePhase() {
    if (phasecomplete != kTreatmentCount) return;
    ScaleInOutEffect(menuButton);
    // Silences the last praise so that it does not run into the thanks, which follow after one
    // second.
    stopSound(voiceId);
    background->run(sequence(
        delay(kThanksAfter),
        SoundAction::create("wow my face loks beautiful thank you so much for your help.mp3", kThanksSeconds, 0)));
    playSound("Tool Complete 2.mp3");
    phaseCompleteParticle->reset();
    // The total stays at its target after this, so the test at the top would pass again. The flag
    // is only cleared here, not tested; checking it is up to the caller.
    firsttime[kCompletionArmed] = false;  // once a visit
}

}  // namespace velmora
