#pragma once
// The layer the player paints the girl's makeup on. Each of the six tools owns a persistent face layer
// (FaceLayers.h), shown through its own mutable texture and sprite. The colour source is the picture last chosen
// for any tool, drawn at that tool's place; a finger move of the armed tool copies source pixels into its face
// layer wherever the brush passes. The makeup level makes one per visit, arms a tool through `drawMode` (1 to 6;
// 0 and -1 paint nothing), and has it write the six painted-face images when it is left.
//
// Choosing a picture locks further choices for 1.5 s. A choice made during the lock is not lost: the latest one
// waits, is carried out when the lock ends, and until then strokes paint nothing, so they never lay the previous
// picture into a layer that is kept.

#include <memory>
#include <string>

#include "Classes/paint/BrushMask.h"
#include "Classes/paint/FaceLayers.h"
#include "Classes/paint/PaintKit.h"
#include "Classes/paint/PaintedSprite.h"
#include "Classes/paint/Texture2DMutable.h"
#include "Classes/shell/Create.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace velmora {

class RenderTarget;
class Sprite;

class DrawMakeover : public Layer {
public:
    // Null when the layer cannot be set up.
    static DrawMakeover* create();
    ~DrawMakeover() override;

    // Set up a tool from its default picture (a sprite the caller made and did not add anywhere), centred at
    // `position` in this layer. On a fresh makeover (`isMakeupMaintain` false) the face layer starts with the
    // picture when `keep` is true and empty otherwise; when the makeover is kept it shows what was painted before.
    // The picture also becomes the colour source.
    void create_Lips(Sprite* picture, Vec2 position, bool keep);
    void create_EyeLash(Sprite* picture, Vec2 position, bool keep);
    void create_EyeBrow(Sprite* picture, Vec2 position, bool keep);
    void create_Blush(Sprite* picture, Vec2 position);
    void create_EyeLiner(Sprite* picture, Vec2 position);
    void create_EyeShadow(Sprite* picture, Vec2 position);

    // The colour source becomes `file` drawn at the tool's place, for whichever tool is armed.
    void Change_Lips(const char* file) { changeSource(kLips, file); }
    void Change_Blush(const char* file) { changeSource(kBlush, file); }
    void Change_EyeLash(const char* file) { changeSource(kEyeLash, file); }
    void Change_EyeLiner(const char* file) { changeSource(kEyeLiner, file); }
    void Change_EyeShadow(const char* file) { changeSource(kEyeShadow, file); }
    void Change_EyeBrow(const char* file) { changeSource(kEyeBrow, file); }

    // Offset added to every stamp of that tool.
    void LipsDrawAdjustment(float dx, float dy) { tools_[kLips].adjustment = {dx, dy}; }
    void BlushDrawAdjustment(float dx, float dy) { tools_[kBlush].adjustment = {dx, dy}; }
    void EyeLashDrawAdjustment(float dx, float dy) { tools_[kEyeLash].adjustment = {dx, dy}; }
    void EyeLinerDrawAdjustment(float dx, float dy) { tools_[kEyeLiner].adjustment = {dx, dy}; }
    void EyeShadowDrawAdjustment(float dx, float dy) { tools_[kEyeShadow].adjustment = {dx, dy}; }
    void EyeBrowDrawAdjustment(float dx, float dy) { tools_[kEyeBrow].adjustment = {dx, dy}; }

    // The one brush of all six tools, until the next call.
    void setBrushSize(float size);
    void Get_BrushData();

    // Writes the six painted-face images (the name is not used). A file that cannot be written is logged as an
    // error and marked as not this makeover's (paintedFaceWritten).
    void Take_ScreenShot(const std::string& name);

    void Enable_Tap();
    void Disable_Tap();

    bool onTouchesBegan(Touch* touch, Event* event);
    void onTouchesMoved(Touch* touch, Event* event);
    void onTouchesEnded(Touch* touch, Event* event);

    // The armed tool, written by the makeup level: 1 lips ... 6 eyebrows; 0 (at creation) and -1 paint nothing.
    int drawMode = 0;

    // ---- what a level or a test may look at ----
    bool tapEnabled() const { return tapEnabled_; }
    // Whether a choice made during the lock waits to be carried out.
    bool changeWaiting() const { return pending_.tool != kNoMakeupTool; }
    Texture2DMutable* toolTexture(int tool) const { return valid(tool) ? tools_[tool].texture.get() : nullptr; }
    Sprite* toolSprite(int tool) const { return valid(tool) ? tools_[tool].sprite : nullptr; }
    const FacePixels& sourcePixels() const { return *sourcePixels_; }
    const BrushMask& brushMask() const { return brush_; }
    Sprite* brushSprite() const { return brushSprite_; }
    Rect pictureRect() const { return pictureRect_; }
    Size canvasSize() const { return canvasSize_; }

    static constexpr float kTapLockSeconds = 1.5f;
    static constexpr float kStampSpacing = 4;

private:
    DrawMakeover();
    bool init() override;
    friend DrawMakeover* createInitialised<DrawMakeover>();
    static bool valid(int tool) { return tool >= kLips && tool <= kEyeBrow; }
    static FacePixels& faceOf(int tool);

    void createTool(int tool, Sprite* picture, Vec2 position, bool keep);
    void changeSource(int tool, const char* file);
    void loadSource(int tool, const std::string& file);
    // The tool a stroke paints now, or 0.
    int armedTool() const;
    void strokeStep(Touch* touch);
    // Sends the face pixels of columns x0 to x1 - 1, rows y0 to y1 - 1 (canvas pixels, y upward) to the tool's
    // texture and the GPU, and lets its sprite draw them.
    void showFace(int tool, int x0, int y0, int x1, int y1);
    Vec2 locationInLayer(Vec2 location) const;

    struct Tool {
        Ptr<Texture2DMutable> texture;
        PaintedSprite* sprite = nullptr;
        Vec2 position;
        Vec2 adjustment;
    };
    struct Choice {
        int tool = kNoMakeupTool;
        std::string file;
    };

    Vec2 touchPoint, previousPoint, endPoint, stampPoint;
    BrushMask brush_;
    Size canvasSize_;
    Rect pictureRect_;
    Sprite* brushSprite_ = nullptr;
    RenderTarget* renderTarget_ = nullptr;
    // 3.9 MB, so it lives beside the layer rather than in it; made once with the layer, never during a stroke.
    ZeroedPtr<FacePixels> sourcePixels_;
    Tool tools_[kMakeupToolCount + 1];
    bool tapEnabled_ = false;
    Choice source_;   // what the colour source shows
    Choice pending_;  // a choice made during the lock
    LayerTouches touches_;
};

}  // namespace velmora
