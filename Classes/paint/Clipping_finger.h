#pragma once
// One nail of the nail level: the nail picture, and a clipping node cut to its shape (alpha threshold 0.95) that
// holds the nail's pattern, its colour layer and its stickers, so nothing on the nail spills over its outline.
// Stickers are picked, dragged, turned and pinched with the fingers; while one is held it is lifted out of the
// clipping node, shows whole, the host takes a second finger and `IsLevelHide` tells the level to hide its buttons.

#include <vector>

#include "Classes/paint/PaintKit.h"
#include "Classes/paint/SpriteFloodFill1.h"
#include "Classes/shell/Create.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace velmora {

class ClippingNode;
class Sprite;

// Set while a sticker is moved on any nail, cleared when it is dropped (or its nail leaves the scene).
extern bool IsLevelHide;

class Clipping_finger : public Layer {
public:
    static constexpr int kNoSticker = 10000;  // `stickerTag` of a nail without stickers
    static constexpr int kStickerZ = 20;
    static constexpr int kHeldStickerZ = 10;
    static constexpr int kNailTag = 2, kPatternTag = 5, kColourLayerTag = 10;
    static constexpr float kAlphaThreshold = 0.95f;

    static Clipping_finger* create();
    ~Clipping_finger() override;

    void createNail(Sprite* shape);
    void createClipping(Node* stencil);
    void createFloodFill(Sprite* colour, Vec2 position);
    void createPattern(int n);
    void changeNailShape(int a, int b);
    void changenailcolor(int n);
    void changenailGlow(int n);
    void changeGlitter(int n);
    // A new sticker of the model's picture in the clipping node; with `slideIn` it rises 200 units into place.
    void createSticker(Sprite* model, Vec2 position, float rotation, float scale, bool slideIn);

    void onTouchesBegan(const std::vector<Touch*>& touches, Event* event);
    void onTouchesMoved(const std::vector<Touch*>& touches, Event* event);
    void onTouchesEnded(const std::vector<Touch*>& touches, Event* event);
    void onExit() override;

    // ---- what the nail level reads and writes ----
    int stickerTag = kNoSticker;
    int patternNumber = 0;
    Sprite* nailSprite = nullptr;
    Sprite* patternSprite = nullptr;
    ClippingNode* clipNode = nullptr;
    SpriteFloodFill1* colourLayer = nullptr;

    int heldTag() const { return heldTag_; }
    Node* heldSticker() const { return heldSticker_; }
    bool patternShown() const { return patternShown_ != 0; }
    float minStickerScale() const { return minStickerScale_; }
    float maxStickerScale() const { return maxStickerScale_; }

private:
    Clipping_finger();
    bool init() override;
    friend Clipping_finger* createInitialised<Clipping_finger>();
    void showColourAbovePattern(const char* format, int n);
    Vec2 locationInLayer(const std::vector<Touch*>& touches) const;
    void pickUp();
    void turnAndPinch(const Touch& first, const Touch& second);
    void drop();
    void bringToFrontUnder(Vec2 point);
    // Moves a node to another parent at the same place on screen, keeping its tag.
    static void reparent(Node* node, Node* to, int z);

    int stickerGrabbed_ = 0;
    Node* heldSticker_ = nullptr;
    Vec2 touchPoint;
    float minStickerScale_ = 0, maxStickerScale_ = 0;
    int heldTag_ = -1;
    int patternShown_ = 0;
    int lastPattern_ = 0;
    LayerTouches touches_;
};

}  // namespace velmora
