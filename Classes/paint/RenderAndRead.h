#pragma once
// Taking a node's pixels, written once for both painting layers: the node is drawn alone (its own transform only)
// into an off-screen target cleared to transparent, and read back as RGBA, top row first. Image row r holds the
// target's points with y = height - 1 - r, so a picture placed at (px, H - py) and flipped vertically reads back
// upright around (px, py) with rows counted upward, the order the layers' buffers keep.

#include "Classes/shell/UnsqueezedScene.h"
#include "engine/render/Image.h"

namespace velmora {

class Node;
class RenderTarget;

enum class Squeeze { Unsqueeze, AsItIs };

// Empty when there is no target or nothing could be read.
Image renderAndRead(Node* node, RenderTarget* target, Squeeze squeeze = Squeeze::Unsqueeze);

}  // namespace velmora
