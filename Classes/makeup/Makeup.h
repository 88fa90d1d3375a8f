#pragma once
// The makeup table, level 2: the girl's face painted through a `DrawMakeover` with the makeup tools of a ten-page
// bottom panel, a side panel of colour and item thumbnails, the eye lens, hair and accessories recoloured by the hue
// slider, spoken prompts, and the hand-over of the face to the later levels when the player leaves.
//
// The level never paints: it arms the painting layer (draw mode, brush, stamp offset, picture) for the tool, colour
// or eyelash shape the player touched, and disarms it when a carried tool is put down. Sources by topic:
// Makeup.cpp (set-up, the girl, prompts, leaving), Makeup_Accessories.cpp (items and the hue slider),
// Makeup_BottomPanel.cpp, Makeup_SidePanel.cpp, Makeup_Tools.cpp (what a tap arms) and Makeup_Touch.cpp.

#include <array>
#include <cstdint>
#include <string>

#include "Classes/shell/Create.h"
#include "Classes/shell/SceneEntry.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Types.h"
#include "engine/scene/Scene.h"

namespace velmora {

class DrawMakeover;
class ParticleSetup;
class Slider;
class Sprite;
class SpriteWithHue;

class Makeup : public Layer {
public:
    // The 44 bottom tools, by number.
    enum Tool : int {
        kNoTool = -1,
        kEyeLens = 0,
        kBrowEraser = 1,
        kFirstBrow = 2,
        kLastBrow = 5,
        kLinerEraser = 6,
        kFirstLiner = 7,
        kLastLiner = 10,
        kShadowEraser = 11,
        kShadowPalette = 12,
        kGlitterShadowPalette = 13,
        kLashEraser = 14,
        kFirstLashColour = 15,
        kLastLashColour = 18,
        kBlushEraser = 19,
        kBlushPalette = 20,
        kGlitterBlushPalette = 21,
        kLipsEraser = 22,
        kFirstLipstick = 23,
        kLastLipstick = 30,
        kGlitterLipsEraser = 31,
        kFirstGlitterLipstick = 32,
        kLastGlitterLipstick = 39,
        kEarrings = 40,
        kNecklace = 41,
        kHair = 42,
        kHeadPiece = 43,
    };
    static constexpr int kToolCount = 44;
    static constexpr int kPageCount = 10;
    static constexpr int kLastPage = kPageCount - 1;
    static constexpr int kShapeCount = 4;        // eyebrow, eyeliner and eyelash shapes
    static constexpr int kShapeColours = 4;      // colours of each brow and liner shape, and of the lashes
    static constexpr int kPaletteColours = 10;   // colours of each eyeshadow and blush palette
    static constexpr int kGlitterLipsticks = 8;  // the overlays carried in place of tools 32-39
    static constexpr int kLensItems = 11, kHairItems = 11, kHeadPieceItems = 11;  // 0 is "none" or the default
    static constexpr int kEarringItems = 13, kNecklaceItems = 13;
    static constexpr int kPromptCount = 12;
    static constexpr float kPanelOutX = 1300;         // the side panel's place out of sight
    static constexpr float kPanelFoldedY = -5000;     // the bottom panel's place when folded away
    static constexpr float kTouchLockSeconds = 0.8f;  // after a colour, an eraser, a lipstick or a lash shape
    static constexpr uint8_t kNotWorn = 254;          // an earring, necklace or head piece at this opacity is not worn
    static constexpr uint8_t kWorn = 255;
    static constexpr int kLongNecklace = 12;  // it hangs off-centre

    // What each tool does besides its own arming: where a tap sends the side panel, whether the tap arms the
    // painting layer (under the touch lock, or free of it) and what a drag carries.
    enum class Side { Out, In, Stays };
    enum class TapArms { Nothing, Free, Locked };
    enum class Carries { Nothing, Itself, ShadowBrush, BlushBrush, GlitterLipstick };
    struct ToolRole {
        Side side;
        TapArms arms;
        Carries carries;
    };
    static ToolRole roleOf(int tool);

    static Scene* createScene();
    static Makeup* create();
    bool init() override;

    bool onTouchesBegan(Touch* touch, Event* event);
    void onTouchesMoved(Touch* touch, Event* event);
    void onTouchesEnded(Touch* touch, Event* event);
    void onKeyReleased(KeyCode code, Event* event);

    void EnableTouch();
    void DisableTouch();
    void LevelRedirect();

    // ---- what a test looks at ----
    DrawMakeover* drawMakeover() const { return drawMakeover_; }
    Layer* characterLayer() const { return characterLayer_; }
    Layer* bottomPanel() const { return bottomPanel_; }
    Layer* sidePanel() const { return sidePanel_; }
    Sprite* tool(int t) const { return tools_[static_cast<size_t>(t)]; }
    Sprite* bottomNext() const { return bottomNext_; }
    Sprite* bottomPrevious() const { return bottomPrevious_; }
    Sprite* sideNext() const { return sideNext_; }
    Sprite* sidePrevious() const { return sidePrevious_; }
    Sprite* lensThumb(int n) const { return lensThumbs_[static_cast<size_t>(n)]; }
    Sprite* hairThumb(int n) const { return hairThumbs_[static_cast<size_t>(n)]; }
    Sprite* headPieceThumb(int n) const { return bowThumbs_[static_cast<size_t>(n)]; }
    Sprite* earringThumb(int n) const { return earingThumbs_[static_cast<size_t>(n)]; }
    Sprite* necklaceThumb(int n) const { return necklaceThumbs_[static_cast<size_t>(n)]; }
    Sprite* browColourThumb(int shape, int colour) const { return browColorThumbs_[ix(shape)][ix(colour)]; }
    Sprite* linerColourThumb(int shape, int colour) const { return linerColorThumbs_[ix(shape)][ix(colour)]; }
    Sprite* shadowThumb(int colour) const { return shadowThumbs_[ix(colour)]; }
    Sprite* glitterShadowThumb(int colour) const { return glitterShadowThumbs_[ix(colour)]; }
    Sprite* blushThumb(int colour) const { return blushThumbs_[ix(colour)]; }
    Sprite* glitterBlushThumb(int colour) const { return glitterBlushThumbs_[ix(colour)]; }
    Sprite* shadowBrush(int k) const { return shadowBrushes_[ix(k)]; }
    Sprite* blushBrush(int k) const { return blushBrushes_[ix(k)]; }
    Sprite* lashShapeSprite(int k) const { return lashShapes_[ix(k)]; }
    Sprite* glitterLipstick(int k) const { return glitterLipsticks_[ix(k)]; }
    Sprite* menuButton() const { return menuButton_; }
    Sprite* panelToggle() const { return panelToggle_; }
    Sprite* eyeBall() const { return eyeBall_; }
    SpriteWithHue* hair() const { return hair_; }
    SpriteWithHue* earing() const { return earing_; }
    SpriteWithHue* necklace() const { return necklace_; }
    SpriteWithHue* bow() const { return bow_; }
    Slider* hueSlider() const { return hueSlider_; }
    const SceneEntry& entry() const { return entry_; }
    int toolInUse() const { return whichmainpanel; }
    int tappedLast() const { return lastTool; }
    int page() const { return bottomPage; }
    int sidePageShown() const { return sidePage; }
    int heldLashShape() const { return lashShape; }
    bool carrying() const { return dragging; }

private:
    Makeup() = default;
    friend Makeup* createInitialised<Makeup>();
    static size_t ix(int n) { return static_cast<size_t>(n); }
    // The picture file through the texture cache, keeping the sprite's size; a missing file changes nothing.
    static void showPicture(Sprite* sprite, const std::string& file);
    static Vec2 necklaceAt(int n);

    // ---- set-up and the girl (Makeup.cpp) ----
    void Create_Character();
    void createFaceLayers();
    void dressFromMakeover();
    void createHueSlider();
    void DoEyeRotation();
    void StopEyeRotation();
    void HideUI();
    void ShowUi();
    void PlayVocal();

    // ---- accessories and the hue slider (Makeup_Accessories.cpp) ----
    void ChangeEyeBall();
    void ChangeHair();
    void ChangeCrown();
    void Change_Earing();
    void Change_Necklace();
    void valueChanged(Slider* sender);
    void sparkle(int burst, Vec2 at);

    // ---- bottom panel (Makeup_BottomPanel.cpp) ----
    void Create_Bottom_Panel();
    void Create_Bottom_Config();
    void placeDropShadows();
    void NextPreviousManageMethod();
    void ScaleEffect(Node* node);

    // ---- side panel (Makeup_SidePanel.cpp) ----
    void CreateSidePanel();
    void createColourThumbs();
    void createItemThumbs();
    void createPageExtras();
    void TapNextPreviousManageMethod();
    void StartEffect();
    void RotateEffect(Node* node);
    void ColorSliderManage();
    struct SideSet;
    SideSet sideSetFor(int tool) const;
    void slideSidePanelIn();
    void takeSidePanelOut();

    // ---- tool selection and paint arming (Makeup_Tools.cpp) ----
    // What the painting layer is armed with: the face layer it paints (its draw mode), the brush size, that face
    // layer's stamp offset (where the carried tool's tip is) and the picture its strokes reveal.
    struct Arming {
        int drawMode = -1;
        float brush = 1;
        Vec2 offset;
        std::string picture;
    };
    void tapTool(int t);
    void BottomPanelTouchManage();
    void FirstThumbSelected();
    // The touch lock, then the arming of the one item the player touched.
    void SidePanelColorManage(const Arming& arming);
    void arm(const Arming& arming);
    // The tool's own arming for its current colour; draw mode -1 for a tool that does not paint.
    Arming toolArming(int t) const;
    Arming lashShapeArming() const;
    void repaintLashShapes();

    // ---- touch (Makeup_Touch.cpp) ----
    Vec2 locationInLayer(const Touch* touch) const;
    bool hit(const Node* node) const;
    bool touchToggle();
    bool touchMenu();
    void touchBottomPanel();
    void touchSidePanel();
    void touchSideArrows();
    void touchItemThumbs();
    void touchColourThumbs();
    void touchShapeColourThumbs();
    void carryTo(Node* item);
    void putDownCarried();

    SceneEntry entry_;

    // ---- nodes: the scene graph owns them ----
    Sprite* background = nullptr;               // its 3 s delay is the pause between prompts
    std::array<ParticleSetup*, 3> particles{};  // bursts 1 and 2
    Layer* characterLayer_ = nullptr;
    Sprite* whitePart = nullptr;
    Sprite* eyeBall_ = nullptr;
    Vec2 eyeHome;
    Sprite* body = nullptr;
    DrawMakeover* drawMakeover_ = nullptr;
    SpriteWithHue* hair_ = nullptr;
    SpriteWithHue* earing_ = nullptr;
    SpriteWithHue* necklace_ = nullptr;
    SpriteWithHue* bow_ = nullptr;
    Slider* hueSlider_ = nullptr;
    Sprite* menuButton_ = nullptr;
    Sprite* panelToggle_ = nullptr;

    Layer* bottomPanel_ = nullptr;
    Sprite* bottomPanelBg = nullptr;
    std::array<std::string, kToolCount> toolImages;
    std::array<Vec2, kToolCount> toolHomes{};
    std::array<Sprite*, kToolCount> tools_{};
    std::array<Sprite*, kToolCount> toolShadows{};  // tool 43 has none
    Sprite* bottomNext_ = nullptr;
    Sprite* bottomPrevious_ = nullptr;
    std::array<Sprite*, kGlitterLipsticks + 1> glitterLipsticks_{};  // 1-8
    std::array<Vec2, kGlitterLipsticks + 1> glitterLipstickHomes{};

    Layer* sidePanel_ = nullptr;
    Sprite* sidePanelBg = nullptr;
    Sprite* sideNext_ = nullptr;
    Sprite* sidePrevious_ = nullptr;
    std::array<Sprite*, kLensItems> lensThumbs_{};
    std::array<Sprite*, kHairItems> hairThumbs_{};
    std::array<Sprite*, kHeadPieceItems> bowThumbs_{};
    std::array<Sprite*, kEarringItems> earingThumbs_{};
    std::array<Sprite*, kNecklaceItems> necklaceThumbs_{};
    using ShapeColourThumbs = std::array<std::array<Sprite*, kShapeColours + 1>, kShapeCount + 1>;  // [shape][colour]
    ShapeColourThumbs browColorThumbs_{};
    ShapeColourThumbs linerColorThumbs_{};
    using PaletteThumbs = std::array<Sprite*, kPaletteColours + 1>;  // 1-10
    PaletteThumbs shadowThumbs_{};
    PaletteThumbs glitterShadowThumbs_{};
    PaletteThumbs blushThumbs_{};
    PaletteThumbs glitterBlushThumbs_{};
    std::array<Sprite*, 3> shadowBrushes_{};  // 1-2
    std::array<Sprite*, 3> blushBrushes_{};   // 1-2
    std::array<Sprite*, kShapeCount + 1> lashShapes_{};
    std::array<Sprite*, kShapeCount + 1> lashShapeShadows{};
    std::array<Vec2, 3> shadowBrushHomes{};
    std::array<Vec2, 3> blushBrushHomes{};
    std::array<Vec2, kShapeCount + 1> lashShapeHomes{};

    // ---- state of this visit ----
    Vec2 touchPoint;
    int whichmainpanel = kNoTool;  // the tool in use
    int lastTool = 0;              // the tool tapped last; never cleared
    int previousTool = kNoTool;    // the tool of the tap before, forgotten when the page changes
    int bottomPage = 0;
    int pageFirstTool = 0, pageLastTool = 0;
    int sidePage = 0;
    int sideFirstThumb = 0, sideLastThumb = -1;
    bool dragging = false;
    std::array<int, kShapeCount + 1> whicheyebrowtouch{0, 1, 1, 1, 1};                   // colour of brow shape 1-4
    std::array<int, kShapeCount + 1> whicheyelineouch{0, 1, 1, 1, 1};                    // colour of liner shape 1-4
    int shadowColor = 1, glitterShadowColor = 1, blushColor = 1, glitterBlushColor = 1;  // 0 after their eraser
    int lashShape = 0;                                                                   // the eyelash shape held, 1-4
    int lashColor = 1;
    int vocalIndex = 1;
    std::array<bool, kPromptCount + 1> vocalPlayed{};
    SoundId vocalSoundId = 0;
};

}  // namespace velmora
