#pragma once
// The intro story between the title and the level board: a picture book that tells itself in about half a minute.
// John meets Emma and asks for her number, she types it into his phone, a night passes, the phone rings in the
// morning and she answers; a dialogue board rises with each line. Skip goes on to the board, the back key back
// to the title. The timeline is in StoryView_Timeline.cpp, words, sounds and input in StoryView_Input.cpp.

#include <array>

#include "Classes/shell/SceneEntry.h"
#include "engine/core/Types.h"
#include "engine/scene/Scene.h"

namespace velmora {

class IntervalAction;
class Label;
class SkeletonNode;
class Sprite;

class StoryView : public Layer {
public:
    static constexpr int kShineCount = 5;
    // `dialStep` past the six digits, and the value that makes the next call ring.
    static constexpr int kAllDialled = -1;
    static constexpr int kRing = 6;

    static Scene* createScene();
    static StoryView* create();
    bool init() override;

    bool onTouchesBegan(Touch* touch, Event* event);
    void onTouchesMoved(Touch* touch, Event* event);
    void onTouchesEnded(Touch* touch, Event* event);
    void onKeyReleased(KeyCode code, Event* event);

    // ---- the timeline, in the order it plays ----
    void View1Start();
    void ShowSpine();
    void IdleAnimationCall();
    void IdleAnimation();
    void ShowSecondLabel();
    void BoyGivePhoneToGirl();
    void ShowDialNumberAnimation();
    void ShowNight();
    void ShowRoom();
    void ShowGirlReceivePhone();
    void ShowThirdLabel();
    void ShowFourthLabel();
    void Level_Redirect();

    // ---- words, sounds and input ----
    void ShowLabel();
    void PlayNumberDialSFX();
    void EnableKeyBack();
    void DisableKeyBack();
    void DisableTouch();

    // What a test looks at.
    int dialogue() const { return dialogueStep; }
    int dial() const { return dialStep; }
    Label* boardLabel() const { return boardLabel_; }
    Sprite* board() const { return board_; }
    Sprite* skipButton() const { return skipButton_; }
    Sprite* phone() const { return phone_; }
    Sprite* room() const { return room_; }
    Sprite* heart() const { return heart_; }
    Sprite* nightView() const { return nightView_; }
    Sprite* morningView() const { return morningView_; }
    Sprite* pictureBook() const { return pictureBook_; }
    SkeletonNode* boy() const { return view2_; }
    SkeletonNode* dialling() const { return view3_; }
    SkeletonNode* answering() const { return view4_; }
    const SceneEntry& entry() const { return entry_; }

private:
    void buildPictures();
    void buildBoard();
    void buildSkip();
    // The board's rise: up to y, a pause to read, back down, then `next`.
    IntervalAction* rise(float y, void (StoryView::*next)());
    float duration(SkeletonNode* rig, const char* animation) const;

    SceneEntry entry_;
    Sprite* firstPicture_ = nullptr;
    Vec2 touchPoint;
    Sprite* pictureBook_ = nullptr;
    Sprite* room_ = nullptr;
    Sprite* heart_ = nullptr;
    Sprite* board_ = nullptr;
    Label* boardLabel_ = nullptr;
    Sprite* phone_ = nullptr;
    SkeletonNode* view2_ = nullptr;
    SkeletonNode* view3_ = nullptr;
    SkeletonNode* view4_ = nullptr;
    Sprite* nightView_ = nullptr;
    Sprite* morningView_ = nullptr;
    int dialogueStep = 0;
    Sprite* leftVibration_ = nullptr;
    Sprite* rightVibration_ = nullptr;
    Label* nightLabel_ = nullptr;
    std::array<Sprite*, kShineCount + 1> shine{};  // entries 1 to 5
    Sprite* skipButton_ = nullptr;
    Label* skipLabel_ = nullptr;
    int dialStep = 0;
};

}  // namespace velmora
