#pragma once
// The colour layer of one nail: a canvas the size of the nail's colour picture, transparent at first, on which the
// finger reveals a chosen source picture stamp by stamp while painting is armed, or takes it away in eraser mode.
// It lies inside the nail's clipping node, which cuts it to the nail's shape. `canvasGrid` keeps what the layer
// last wrote to each cell (white inside the picture's bright outline before any stroke), and the nail level copies
// it from nail to nail.

#include <array>
#include <memory>
#include <string>

#include "Classes/paint/BrushMask.h"
#include "Classes/paint/PaintKit.h"
#include "Classes/paint/Texture2DMutable.h"
#include "Classes/shell/Create.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace velmora {

class RenderTarget;
class Sprite;

class SpriteFloodFill1 : public Layer {
public:
    static constexpr int kGridColumns = 770;
    static constexpr int kGridRows = 1100;
    using Grid = std::array<Color4B, static_cast<size_t>(kGridColumns) * kGridRows>;

private:
    // The two grids are 3.4 MB each, of which a nail's canvas uses about a third: made once with the layer, never
    // during a stroke, and mapped only where written. Declared first, so that the public reference below is bound to
    // a grid that exists.
    ZeroedPtr<Grid> canvasGrid_ = makeZeroed<Grid>();
    ZeroedPtr<Grid> sourceGrid_ = makeZeroed<Grid>();

public:
    // Cell (x, y), y counted upward from the layer's origin; the cells of one column lie together.
    static constexpr size_t cell(int x, int y) { return static_cast<size_t>(x) * kGridRows + static_cast<size_t>(y); }

    static SpriteFloodFill1* create();
    ~SpriteFloodFill1() override;

    // Sets up the canvas from the colour sprite (the nail's colour picture, not added anywhere) and its file.
    // A picture larger than the grids is cut to them, with an error line.
    void createTexture(Sprite* colourSprite, const std::string& file);
    // The picture that strokes reveal from now on; the canvas is left as it is. The colour is not used.
    void Change_Texture(const std::string& file, Color3B colour);
    // Every texel and cell back to transparent, and the texture uploaded.
    void Clear_Texture();
    void setBrushSize(float size, int type);
    void Get_BrushData(int type);
    // Opens the sound gate again.
    void ChotliSFXManage();

    bool onTouchesBegan(Touch* touch, Event* event);
    void onTouchesMoved(Touch* touch, Event* event);
    void onTouchesEnded(Touch* touch, Event* event);

    // ---- what the nail level reads and writes ----
    bool paintEnabled = false;
    bool eraserMode = false;
    Grid& canvasGrid = *canvasGrid_;
    int canvasWidth = 0;
    int canvasHeight = 0;
    Texture2DMutable* canvasTexture = nullptr;

    const Grid& sourceGrid() const { return *sourceGrid_; }
    Sprite* canvasSprite() const { return canvasSprite_; }
    const BrushMask& brushMask() const { return brush_; }
    Rect pictureRect() const { return pictureRect_; }
    bool soundGateClosed() const { return sfxBusy_; }

    static constexpr float kPaintSoundSeconds = 0.82f;
    static constexpr float kEraserSoundSeconds = 0.7f;
    static constexpr float kBrushSize = 1.5f;

private:
    SpriteFloodFill1();
    bool init() override;
    friend SpriteFloodFill1* createInitialised<SpriteFloodFill1>();
    Vec2 locationInLayer(Vec2 location) const;
    void soundGate();
    void stampCell(int x, int y);

    BrushMask brush_;
    Ptr<Texture2DMutable> texture_;
    Sprite* canvasSprite_ = nullptr;
    Rect pictureRect_;
    Sprite* brushSprite_ = nullptr;
    RenderTarget* pictureCapture_ = nullptr;
    bool sfxBusy_ = false;
    unsigned sfxId_ = 0;
    Vec2 touchPoint, previousPoint, stampPoint;
    LayerTouches touches_;
};

}  // namespace velmora
