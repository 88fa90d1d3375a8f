// The title's taps: share, the two sound switches, Play and the letters, each with the busy test that keeps it
// from acting twice.

#include "Classes/menus/MainScreen.h"
#include "Classes/menus/MenuKit.h"
#include "Classes/shell/Capture.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Kit.h"
#include "Classes/shell/TimedActions.h"
#include "Classes/shell/demoClass.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ParticleSystem.h"

namespace velmora {
namespace {

constexpr float kBounceSeconds = 0.2f;
constexpr float kShareLockSeconds = 2.0f;
constexpr float kWobbleGuardSeconds = 3.0f;  // a new wobble only this long after the last began
constexpr float kPlayPressSeconds = 0.5f;
constexpr float kStoryAfterPlay = 0.5f;
constexpr int kBurstZ = 10000;

}  // namespace

bool MainScreen::onTouchesBegan(Touch* touch, Event*) {
    touchPoint = menus::locationIn(this, touch);
    if (shareLocked != 0) return true;
    if (isFree(shareButton_))
        touchShare();
    else if (isFree(musicButton_))
        touchMusic();
    else if (isFree(soundButton_))
        touchSound();
    else if (playButton_->boundingBox().contains(touchPoint))
        touchPlay();
    else if (letterHit())
        wobbleTitle();
    return true;
}

void MainScreen::onTouchesMoved(Touch* touch, Event*) {
    touchPoint = menus::locationIn(this, touch);
}

void MainScreen::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = menus::locationIn(this, touch);
    menus::logTouchPosition(touchPoint);
}

bool MainScreen::isFree(const Sprite* button) const {
    return button->boundingBox().contains(touchPoint) && button->tag() != kBusyTag;
}

// The letters answer where they are drawn: the touch goes into titleLayer's space, which stands higher and breathes.
bool MainScreen::letterHit() const {
    Vec2 inTitle = titleLayer_->toNodeSpace(toWorldSpace(touchPoint));
    for (const Sprite* letter : letters_) {
        if (letter->boundingBox().contains(inTitle)) return true;
    }
    return false;
}

void MainScreen::bounce(Sprite* button) {
    button->setTag(kBusyTag);
    Tap_Sound();
    button->run(sequence(scaleTo(kBounceSeconds, 1.1f), scaleTo(kBounceSeconds, 1), TagChange::create(kReadyTag)));
}

void MainScreen::touchShare() {
    demoClass::QoviPromotion_HideMoreButton();
    bounce(shareButton_);

    // The picture is the title as the child sees it, without the buttons on it.
    Sprite* buttons[] = {playButton_, soundButton_, musicButton_, shareButton_};
    for (Sprite* button : buttons) button->setVisible(false);
    bool captured = capturePhoto({parent()});
    for (Sprite* button : buttons) button->setVisible(true);

    shareLocked = 1;
    scheduleOnce(&MainScreen::EnableShareButton, kShareLockSeconds);
    // A picture that was not written is not handed on: the file may still hold an older one.
    if (captured) demoClass::Open_Share_Sheet();
}

void MainScreen::touchMusic() {
    bounce(musicButton_);
    music = music != 0 ? 0 : 1;
    if (AudioEngine* audio = sound()) audio->setMusicVolume(music != 0 ? 1.0f : 0.0f);
    musicButton_->setImage(music != 0 ? "bkgOn.png" : "bkgOff.png");
}

void MainScreen::touchSound() {
    bounce(soundButton_);
    effects = effects != 0 ? 0 : 1;
    if (AudioEngine* audio = sound()) audio->setEffectsVolume(effects != 0 ? 1.0f : 0.0f);
    soundButton_->setImage(effects != 0 ? "micOn.png" : "micOff.png");
}

void MainScreen::touchPlay() {
    stopAllActions();
    menus::stopAllEffects();
    float sx = playButton_->scaleX(), sy = playButton_->scaleY();
    playButton_->run(sequence(scaleTo(kPlayPressSeconds, sx + 0.1f, sy + 0.1f), scaleTo(kPlayPressSeconds, sx, sy)));
    demoClass::QoviPromotion_HideMoreButton();
    // Nothing may act on the title now; the story switches the dispatcher on again as it is built.
    Director::get()->dispatcher().setEnabled(false);
    menus::playEffect("particle 1.mp3");
    ParticleSystem* burst = ParticleSystem::create("ToolCompleteParticle.plist");
    burst->setPosition(playButton_->position());
    addChild(burst, kBurstZ);
    scheduleOnce(&MainScreen::navigate, kStoryAfterPlay);
}

void MainScreen::wobbleTitle() {
    if (background_->runningActionCount() > 0) return;
    titleLayer_->run(
        sequence(scaleTo(0.4f, 1.05f, 0.9f), scaleTo(0.5f, 0.8f, 1.1f), scaleTo(0.2f, 1), rotateTo(1.2f, 0), delay(1)));
    background_->run(delay(kWobbleGuardSeconds));
}

void MainScreen::EnableShareButton() {
    shareLocked = 0;
    demoClass::QoviPromotion_ShowMoreButton();
}

void MainScreen::Tap_Sound() {
    TapSound();
}

}  // namespace velmora
