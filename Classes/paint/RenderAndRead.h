#pragma once
// Taking a node's pixels, written once for both painting layers: the node is drawn alone (its own transform only)
// into an off-screen target cleared to transparent, and read back as RGBA, top row first. Image row r holds the
// target's points with y = height - 1 - r, so a picture placed at (px, H - py) and flipped vertically reads back
// upright around (px, py) with rows counted upward, the order the layers' buffers keep.

#include "engine/render/Image.h"

namespace velmora {

class Node;
class RenderTarget;
class Scene;

// While it lives, the running scene is drawn at full height (the banner squeeze is for the screen only).
class UnsqueezedScene {
public:
    UnsqueezedScene();
    ~UnsqueezedScene();
    UnsqueezedScene(const UnsqueezedScene&) = delete;
    UnsqueezedScene& operator=(const UnsqueezedScene&) = delete;

private:
    Scene* scene_ = nullptr;
    float scaleY_ = 1;
};

enum class Squeeze { Unsqueeze, AsItIs };

// Empty when there is no target or nothing could be read.
Image renderAndRead(Node* node, RenderTarget* target, Squeeze squeeze = Squeeze::Unsqueeze);

}  // namespace velmora
