#pragma once
// The spa, the first level: Emma arrives tired and smudged, and sixteen treatments on seven tool pages make her
// radiant. Each treatment counts once; when all sixteen are counted the level celebrates, and the player stays
// until the Menu button or the back key leads back to the village. Nothing is stored.
//
// The source is split by topic: the scene and the face (Spa_View.cpp), the tool panel and its pages (_Panel), the
// touches (_Touch), the treatments and their counting (_Treatments), the masks and the eye-circle eraser (_Painting),
// bubbles, shower and water drops (_Water), and the voices and the eyes (_Voices).

#include <array>
#include <cstdint>

#include "Classes/shell/SceneEntry.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Types.h"
#include "engine/scene/Scene.h"

namespace velmora {

class Animation;
class MenuItemImage;
class Menu;
class ParticleSetup;
class ParticleSystem;
class RenderTarget;
class Sprite;

namespace spa {

// What the finger holds (`currentTool`). The soap, the cucumber slices and the eye-circle remover have no code:
// `chosenSoap`, `heldLeftSlice` / `heldRightSlice` and `eraserArmed` say when they are in hand.
enum Tool : int {
    kNoTool = -1,
    kWashedOff = 0,  // the bubble wash has just sent the shower home
    kMaskBrush = 1,
    kMaskTube = 2,
    kMaskHand = 3,
    kShower = 4,
    kTowel = 5,
    kPimpleRemover = 9,
    kTweezer = 10,
    kShinerBrush = 11,
    kSpotRemover = 13,
};

// The tool pages (`counter`).
enum Page : int {
    kSoapPage = 0,
    kMask1Page = 1,
    kPimplePage = 2,
    kMask2Page = 3,
    kCucumberPage = 4,
    kBrowPage = 5,
    kMask3Page = 6,
};
constexpr int kFirstPage = kSoapPage;
constexpr int kLastPage = kMask3Page;

// Once-flags of the treatments (`firsttime`).
enum OnceFlag : int {
    kMask1Counted = 0,
    kMask2Counted = 1,
    kMask3Counted = 2,
    kWash1Counted = 3,
    kWash2Counted = 4,
    kDry0Counted = 5,
    kDry2Counted = 6,
    kDry1Counted = 7,
    kPimplesCounted = 12,
    kHairsCounted = 13,
    kShineCounted = 14,
    kSpotsCounted = 16,
    kCompletionArmed = 19,
    kCucumbersCounted = 22,
    kSoapRubCounted = 24,
    kOnceFlagCount = 25,
};

// Once-flags of the completion bursts (`sin`).
enum BurstFlag : int {
    kMask1Burst = 1,
    kMask2Burst = 2,
    kMask3Burst = 3,
    kSoapWashBurst = 4,
    kDry2Burst = 5,
    kDry1Burst = 6,
    kPimplesBurst = 7,  // guards the pimples' count as well
    kSoapWashCounted = 10,
    kBurstFlagCount = 11,
};

// Tags that are states.
enum DropTag : int { kDropFree = 0, kDropDried = 10, kDropWet = 20 };
enum PimpleTag : int { kPimpleGone = 0, kSpot = 8, kPimple = 9 };
enum HairTag : int { kHairPlucked = 0, kHairInPlace = 10 };
constexpr int kTowelPromptSpoken = 10;  // the towel's tag
constexpr int kNoTowelPrompt = 0;

// `showerPickFlag`: whether the shower has been picked up since the page was entered.
enum ShowerPick : int { kShowerNotYetPicked = -1, kShowerPicked = 1 };

// `showerMode`: the water counts its moves towards the drops, or washes a painted mask off.
enum ShowerMode : int { kShowerCountsMoves = 1, kShowerWashesMask = 2 };

constexpr int kTreatmentCount = 16;
constexpr int kSoapCount = 3;  // the third soap is parked off-screen
constexpr int kBubblePoints = 16;
constexpr int kDropCount = 18;
constexpr int kBrowHairs = 8;
constexpr int kPimples = 5;
constexpr int kCheckpoints = 23;   // entry 12 stays at the layer's origin, so 22 lie on the face
constexpr int kMaskDone = 22;      // `move` when every placed checkpoint is covered
constexpr int kMaskWashable = 23;  // `move` once the page's mask is complete
constexpr int kEyeCirclesDone = 21;
constexpr int kEyeCirclesOver = 22;
constexpr int kPromptTimers = 45;
// `moveCountdown`: moves of the water over the face before it brings the drops, or of the shiner before it is done.
constexpr int kCountdownAtPageEntry = 150;
constexpr int kWaterMovesBeforeDrops = 50;
constexpr int kShineMoves = 50;
constexpr int kCountdownSpent = -1;
constexpr int kPlates = 3;

// The stamps' blend factors, as GL numbers them: the mask keeps the face where its stamp is opaque (destination
// times source alpha), the eraser wipes the circles where its stamp is opaque (destination times one minus it).
constexpr uint32_t kBlendZero = 0, kBlendSrcAlpha = 0x0302, kBlendOneMinusSrcAlpha = 0x0303;

// `RandomSound`'s answer when a pick-up prompt may speak.
constexpr int kPromptMaySpeak = 2;
// How long a spoken prompt keeps quiet before it may speak again: 5 to 15 s, drawn afresh each time.
float promptCoolDownSeconds();

// Sound effects as the spa plays them: once, or looping until stopped by their id. Silent without a sound engine.
SoundId playSound(const char* file, bool loop = false);
void stopSound(SoundId id);
void stopAllSounds();
// The scene's event dispatch as a whole: the tools, the page arrows, the Menu button and the back key.
void setInput(bool on);
// Empties an off-screen canvas to transparent (nothing happens without one).
void clearCanvas(RenderTarget* canvas);
// An opacity lowered by `by`, stopping at 0 so that a faded sprite can never wrap round to opaque.
uint8_t lowered(uint8_t opacity, int by);

}  // namespace spa

class Spa_View : public Layer {
public:
    static Scene* createScene();
    static Spa_View* create();
    bool init() override;
    void onKeyReleased(KeyCode code, Event* event);

    virtual void set_Character(int character);
    virtual void set_Panel();
    virtual void setPanel_tools();
    virtual void TouchEnable();
    virtual void setSmoothRender(Touch* touch, Event* event);
    virtual void NextControl(Node* sender);
    virtual void PrevControl(Node* sender);
    virtual void ControlPanel();
    virtual bool onTouchesBegan(Touch* touch, Event* event);
    virtual void onTouchesEnded(Touch* touch, Event* event);
    virtual void onTouchesMoved(Touch* touch, Event* event);

    void HideUI();
    void ShowUi();
    void LevelRedirect();

    // ---- what a test looks at ----
    int treatmentsCounted() const { return phasecomplete; }
    int page() const { return counter; }
    int tool() const { return currentTool; }
    int maskProgress() const { return move; }
    Sprite* dirtSprite() const { return dirt; }
    Sprite* maskOverlay(int n) const { return n == 1 ? maskOverlay1 : n == 2 ? maskOverlay2 : maskOverlay3; }
    Sprite* towelSprite() const { return towel; }
    Sprite* drop(int k) const { return waterDrop[idx(k)]; }

private:
    static constexpr size_t idx(int i) { return static_cast<size_t>(i); }

    // ---- set-up and the face (Spa_View.cpp) ----
    void startNewMakeover();
    void makeFaceParts();
    void makeBlemishes();
    void makeBubbles();
    void makeCheckpoints(std::array<Sprite*, spa::kCheckpoints>& checkpoints, const Vec2* table);

    // ---- the panel (Spa_View_Panel.cpp) ----
    void setHomePositions();
    void makeTools();
    void makePlates();
    void popInPageTools();
    void clearMaskOverlays();
    // The page state put back; the node's own setPosition overloads stay at hand.
    using Node::setPosition;
    void setPosition();
    void CheckCucumberDone();
    void putSlicesBack();

    // ---- touches (Spa_View_Touch.cpp) ----
    Vec2 locationInLayer(const Touch* touch) const;
    bool hits(const Node* node) const;
    void pickUpSoap(int p);
    void pickUpSlice(int p, bool left);
    bool maskUnderFinger() const;
    bool menuUnderFinger() const;
    bool eyeCircleRemoverUnderFinger() const;
    bool showerUnderFinger() const;
    bool towelUnderFinger() const;
    bool pimpleRemoverUnderFinger() const;
    bool spotRemoverUnderFinger() const;
    bool tweezerUnderFinger() const;
    bool shinerUnderFinger() const;
    void pickUpMask(Touch* touch, Event* event);
    void pickUpMenu(Touch* touch, Event* event);
    void pickUpEyeCircleRemover(Touch* touch, Event* event);
    void pickUpShower(Touch* touch, Event* event);
    void pickUpTowel(Touch* touch, Event* event);
    void pickUpPimpleRemover(Touch* touch, Event* event);
    void pickUpSpotRemover(Touch* touch, Event* event);
    void pickUpTweezer(Touch* touch, Event* event);
    void pickUpShiner(Touch* touch, Event* event);
    bool restartMask(Sprite* overlay);
    bool holdsMask() const;
    void dragMask(Touch* touch, Event* event);
    void dragEyeCircleRemover();
    void dragShower();
    void dragTowel(Touch* touch, Event* event);
    void dragSlice(int p, bool left);
    void dragPimpleRemover(Touch* touch, Event* event);
    void dragSpotRemover(Touch* touch, Event* event);
    void dragTweezer(Touch* touch, Event* event);
    void dragShiner(Touch* touch, Event* event);
    void rubWithHand();
    void releaseHeldTool();
    void sendHome(Sprite* tool, float seconds, Vec2 home, const char* restingImage);
    void settle(Sprite* tool, float seconds, Vec2 home, const char* restingImage);
    void releaseMask();
    void putEyeCircleRemoverBack();
    void releaseShower();
    void releasePimpleRemover();
    void releaseSpotRemover();
    void releaseTweezer();
    void releaseShiner();
    void releaseSlice(int& held, std::array<Sprite*, spa::kPlates + 1>& slices,
                      const std::array<Vec2, spa::kPlates + 1>& homes);
    bool speakPrompt(int timer, const char* file);

    // ---- treatments (Spa_View_Treatments.cpp) ----
    void countTreatment();
    void praise();
    void burst();
    // What finishing most treatments does: praise, the burst (once, under its flag, unless kBurstEveryTime), the
    // sparkle sound, the once-flag and the count.
    static constexpr int kBurstEveryTime = -1;
    void finishTreatment(int onceFlag, int burstFlag);
    // The burst of one of the four effect layers, with its sound, after `delay`.
    void burstOn(int layer, Vec2 at, float delay);
    void rubSoap();
    void showerStep();
    void washBubblesUnderShower();
    enum class WashedBy { Move, Frame };
    void finishSoapWash(WashedBy by);
    void dryingStep(Touch* touch, Event* event);
    void towelRubSound();
    void maskStep(Touch* touch, Event* event);
    void eyeCircleStep();
    void finishEyeCircles();
    void pimpleStep(Touch* touch, Event* event);
    void spotStep(Touch* touch, Event* event);
    void sliceStep(int p, bool left);
    bool putSliceOn(Sprite* slice, Sprite* eyeCucumber, int& held);
    void hairStep(Touch* touch, Event* event);
    void shineStep(Touch* touch, Event* event);
    void completePhase();
    void SoapVarReset();

    // ---- painting (Spa_View_Painting.cpp) ----
    void CountCompleteMask();
    void reset();
    void eraseEyeCircles();
    void startRubSound();

    // ---- water (Spa_View_Water.cpp) ----
    void waterDrops();
    void Show_Water_Drops();
    void Hide_Water_Drops();
    void wetFreeDrops(float fadeSeconds);
    void HideBubble(float dt);
    bool emptyBubble(Sprite* bubbleSprite);
    void ShowerOpasity(float dt);
    void ShowerPosition();
    void setOriginPalace() {}
    void Particals() {}

    // ---- voices and eyes (Spa_View_Voices.cpp) ----
    void late_SpaSound();
    void PanelRendomSound();
    void voiceRandomSound();
    void RendomTowelSound();
    int RandomSound();
    void ChangeVariable();
    void TapSound();
    void EyeBlink();
    void closeEye();
    void openEye();

    // ---- the state, as the level keeps it ----
    SceneEntry entry_;
    int characterNumber = 0;
    std::array<ParticleSetup*, 5> particleLayer{};  // entries 1-4
    Sprite* eraserStamp = nullptr;
    RenderTarget* eyeCircleCanvas = nullptr;
    Vec2 eraserLastPoint, eraserPoint;
    std::array<Sprite*, spa::kCheckpoints> eyeCheckpoints{};
    int eyeCirclesCleared = 0;
    int phasecomplete = 0;
    std::array<int, spa::kBurstFlagCount> sin{};
    Sprite* background = nullptr;
    Sprite* pimpleBottle = nullptr;
    RenderTarget* faceCanvas = nullptr;
    int eraserArmed = 0;
    Layer* faceLayer = nullptr;
    Sprite* faceBody = nullptr;
    Sprite* eyes = nullptr;
    Sprite* headTowel = nullptr;
    Animation* blinkAnimation = nullptr;  // held by the blink that runs it
    Sprite* soapSoundTimer = nullptr;
    Sprite* dirt = nullptr;
    Sprite* faceDots = nullptr;
    Sprite* maskOverlay1 = nullptr;
    Sprite* maskOverlay2 = nullptr;
    Sprite* maskOverlay3 = nullptr;
    Sprite* eyeCircles = nullptr;
    Sprite* noseDots = nullptr;
    std::array<Sprite*, spa::kBrowHairs> browHair{};
    std::array<Sprite*, spa::kPimples> pimple{};
    Layer* panelLayer = nullptr;
    Sprite* panelBackground = nullptr;
    MenuItemImage* nextArrow = nullptr;
    MenuItemImage* prevArrow = nullptr;
    Menu* arrowMenu = nullptr;
    int counter = spa::kSoapPage;
    Sprite* maskBottle = nullptr;
    Sprite* maskBrush = nullptr;
    Sprite* towel = nullptr;
    Sprite* shower = nullptr;
    Sprite* pimpleRemover = nullptr;
    Sprite* spotRemover = nullptr;
    Sprite* tweezer = nullptr;
    Sprite* shinerBottle = nullptr;
    Sprite* shinerBrush = nullptr;
    Sprite* glowBottle = nullptr;
    Sprite* glowBrush = nullptr;
    std::array<Sprite*, spa::kPlates + 1> cucumberPlate{};  // entries 1-3
    std::array<Sprite*, spa::kPlates + 1> leftSlice{};
    std::array<Sprite*, spa::kPlates + 1> rightSlice{};
    Sprite* eyeCircleRemover = nullptr;
    std::array<Sprite*, spa::kCheckpoints> DummyImg{};
    ParticleSystem* showerParticle = nullptr;
    std::array<Sprite*, spa::kDropCount + 1> waterDrop{};  // entries 1-18
    Sprite* maskStamp = nullptr;                           // looked at only while a stroke is drawn
    Sprite* tipBox = nullptr;
    Sprite* faceBox = nullptr;
    ParticleSystem* toolCompleteParticle = nullptr;
    ParticleSystem* pimpleParticle = nullptr;
    ParticleSystem* shineParticle = nullptr;
    ParticleSystem* glowParticle = nullptr;
    ParticleSystem* phaseCompleteParticle = nullptr;
    std::array<Vec2, spa::kDropCount + 1> drop_point{};
    std::array<Sprite*, spa::kPimples> pimpleMarker{};
    Sprite* noseMarker = nullptr;
    std::array<Vec2, spa::kSoapCount + 1> soapHome{};
    Vec2 maskBottleHome1, maskBrushHome1, maskBottleHome2, maskBrushHome2, towelHome, showerHome;
    std::array<Vec2, spa::kPlates + 1> plateHome{}, leftSliceHome{}, rightSliceHome{};
    Vec2 pimpleRemoverHome, spotRemoverHome, tweezerHome, eyeCircleRemoverHome;
    Vec2 glowBottleHome, glowBrushHome, shinerBottleHome, shinerBrushHome;
    int lastTool = 0;
    int showerPickFlag = spa::kShowerNotYetPicked;
    int spotsRemoved = 0;
    int maskPage = -1;  // the page on which the current mask was started
    SoundId shinerSoundId = 0, loopSoundId = 0, rubSoundId = 0;
    int rubBusy = 0;
    int panelSoundIndex = 0;
    int praiseIndex = 0;
    SoundId voiceId = 0;
    int move = 0;
    int currentTool = spa::kNoTool;
    int moveCountdown = 0;
    int showerMode = spa::kShowerCountsMoves;
    std::array<bool, spa::kOnceFlagCount> firsttime{};
    int dropsDried = 0, pimplesRemoved = 0, hairsPlucked = 0;
    Vec2 touchPoint;
    Sprite* leftEyeCucumber = nullptr;
    Sprite* rightEyeCucumber = nullptr;
    std::array<Sprite*, spa::kSoapCount + 1> soap{};  // entries 1-3
    std::array<Vec2, spa::kBubblePoints + 1> bubblePoint{};
    std::array<std::array<Sprite*, spa::kBubblePoints + 1>, spa::kSoapCount + 1> bubble{};  // [soap][point]
    Sprite* hand = nullptr;
    int bubbleZ = 0, chosenSoap = 0, emptiedBubbleCount = 0;
    Sprite* showerBox = nullptr;
    int heldLeftSlice = 0, heldRightSlice = 0;
    std::array<Sprite*, spa::kPimples> pimpleDot{};
    int fullBubbleCount = 0;
    ParticleSystem* spotParticle = nullptr;
    std::array<Sprite*, spa::kPromptTimers + 1> promptTimer{};  // entries 1-45
    Sprite* menuButton = nullptr;
};

}  // namespace velmora
