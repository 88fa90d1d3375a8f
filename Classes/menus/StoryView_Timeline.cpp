// The story's timeline. Each step starts the next, by a one-shot timer or at the end of an action sequence, so the
// story reads top to bottom here. E, D and K are the lengths of the "Entry", "Dial" and "Call" animations.

#include "Classes/menus/MenuKit.h"
#include "Classes/menus/StoryView.h"
#include "Classes/menus/StoryViewParts.h"
#include "Classes/shell/Kit.h"
#include "Classes/shell/TimedActions.h"
#include "engine/actions/Actions.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace velmora {
namespace {

constexpr int kStoryTrack = 1;
constexpr float kIdleEvery = 1.0f;
constexpr float kDialTick = 0.3f;
constexpr float kRingAfter = 2.0f;
constexpr float kPageSeconds = 0.5f;  // the picture book turns a page this often
constexpr int kPageCount = 4;
constexpr float kHeartBurstScale = 7;
constexpr int kHeartOverSceneryZ = 7;
constexpr int kBoardOverRoomZ = 7;

// A passing picture: in, held, out.
IntervalAction* inHeldOut() {
    return sequence(fadeIn(0.5f), delay(1.5f), fadeOut(0.5f));
}

}  // namespace

float StoryView::duration(SkeletonNode* rig, const char* animation) const {
    return GetAnimationDuration(rig, animation);
}

IntervalAction* StoryView::rise(float y, void (StoryView::*next)()) {
    return sequence(elasticOut(moveTo(1.0f, {story::kBoardHome.x, y}), 0.5f), delay(2.0f),
                    elasticOut(moveTo(0.5f, story::kBoardHome), 0.5f), call([this, next] { (this->*next)(); }));
}

// 2.0 s: the first picture gives way to the picture book.
void StoryView::View1Start() {
    firstPicture_->run(fadeOut(1.0f));
    pictureBook_->run(fadeIn(1.0f));
    scheduleOnce(&StoryView::ShowSpine, 3.5f);
}

// 5.5 s: John walks in, the heart beats, and the board rises with his question.
void StoryView::ShowSpine() {
    std::vector<std::string> pages;
    pages.reserve(kPageCount);
    for (int page = 1; page <= kPageCount; ++page) pages.push_back(getFormatedString("Story_BkgChange%d.png", page));
    pictureBook_->run(repeatForever(animate(Animation::create(pages, kPageSeconds))));

    view2_->run(sequence(delay(0.5f), show()));
    view2_->setAnimation(kStoryTrack, "Entry", false);
    scheduleOnce(&StoryView::IdleAnimationCall, duration(view2_, "Entry"));
    heart_->run(sequence(delay(2.1f), fadeIn(0.2f)));
    board_->run(sequence(delay(2.0f), rise(story::kFirstRiseY, &StoryView::ShowSecondLabel)));
}

// 5.5 + E: he waits, now and then blinking.
void StoryView::IdleAnimationCall() {
    view2_->addAnimation(kStoryTrack, "Idle", false, 0);
    schedule(&StoryView::IdleAnimation, kIdleEvery);
}

void StoryView::IdleAnimation() {
    view2_->addAnimation(kStoryTrack, random32() % 2 == 0 ? "Idle" : "Idle_EB", false, 0);
}

// 11.0 s: Emma's answer.
void StoryView::ShowSecondLabel() {
    dialogueStep = 2;
    ShowLabel();
    board_->stopAllActions();
    board_->run(rise(story::kRiseY, &StoryView::BoyGivePhoneToGirl));
}

// 14.5 s: John hands over his phone; the view closes in on it and Emma takes it.
void StoryView::BoyGivePhoneToGirl() {
    float entry = duration(view2_, "Entry");
    unschedule(&StoryView::IdleAnimation);
    view2_->setAnimation(kStoryTrack, "Phone", false);
    heart_->stopAllActions();
    heart_->run(fadeOut(0.5f));
    view2_->run(
        sequence(delay(entry), spawn(scaleTo(0.2f, 2, 2), moveTo(0.2f, {400, -250})), delay(0.6f), fadeOut(0.05f)));
    view3_->run(sequence(delay(entry + 0.7f), fadeIn(0.05f), delay(0.3f), call([this] { ShowDialNumberAnimation(); })));
}

// T1 = 15.55 + E: she types her number, a digit a tick, and the heart swells over the screen.
void StoryView::ShowDialNumberAnimation() {
    float dial = duration(view3_, "Dial");
    schedule(&StoryView::PlayNumberDialSFX, kDialTick);
    view3_->setAnimation(kStoryTrack, "Dial", false);
    heart_->setZ(kHeartOverSceneryZ);
    heart_->run(sequence(delay(dial), fadeIn(0), scaleTo(0.8f, kHeartBurstScale, kHeartBurstScale)));
    scheduleOnce(&StoryView::ShowNight, dial + 0.6f);
}

// T2 = T1 + D + 0.6: the night passes.
void StoryView::ShowNight() {
    unschedule(&StoryView::PlayNumberDialSFX);
    view3_->setOpacity(0);
    heart_->run(fadeOut(0.5f));
    nightView_->run(inHeldOut());
    nightLabel_->run(inHeldOut());
    scheduleOnce(&StoryView::ShowRoom, 2.0f);
}

// T3 = T2 + 2.0: morning in Emma's room, and the phone rings and shakes.
void StoryView::ShowRoom() {
    morningView_->run(inHeldOut());
    room_->run(sequence(delay(1.5f), fadeIn(0.5f)));
    leftVibration_->run(sequence(delay(2.0f), fadeIn(0)));
    rightVibration_->run(sequence(delay(2.0f), fadeIn(0)));
    phone_->run(sequence(delay(2.0f), fadeIn(0), rotateTo(0.3f, -10), rotateTo(0.3f, 10), rotateTo(0.3f, -10),
                         rotateTo(0.3f, 10), rotateTo(0.3f, -10), rotateTo(0.3f, 0),
                         call([this] { ShowGirlReceivePhone(); })));
    dialStep = kRing;
    scheduleOnce(&StoryView::PlayNumberDialSFX, kRingAfter);
}

// T4 = T3 + 3.8: she answers.
void StoryView::ShowGirlReceivePhone() {
    phone_->run(fadeOut(0.2f));
    leftVibration_->run(fadeOut(0.2f));
    rightVibration_->run(fadeOut(0.2f));
    view4_->run(sequence(fadeIn(0.2f), SetAnimation::create(view4_, "Call", false), delay(duration(view4_, "Call")),
                         call([this] { ShowThirdLabel(); })));
}

// T5 = T4 + 0.2 + K: John on the phone; from now on the board stands over the room.
void StoryView::ShowThirdLabel() {
    dialogueStep = 3;
    ShowLabel();
    board_->setZ(kBoardOverRoomZ);
    board_->stopAllActions();
    board_->setOpacity(255);
    board_->run(rise(story::kRiseY, &StoryView::ShowFourthLabel));
}

// T5 + 3.5: her last word, and then the village.
void StoryView::ShowFourthLabel() {
    dialogueStep = 4;
    ShowLabel();
    board_->stopAllActions();
    board_->run(rise(story::kRiseY, &StoryView::Level_Redirect));
}

void StoryView::Level_Redirect() {
    entry_.leave(Destination::Board);
}

}  // namespace velmora
