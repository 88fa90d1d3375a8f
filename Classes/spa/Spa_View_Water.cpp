// The shower's work: on page 0 it empties the soap bubbles, on pages 1 and 3 it fades the painted mask and, with
// it, the dirt or the dots under it. Either wash ends with the shower flying home and water drops for the towel.

#include "Classes/shell/Kit.h"
#include "Classes/shell/TimedActions.h"
#include "Classes/spa/Spa_View.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ParticleSystem.h"

namespace velmora {
using namespace spa;

namespace {

constexpr int kDropZ = 6;
constexpr int kRestingZ = 7;
constexpr float kDropSlideSeconds = 2.0f;
constexpr float kDropSlide = 8;
constexpr float kDropShowSeconds = 1.0f;
constexpr float kTowelDimsAfter = 0.6f;
constexpr uint8_t kTowelDimmed = 127;
constexpr int kWashStep = 5;          // the mask's fade per frame under the water
constexpr uint8_t kWashedAway = 10;   // below this the mask is gone
constexpr uint8_t kDropsAppear = 50;  // reached after 41 frames: the mask is still faintly there
constexpr uint8_t kStillPainted = 1;
constexpr float kShowerHomeSeconds = 0.5f;  // after a mask wash

constexpr Vec2 kDropAt[kDropCount] = {
    {287.16f, 750.61f}, {335.08f, 768.58f}, {444.9f, 760.59f},  {360.04f, 721.66f}, {341.07f, 570.9f},
    {387.99f, 771.57f}, {391.99f, 682.72f}, {443.9f, 567.91f},  {375.01f, 631.8f},  {482.84f, 563.91f},
    {265.19f, 568.91f}, {304.13f, 556.93f}, {460.87f, 529.97f}, {401.97f, 590.87f}, {283.17f, 526.98f},
    {442.9f, 501.02f},  {312.12f, 503.01f}, {404.97f, 740.62f},
};

}  // namespace

// ---- the drops ----

void Spa_View::waterDrops() {
    for (int k = 1; k <= kDropCount; ++k) drop_point[idx(k)] = kDropAt[k - 1];
    for (int k = 1; k <= kDropCount; ++k) {
        Vec2 at = drop_point[idx(k)];
        Sprite* d = createSprite(this, "HV_sprywater.png", at, kDropZ);
        d->setTag(kDropFree);
        d->setScale(1);
        d->setVisible(false);
        d->setOpacity(0);
        // A shown drop runs down a little as it fades, jumps back and waits again; each drop at its own pace.
        float wait = 0.5f + randomFraction();
        d->run(repeatForever(sequence(delay(wait), moveTo(kDropSlideSeconds, {at.x, at.y - kDropSlide}),
                                      moveTo(0, {at.x, at.y + kDropSlide}))));
        d->run(repeatForever(sequence(delay(wait), fadeTo(kDropSlideSeconds, 0), fadeTo(0, 255))));
        waterDrop[idx(k)] = d;
    }
}

void Spa_View::Show_Water_Drops() {
    for (int k = 1; k <= kDropCount; ++k) {
        Sprite* d = waterDrop[idx(k)];
        if (d->tag() != kDropFree) continue;
        d->setVisible(true);
        d->run(fadeIn(kDropShowSeconds));
        d->setTag(kDropWet);
    }
    towel->setOpacity(255);
}

// Free drops shown at once, fully opaque; dried ones stay dried.
void Spa_View::wetFreeDrops(float fadeSeconds) {
    for (int k = 1; k <= kDropCount; ++k) {
        Sprite* d = waterDrop[idx(k)];
        if (d->tag() != kDropFree) continue;
        d->setVisible(true);
        d->run(fadeIn(fadeSeconds));
        d->setTag(kDropWet);
    }
}

void Spa_View::Hide_Water_Drops() {
    for (int k = 1; k <= kDropCount; ++k) {
        Sprite* d = waterDrop[idx(k)];
        d->setTag(kDropFree);
        d->setOpacity(0);
        d->setVisible(false);
    }
    towel->run(sequence(delay(kTowelDimsAfter), fadeTo(0, kTowelDimmed)));
}

// ---- the bubble wash, page 0 ----

// One step of the water on a bubble; true when it has just emptied it.
bool Spa_View::emptyBubble(Sprite* b) {
    b->setOpacity(lowered(b->opacity(), 1));
    if (b->opacity() != 0) return false;
    emptiedBubbleCount += 1;
    return true;
}

void Spa_View::HideBubble(float) {
    if (currentTool != kShower) return;
    for (int s = 1; s <= kSoapCount; ++s) {
        for (int k = 1; k <= kBubblePoints; ++k) {
            Sprite* b = bubble[idx(s)][idx(k)];
            if (b->opacity() == 0) continue;
            if (emptyBubble(b) && emptiedBubbleCount == kBubblePoints) finishSoapWash(WashedBy::Frame);
        }
    }
}

void Spa_View::SoapVarReset() {
    chosenSoap = 0;
}

// ---- the mask wash, pages 1 and 3 ----

void Spa_View::ShowerOpasity(float) {
    if (!showerParticle->boundingBox().intersects(faceBox->boundingBox())) {
        unschedule(&Spa_View::ShowerOpasity);
        return;
    }
    Sprite* overlay = nullptr;
    Sprite* companion = nullptr;  // what the mask takes away with it
    int onceFlag = 0;
    if (counter == kMask1Page && maskOverlay1->opacity() > kStillPainted) {
        overlay = maskOverlay1;
        companion = dirt;
        onceFlag = kWash1Counted;
    } else if (counter == kMask2Page && maskOverlay2->opacity() > kStillPainted) {
        overlay = maskOverlay2;
        companion = faceDots;
        onceFlag = kWash2Counted;
    } else {
        return;
    }
    bool counts = move == kMaskWashable && !firsttime[idx(onceFlag)];
    overlay->setOpacity(lowered(overlay->opacity(), kWashStep));
    if (counts) companion->setOpacity(lowered(companion->opacity(), kWashStep));

    if (overlay->opacity() < kWashedAway) {
        overlay->setOpacity(0);
        if (counts) {
            stopSound(loopSoundId);
            voiceRandomSound();
            burst();
            playSound("particle 1.mp3");
            companion->setOpacity(0);
            firsttime[idx(onceFlag)] = true;
            countTreatment();
        }
        ShowerPosition();
    }
    if (overlay->opacity() == kDropsAppear) Show_Water_Drops();
}

void Spa_View::ShowerPosition() {
    openEye();
    showerMode = kShowerCountsMoves;
    currentTool = kNoTool;
    showerParticle->setScale(0);
    unschedule(&Spa_View::ShowerOpasity);
    stopSound(loopSoundId);
    showerParticle->setZ(kRestingZ);
    showerParticle->stop();
    shower->setZ(kRestingZ);
    shower->stopAllActions();
    shower->run(sequence(moveTo(kShowerHomeSeconds, showerHome), ImageChange::create("Spa_shower.png", 0)));
}

}  // namespace velmora
