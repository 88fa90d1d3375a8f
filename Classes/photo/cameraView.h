#pragma once
// The photo studio, level 5: Emma as the makeover left her and John, both draggable, in one of three sets, with six
// particle effects to switch on and off, two thumbnail panels that fold away, and the camera that writes the photo,
// shows it framed in a popup and hands it to the gallery. It only reads the makeover.
//
// Sources by topic: cameraView.cpp (set-up and leaving), cameraView_Boy.cpp (John's animations and the dialogue),
// cameraView_Photo.cpp (praise, effects, the photo and the panel fold) and cameraView_Touch.cpp.

#include <array>

#include "Classes/figure/Figure.h"
#include "Classes/shell/Create.h"
#include "Classes/shell/SceneEntry.h"
#include "engine/core/Types.h"
#include "engine/scene/Scene.h"

namespace velmora {

class Label;
class ParticleSystem;
class SkeletonNode;
class Sprite;

class cameraView : public Layer {
public:
    static constexpr int kSets = 3;
    static constexpr int kEffects = 6;
    static constexpr int kEmitters = 9;         // effects 1-5, then the four emitters of effect 6
    static constexpr int kTopCentreEffect = 6;  // its four emitters pour from the top centre

    enum DragTarget { kNothing = 0, kBoy = 1, kGirl = 2 };

    static constexpr float kVoiceHoldSeconds = 2.5f;
    static constexpr float kOpeningQuietSeconds = 3.0f;
    static constexpr float kTouchBackAfterSeconds = 0.5f;
    static constexpr float kMenuLeavesAfter = 0.5f;
    // A pair of animations that the rig lacks still takes this long, so the chain never spins on the spot.
    static constexpr float kMissingPairSeconds = 1.0f;

    static Scene* createScene();
    static cameraView* create();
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
    Sprite* set() const { return background; }
    Sprite* ornament() const { return circle; }
    Sprite* sparkle(int i) const { return glitter[ix(i)]; }
    Sprite* lamp(int i) const { return light[ix(i)]; }
    Sprite* girlHolder() const { return girlPanel; }
    Sprite* boyHolder() const { return boyPanel; }
    Layer* girlParts() const { return girlLayer; }
    SkeletonNode* boy() const { return boySkeleton; }
    Sprite* boysShadow() const { return boyShadow; }
    Layer* setsPanel() const { return galleryPanel; }
    Layer* effectsPanel() const { return particlePanel; }
    Sprite* setThumb(int i) const { return galleryThumb[ix(i)]; }
    Sprite* effectThumb(int i) const { return particleThumb[ix(i)]; }
    Sprite* setsButton() const { return galleryButton; }
    Sprite* effectsButton() const { return particleButton; }
    Sprite* camera() const { return cameraButton; }
    ParticleSystem* emitter(int i) const { return effect[ix(i)]; }
    Layer* popup() const { return photoPopup; }
    Sprite* photo() const { return photoSprite; }
    Sprite* closer() const { return closeButton; }
    Sprite* saver() const { return saveButton; }
    Sprite* menu() const { return menuButton; }
    Sprite* board() const { return dialogueBoard; }
    Label* line() const { return dialogueLabel; }
    bool isOn(int i) const { return effectOn[ix(i)]; }
    bool folded() const { return panelsHidden; }
    bool voiceIsBusy() const { return voiceBusy; }
    int dragging() const { return dragTarget; }
    const SceneEntry& entry() const { return entry_; }

private:
    cameraView() = default;
    friend cameraView* createInitialised<cameraView>();
    static size_t ix(int n) { return static_cast<size_t>(n); }

    // ---- set-up and leaving (cameraView.cpp) ----
    void createStudio();
    void createCharacters();
    void createPanels();
    void createEffects();
    void createPopup();
    void createDialogue();
    void InitMaintain();
    void funSoundON();
    void Start_Vocal();

    // ---- John and the dialogue (cameraView_Boy.cpp) ----
    void BoyAnimation();
    void ShowFirstLabel();
    void ShowSecondLabel();

    // ---- praise, effects, the photo, folding (cameraView_Photo.cpp) ----
    void appreciation();
    void generateParticle();
    void take_Photo();
    void btnTapAction();
    void showSet(int i);

    // ---- touch (cameraView_Touch.cpp) ----
    bool isPopupShut() const;
    bool isPopupSettled() const;
    void touchStudio();
    void touchPopup();
    bool tapSetThumb();
    bool tapEffectThumb();
    bool tapButtons();
    bool takeHold();
    void tapMenu();
    void drag();
    void letGo();
    bool camerasBusy() const;

    SceneEntry entry_;
    GirlFigure girl;

    // ---- state of this visit ----
    bool voiceBusy = false;
    std::array<bool, kEffects + 1> effectOn{};  // 1-6
    int selectedEffect = 0;
    bool panelsHidden = false;
    int dragTarget = kNothing;
    Vec2 touchPoint;

    // ---- nodes: the scene graph owns them ----
    Sprite* background = nullptr;
    Sprite* circle = nullptr;
    std::array<Sprite*, 5> glitter{};  // 1-4
    std::array<Sprite*, 3> light{};    // 1-2
    Sprite* boyPanel = nullptr;
    Sprite* girlPanel = nullptr;
    SkeletonNode* boySkeleton = nullptr;
    Sprite* boyShadow = nullptr;
    Layer* girlLayer = nullptr;
    Layer* galleryPanel = nullptr;
    Layer* particlePanel = nullptr;
    Sprite* galleryPanelBg = nullptr;
    Sprite* particlePanelBg = nullptr;
    std::array<Sprite*, kSets + 1> galleryThumb{};      // 1-3
    std::array<Sprite*, kEffects + 1> particleThumb{};  // 1-6
    Sprite* galleryButton = nullptr;
    Sprite* particleButton = nullptr;
    Sprite* cameraButton = nullptr;
    std::array<ParticleSystem*, kEmitters + 1> effect{};  // 1-9
    Layer* photoPopup = nullptr;
    Sprite* popupBackground = nullptr;
    Sprite* popupFrame = nullptr;
    Sprite* photoSprite = nullptr;
    Sprite* closeButton = nullptr;
    Sprite* saveButton = nullptr;
    Sprite* menuButton = nullptr;
    Sprite* dialogueBoard = nullptr;
    Label* dialogueLabel = nullptr;
};

}  // namespace velmora
