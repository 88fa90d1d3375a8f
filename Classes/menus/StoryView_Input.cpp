// The story's words, the sounds of the dialled number, Skip, the finger and the back key.

#include <iterator>

#include "Classes/menus/MenuKit.h"
#include "Classes/menus/StoryView.h"
#include "Classes/menus/StoryViewParts.h"
#include "Classes/shell/Kit.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

namespace velmora {
namespace {

constexpr float kBoardAfterSkip = 0.5f;

}  // namespace

void StoryView::ShowLabel() {
    for (const story::Line& line : story::kDialogue) {
        if (line.step != 0 && line.step == dialogueStep) boardLabel_->setString(line.text);
    }
}

// One tick of the dial: the next digit while there is one, then nothing; the ring when it is set up for it.
void StoryView::PlayNumberDialSFX() {
    constexpr int kDigits = static_cast<int>(std::size(story::kDialledNumber));
    if (dialStep == kRing) {
        menus::playEffect("Dial Ring tone.mp3");
    } else if (dialStep >= 0 && dialStep < kDigits) {
        menus::playEffect(getFormatedString("Number Dial %d.mp3", story::kDialledNumber[dialStep]));
        dialStep = dialStep + 1 < kDigits ? dialStep + 1 : kAllDialled;
    }
}

bool StoryView::onTouchesBegan(Touch* touch, Event*) {
    touchPoint = menus::locationIn(this, touch);
    if (skipButton_->visible() && skipButton_->boundingBox().contains(touchPoint)) {
        TapSound();
        ScaleInOutEffectOnce(skipButton_);
        DisableTouch();
        scheduleOnce(&StoryView::Level_Redirect, kBoardAfterSkip);
    }
    return true;
}

// The phone follows the finger whenever it moves, shown or not.
void StoryView::onTouchesMoved(Touch* touch, Event*) {
    touchPoint = menus::locationIn(this, touch);
    phone_->setPosition(touchPoint);
}

void StoryView::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = menus::locationIn(this, touch);
    menus::logTouchPosition(touchPoint);
}

void StoryView::onKeyReleased(KeyCode code, Event*) {
    if (code != KeyCode::Back) return;
    DisableTouch();
    DisableKeyBack();
    menus::stopAllEffects();
    entry_.leave(Destination::Title);
}

void StoryView::EnableKeyBack() {
    if (KeyListener* keys = entry_.keyListener()) keys->setEnabled(true);
}

void StoryView::DisableKeyBack() {
    if (KeyListener* keys = entry_.keyListener()) keys->setEnabled(false);
}

void StoryView::DisableTouch() {
    entry_.setTouchEnabled(false);
}

}  // namespace velmora
