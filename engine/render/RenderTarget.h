#pragma once
// Off-screen drawing: an RGBA texture with a stencil buffer. Between `begin` and `end`, one pixel is one design unit
// from the lower-left corner whatever the window's size, and a node visited there gets only its own transform.
// `readImage` returns the pixels top row first as RGBA. As a node it shows its picture centred on its position.

#include <string_view>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace velmora {

class RenderTarget : public Node {
public:
    // Null (one error line) when GL cannot make the framebuffer. Autoreleased.
    static RenderTarget* create(int width, int height);
    ~RenderTarget() override;

    void begin();
    void beginWithClear(Color4F color);
    void clear(Color4F color);  // inside begin/end
    // Draws `node` with its own transform only (inside begin/end).
    void drawNode(Node* node);
    void end();

    Image readImage() const;  // premultiplied RGBA, top row first
    // PNG, with or without alpha; a relative path lands in the writable directory. Atomic.

    // The texture's rows start at the bottom: `sprite()` shows it upright, another sprite of it needs a flip in y.
    Texture* texture() const;
    Sprite* sprite() const { return sprite_; }
    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }

private:
    RenderTarget() = default;
    bool setUp(int width, int height);
    int width_ = 0, height_ = 0;
    unsigned fbo_ = 0, stencil_ = 0;
    int savedFbo_ = 0;
    int savedViewport_[4] = {};
    int savedStencil_ = 0;
    Ptr<Sprite> sprite_;
    bool active_ = false;
};

}  // namespace velmora
