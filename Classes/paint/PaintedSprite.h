#pragma once
// A sprite on a painting layer's texture that knows which of its pixels hold paint and draws only those: the face
// layers cover the whole canvas, but the paint on each is a small patch, and the rest of the quad would only be
// blended in as nothing. What shows is the same to the last bit: outside the box every texel the filter reaches is
// transparent black, which premultiplied blending leaves untouched.

#include "engine/render/Sprite.h"

namespace velmora {

class Texture;

class PaintedSprite : public Sprite {
public:
    // The whole texture, no paint yet; autoreleased, null without a texture.
    static PaintedSprite* create(Texture* texture);

    // The box holding every texel that is not transparent black, in the sprite's own units (texels); grows to take
    // in `texels`. An empty box draws nothing.
    void takeInPaint(int x0, int y0, int x1, int y1);
    void forgetPaint() { paint_ = {}; }
    bool hasPaint() const { return paint_.x1 > paint_.x0 && paint_.y1 > paint_.y0; }

    void draw(Renderer& renderer, const Affine& world) override;

private:
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // columns x0 to x1 - 1, rows y0 to y1 - 1
    };
    Box paint_;
};

}  // namespace velmora
