#pragma once
// The title: each visit clears the last makeover, plays a 4.3 s intro (the picture zooms out, the couple kisses,
// the letters pop, the buttons roll in) and then waits for a tap. Share sends the title without its buttons, the
// two switches silence the music or the effects for the rest of the run, and Play opens the story.

#include <array>

#include "Classes/shell/SceneEntry.h"
#include "engine/core/Types.h"
#include "engine/scene/Scene.h"

namespace velmora {

class Layer;
class ParticleSystem;
class SkeletonNode;
class Sprite;

class MainScreen : public Layer {
public:
    static constexpr int kLetterCount = 5;
    static constexpr int kDropCount = 7;
    // A button's tag while it bounces, and after.
    static constexpr int kBusyTag = 10;
    static constexpr int kReadyTag = 1;

    static Scene* createScene();
    static MainScreen* create();
    bool init() override;

    bool onTouchesBegan(Touch* touch, Event* event);
    void onTouchesMoved(Touch* touch, Event* event);
    void onTouchesEnded(Touch* touch, Event* event);
    void onKeyReleased(KeyCode code, Event* event);

    // ---- the intro, in the order it plays ----
    void StartMusic();
    void StartEffect();
    void showCustomPopup();
    void ThisAnchorPointChange();
    void buttonentry();
    void TitleIdleEffect();

    // ---- input gates and ways out ----
    void Touch_Method(float seconds);
    void EnableTouch();
    void DisableTouch();
    void EnableShareButton();
    void navigate();
    void Tap_Sound();

    // What a test looks at.
    Sprite* soundButton() const { return soundButton_; }
    Sprite* musicButton() const { return musicButton_; }
    Sprite* shareButton() const { return shareButton_; }
    Sprite* playButton() const { return playButton_; }
    Layer* titleLayer() const { return titleLayer_; }
    Sprite* letter(int i) const { return letters_[static_cast<size_t>(i - 1)]; }
    Sprite* drop(int i) const { return drops_[static_cast<size_t>(i - 1)]; }
    Sprite* background() const { return background_; }
    SkeletonNode* couple() const { return couple_; }
    bool shareIsLocked() const { return shareLocked != 0; }
    const SceneEntry& entry() const { return entry_; }

private:
    void buildBackdrop();
    void Create_PlayArea();
    void applySoundSwitches();
    void scheduleIntro();

    // ---- routing at touch-down ----
    bool isFree(const Sprite* button) const;
    bool letterHit() const;
    void bounce(Sprite* button);
    void touchShare();
    void touchMusic();
    void touchSound();
    void touchPlay();
    void wobbleTitle();

    SceneEntry entry_;
    Sprite* background_ = nullptr;
    std::array<Sprite*, 2> clouds_{};
    ParticleSystem* rain_ = nullptr;
    ParticleSystem* hearts_ = nullptr;
    Sprite* glitter_ = nullptr;
    SkeletonNode* couple_ = nullptr;
    Sprite* soundButton_ = nullptr;
    Sprite* musicButton_ = nullptr;
    Sprite* shareButton_ = nullptr;
    Sprite* playButton_ = nullptr;
    Layer* titleLayer_ = nullptr;
    std::array<Sprite*, kLetterCount> letters_{};
    std::array<Sprite*, 3> water_{};
    std::array<Sprite*, kDropCount> drops_{};

    int titleOffsetY = 0;
    int shareLocked = 0;
    Vec2 touchPoint;
};

}  // namespace velmora
