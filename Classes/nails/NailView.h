#pragma once
// The nail salon, the third level: a hand with five nails. In hand view the player picks the backdrop, the nails'
// shape and a ring, and the camera saves a photo of the hand to the gallery; a tap on a fingertip zooms onto that
// finger, whose nail takes colour, glow, glitter, a pattern, diamonds and clip-art stickers, is wiped with the
// remover, and can be copied onto the other four with Apply-all. Done goes back to the whole hand. Nothing is
// handed on to other levels but the photo.
//
// The source is split by topic: the scene and its nodes (NailView.cpp), voices, photo and the ways out (_Voices),
// the category and item panels (_Panels), the finger view and the touches (_Touch), and Apply-all (_ApplyAll).

#include <array>

#include "Classes/shell/SceneEntry.h"
#include "engine/core/Types.h"
#include "engine/scene/Scene.h"

namespace velmora {

class Clipping_finger;
class ParticleSetup;
class Sprite;

namespace nails {

// The categories, numbered as the main panel shows them: 1-3 in hand view, 4-9 in finger view.
enum Category : int {
    kBackground = 1,
    kNailShape = 2,
    kRing = 3,
    kColour = 4,
    kGlow = 5,
    kGlitter = 6,
    kPattern = 7,
    kDiamond = 8,
    kClipArt = 9,
};
constexpr int kFirstCategory = kBackground;
constexpr int kLastCategory = kClipArt;
constexpr int kFingerCount = 5;
constexpr int kMostItems = 49;  // room in a category's row of `subThumb`, item 0 unused
constexpr int kMainPages = 3;   // of the main panel in finger view

// Tags that are states.
constexpr int kVisitedFinger = 2;  // a tap hint whose finger has been zoomed on
constexpr int kRingWorn = 3;       // the ring's tag once one is chosen

}  // namespace nails

// The five nails, left to right on the hand, in slots 1-5; valid only while a nail scene exists.
extern std::array<Clipping_finger*, 10> clip;
// The level's completion-effect layer.
extern ParticleSetup* par_nail;

class NailView : public Layer {
public:
    static Scene* createScene();
    static NailView* create();
    bool init() override;

    bool onTouchesBegan(Touch* touch, Event* event);
    void onTouchesMoved(Touch* touch, Event* event);
    void onTouchesEnded(Touch* touch, Event* event);
    void onKeyReleased(KeyCode code, Event* event);

    void EnableTouch();
    void DisableTouch();
    void EnableKeyBack();
    void Start_Vocal();

    // ---- voices, photo and the ways out (NailView_Voices.cpp) ----
    void funsoundOn();
    void appre();
    void mainThumbVocal();
    // False when the photo could not be taken: the gallery is then not asked to save an older one.
    bool take_Photo();
    void LevelRedirect();
    void HideLevel();

    // ---- the panels (NailView_Panels.cpp) ----
    void funwhichThumbSelected(int category);
    void whichThumbVisible();
    void funmainPanelNextPrevManage();

    // ---- finger view (NailView_Touch.cpp) and Apply-all (NailView_ApplyAll.cpp) ----
    void ZoomOutHandLayer();
    void applyToAllFingers();

    // ---- what a test looks at ----
    int category() const { return selectedCategory; }
    int page() const { return subPage; }
    int panelPage() const { return mainPage; }
    int finger() const { return selectedFinger; }
    bool voiceGateClosed() const { return voiceBusy; }
    bool cottonHeld() const { return cottonDragging; }
    bool inFingerView() const;
    Layer* hand() const { return handLayer; }
    Layer* mainPanelLayer() const { return mainPanel; }
    Layer* subPanelLayer() const { return subPanel; }
    Sprite* backgroundSprite() const { return background; }
    Sprite* overlay() const { return shapeOverlay; }
    Sprite* ringSprite() const { return ring; }
    Sprite* categoryThumb(int n) const { return mainThumb[idx(n)]; }
    Sprite* itemThumb(int n, int j) const { return subThumb[idx(n)][idx(j)]; }
    Sprite* mainArrow(bool next) const { return next ? mainNext : mainPrevious; }
    Sprite* subArrow(bool next) const { return next ? subNext : subPrevious; }
    Sprite* fingertipHint(int i) const { return tapHint[idx(i)]; }
    Sprite* menu() const { return menuButton; }
    Sprite* applyAll() const { return applyAllButton; }
    Sprite* done() const { return doneButton; }
    Sprite* camera() const { return cameraButton; }
    Sprite* cotton() const { return removerCotton; }
    Sprite* bottle() const { return removerBottle; }
    Sprite* hint() const { return hintHand; }
    const SceneEntry& entry() const { return entry_; }
    static int itemsIn(int category);
    static int pagesOf(int category);

private:
    static constexpr size_t idx(int i) { return static_cast<size_t>(i); }

    // ---- set-up (NailView.cpp) ----
    void buildMenuAndEffects();
    void buildHand();
    void buildMainPanel();
    void buildRemover();
    void buildSubPanel();
    void buildItemThumbs();
    void buildFingers();
    void buildWhiteLayers();
    void buildTapHints();
    void buildButtons();

    // ---- voices (NailView_Voices.cpp) ----
    // Says `file` unless another voice holds the gate; then holds it for `holdSeconds`.
    bool gatedVoice(const std::string& file, float holdSeconds);

    // ---- panels (NailView_Panels.cpp) ----
    void stopItemWiggles(bool straighten);
    void hideAllItems();
    void showItems(int category, int first, int last);
    void setSubArrows(int page);
    void shutSubPanel();
    void showMainThumbs(int first, int last);
    void disarmSelectedFinger();

    // ---- touches (NailView_Touch.cpp) ----
    void takeTouch(const Touch* touch);
    bool shown(const Node* node) const;
    bool holds(const Node* node, Vec2 point) const;
    void tapFingertips();
    bool menuHit() const;
    void chooseMenu();
    void tapCategories();
    void tapItems();
    bool turnMainPage();
    bool turnSubPage();
    void tapButtons();
    void zoomOnFinger(int i);
    void chooseItem(int category, int item);
    void applyItem(int category, int item);
    void armColour(int category, int item);
    void addSticker(const std::string& picture);
    void showHintHand();
    void takeCotton();
    void releaseCotton();

    // ---- Apply-all (NailView_ApplyAll.cpp) ----
    static void clearStickers(Clipping_finger* finger);
    static void copyStickers(const Clipping_finger* from, Clipping_finger* to);
    static void copyPattern(const Clipping_finger* from, Clipping_finger* to);
    static void copyColour(const Clipping_finger* from, Clipping_finger* to);

    // ---- the state, as the level keeps it ----
    SceneEntry entry_;
    int selectedCategory = nails::kBackground;
    int subPage = 1;
    int mainPage = 1;
    int selectedFinger = 0;
    bool voiceBusy = false;
    bool cottonDragging = false;
    bool colourHintShown = false;
    Vec2 touchPoint, touchInMainPanel, touchInSubPanel;

    Sprite* menuButton = nullptr;
    Sprite* background = nullptr;
    Layer* handLayer = nullptr;
    Sprite* shapeOverlay = nullptr;
    Layer* mainPanel = nullptr;
    Layer* subPanel = nullptr;
    std::array<Sprite*, nails::kLastCategory + 1> mainThumb{};
    std::array<std::array<Sprite*, nails::kMostItems + 1>, nails::kLastCategory + 1> subThumb{};
    Sprite* mainNext = nullptr;
    Sprite* mainPrevious = nullptr;
    Sprite* subNext = nullptr;
    Sprite* subPrevious = nullptr;
    std::array<Sprite*, nails::kFingerCount + 1> tapHint{};  // entries 1-5
    Sprite* ring = nullptr;
    Sprite* removerBottle = nullptr;
    Sprite* removerCotton = nullptr;
    Sprite* applyAllButton = nullptr;
    Sprite* doneButton = nullptr;
    Sprite* cameraButton = nullptr;
    Sprite* hintHand = nullptr;
};

}  // namespace velmora
