// Emma speaks and blinks: the intro, the page sounds, the praise after each finished treatment, the towel prompt,
// the gate that decides whether a pick-up prompt may speak, and her eyes, open and blinking or shut.

#include <iterator>
#include <string>
#include <vector>

#include "Classes/shell/Kit.h"
#include "Classes/spa/Spa_View.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace velmora {
using namespace spa;

namespace {

constexpr float kIntroToInput = 2.4f;
constexpr float kBlinkEvery = 2.5f;
constexpr float kBlinkFrameSeconds = 0.1f;
constexpr Vec2 kEyesOpenAt{378, 643};
constexpr Vec2 kEyesShutAt{378, 645};  // the lids sit 2 units higher than the open eyes
constexpr const char* kEyesOpen = "M_EyeLashUsed0.png";
constexpr const char* kEyesShut = "Spa_OpenEye_1.png";
constexpr int kTowelPrompt = 7;

constexpr const char* kPageSounds[] = {"Tool Entry & Exit 1.mp3", "Tool Entry & Exit 2.mp3", "Tool Entry & Exit 3.mp3",
                                       "Tool Entry & Exit 4.mp3"};
constexpr int kPageSoundCount = static_cast<int>(std::size(kPageSounds));

constexpr const char* kPraise[] = {"favourite one.mp3", "lovely.mp3", "marvelous.mp3",
                                   "nice.mp3",          "superb.mp3", "too good.mp3"};
constexpr int kPraiseCount = static_cast<int>(std::size(kPraise));

}  // namespace

SoundId spa::playSound(const char* file, bool loop) {
    AudioEngine* engine = sound();
    return engine != nullptr ? engine->playEffect(file, loop) : 0;
}

float spa::promptCoolDownSeconds() {
    return 5.0f + 10.0f * randomFraction();
}

void spa::stopSound(SoundId id) {
    if (AudioEngine* engine = sound()) engine->stopEffect(id);
}

void spa::stopAllSounds() {
    if (AudioEngine* engine = sound()) engine->stopAllEffects();
}

// ---- voices ----

void Spa_View::late_SpaSound() {
    voiceId = playSound("my face is looking ugly i need a spa treatment.mp3");
    scheduleOnce(&Spa_View::TouchEnable, kIntroToInput);
}

void Spa_View::PanelRendomSound() {
    if (panelSoundIndex == kPageSoundCount) panelSoundIndex = 0;
    voiceId = playSound(kPageSounds[panelSoundIndex]);
    panelSoundIndex += 1;
}

void Spa_View::voiceRandomSound() {
    stopSound(voiceId);
    if (praiseIndex == kPraiseCount) praiseIndex = 0;
    voiceId = playSound(kPraise[praiseIndex]);
    praiseIndex += 1;
}

// Once a page visit, and not within the prompt's cool-down.
void Spa_View::RendomTowelSound() {
    towel->setTag(kTowelPromptSpoken);
    Sprite* coolDown = promptTimer[kTowelPrompt];
    if (coolDown->runningActionCount() != 0) return;
    coolDown->run(delay(promptCoolDownSeconds()));
    voiceId = playSound("use the towel.mp3");
}

// A new tool in hand always may speak; the same one again, one time in four.
int Spa_View::RandomSound() {
    if (currentTool != kNoTool && currentTool != lastTool) return kPromptMaySpeak;
    return 1 + static_cast<int>(random32() & 3u);
}

void Spa_View::ChangeVariable() {
    rubBusy = 0;
}

void Spa_View::TapSound() {
    playSound("tap button.mp3");
}

// ---- the eyes ----

void Spa_View::EyeBlink() {
    blinkAnimation = Animation::create(std::vector<std::string>{kEyesOpen, kEyesShut, kEyesOpen}, kBlinkFrameSeconds);
    eyes->run(animate(blinkAnimation));
}

void Spa_View::closeEye() {
    unschedule(&Spa_View::EyeBlink);
    eyes->stopAllActions();
    eyes->setImage(kEyesShut);
    eyes->setPosition(kEyesShutAt);
}

void Spa_View::openEye() {
    eyes->stopAllActions();
    eyes->setImage(kEyesOpen);
    eyes->setPosition(kEyesOpenAt);
    schedule(&Spa_View::EyeBlink, kBlinkEvery);
}

}  // namespace velmora
