#pragma once
// The wardrobe, level 4: the made-up girl at full length, a category panel that slides in from the right, an item
// panel for the open category with "none" as item 0, and the hue slider that recolours what she wears there. What
// she wears lives in her sprites and in the makeover globals, so the studio and the next visit dress her alike.
//
// Sources by topic: dressupView.cpp (set-up, the eye, leaving), dressupView_Wardrobe.cpp (categories, pages,
// wearing, praise, the slider) and dressupView_Touch.cpp.

#include <array>
#include <cstdint>

#include "Classes/figure/Figure.h"
#include "Classes/shell/Create.h"
#include "Classes/shell/SceneEntry.h"
#include "engine/core/Types.h"
#include "engine/scene/Scene.h"

namespace velmora {

class ParticleSetup;
class Slider;
class Sprite;
class SpriteWithHue;

class dressupView : public Layer {
public:
    static constexpr int kFirstPageCategories = 5;  // the category panel's second page holds 6-8
    static constexpr uint8_t kArrowActive = 255;
    static constexpr uint8_t kArrowInert = 150;
    static constexpr float kPanelAwayX = 1068;       // both panels wait here, off the screen
    static constexpr float kCategoriesAsideX = 200;  // the category panel while the items are open
    static constexpr float kTuckedX = 130;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kTouchLockSeconds = 0.5f;
    static constexpr float kVoiceHoldSeconds = 2.5f;

    static Scene* createScene();
    static dressupView* create();
    bool init() override;

    bool onTouchesBegan(Touch* touch, Event* event);
    void onTouchesMoved(Touch* touch, Event* event);
    void onTouchesEnded(Touch* touch, Event* event);
    void onKeyReleased(KeyCode code, Event* event);

    void EnableTouch();
    void DisableTouch();
    void LevelRedirect();

    // ---- what a test looks at ----
    const GirlFigure& figure() const { return girl; }
    Layer* characters() const { return characterLayer; }
    Layer* categoryPanel() const { return mainPanel; }
    Layer* itemPanel() const { return subPanel; }
    Sprite* categoryThumb(int c) const { return mainThumb[ix(c)]; }
    Sprite* itemThumb(int c, int n) const { return sideThumb[ix(c)][ix(n)]; }
    Sprite* categoryArrow(bool next) const { return next ? mainNext : mainPrev; }
    Sprite* itemArrow(bool next) const { return next ? subNext : subPrev; }
    Sprite* categoryTab() const { return backSubPanel; }
    Sprite* itemTab() const { return backMainPanel; }
    Sprite* menu() const { return menuButton; }
    Slider* slider() const { return hueSlider; }
    int openCategory() const { return whichMainThumb; }
    int itemPage() const { return subPage; }
    int categoryPage() const { return mainPage; }
    int items(int c) const { return itemCount[ix(c)]; }
    bool voiceBusy() const { return vocalLock; }
    const SceneEntry& entry() const { return entry_; }

private:
    dressupView() = default;
    friend dressupView* createInitialised<dressupView>();
    static size_t ix(int n) { return static_cast<size_t>(n); }

    // ---- set-up and the eye (dressupView.cpp) ----
    void createCategoryPanel();
    void createItemPanel();
    void InitMaintain();
    void DoEyeRotation();
    void StopEyeRotation();
    void funSoundON();
    void Start_Vocal();

    // ---- categories, items and hue (dressupView_Wardrobe.cpp) ----
    void funMainThumbVocal();
    void appreciation();
    void valueChanged(Slider* sender);
    void funwhichThumbSelected(int n);
    void whichThumbVisible();
    void funmainPanelNextPrevMange();
    void itemChange(int n);
    void takeOff(int c);
    void putOn(int c, int n);
    void hideAllItemThumbs();
    void showItemThumbs(int c, int first, int last);
    static void wiggle(Node* thumb);
    bool speak(const char* vocal);

    // ---- touch (dressupView_Touch.cpp) ----
    void touchCategories();
    void touchItems();
    void touchTucked();
    void touchMenu();
    void tapCategory(int c);
    void tapItem(int j);
    void tuck(bool away);
    bool openAt(const Layer* panel) const;

    SceneEntry entry_;
    GirlFigure girl;

    // ---- nodes: the scene graph owns them ----
    ParticleSetup* particles = nullptr;
    Sprite* menuButton = nullptr;
    Sprite* background = nullptr;
    Slider* hueSlider = nullptr;
    Layer* characterLayer = nullptr;
    Layer* mainPanel = nullptr;
    Layer* subPanel = nullptr;
    Sprite* mainPanelBg = nullptr;
    Sprite* subPanelBg = nullptr;
    Sprite* mainNext = nullptr;
    Sprite* mainPrev = nullptr;
    Sprite* subNext = nullptr;
    Sprite* subPrev = nullptr;
    Sprite* backSubPanel = nullptr;
    Sprite* backMainPanel = nullptr;
    std::array<Sprite*, 10> mainThumb{};                               // 1-8
    std::array<std::array<Sprite*, 50>, 10> sideThumb{};               // [1-8][0 to the item count]
    std::array<int, 10> itemCount{0, 10, 12, 14, 12, 12, 10, 10, 11};  // 1-8

    // ---- state of this visit ----
    Vec2 eyeRest = GirlFigure::kEyeRest;
    Vec2 touchPoint;
    Vec2 mainPanelTouch;
    Vec2 subPanelTouch;
    int whichMainThumb = 0;  // the open category, 0 before the first tap
    int mainPage = 1;
    int subPage = 1;
    bool vocalLock = true;
};

}  // namespace velmora
