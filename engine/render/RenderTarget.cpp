/*
 * Redirects the shared renderer into a texture-backed framebuffer and puts the earlier target back
 * afterwards. `setUp` builds the texture, framebuffer and stencil and wraps the texture in a child
 * sprite, which is how the picture reaches the scene. `begin` saves the binding, viewport and
 * stencil depth and sets `active_`; `clear`, `drawNode` and `end` do nothing without that flag.
 * Since the renderer batches quads, it must be flushed before a switch of target, or pending quads
 * land in the wrong one.
 */
#include "engine/render/RenderTarget.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/GL.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace velmora {

RenderTarget* RenderTarget::create(int width, int height) {
    auto* t = new RenderTarget();
    if (!t->setUp(width, height)) {
        delete t;
        return nullptr;
    }
    return autoreleased(t);
}

// Zero or negative sizes and sizes above the GL limit are refused before any GL object exists.
// Later failures leave `fbo_` and `stencil_` set, and the destructor run by `create` deletes them.
bool RenderTarget::setUp(int width, int height) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    if (width <= 0 || height <= 0 || width > maxSize || height > maxSize) {
        logError("cannot make a %dx%d render target", width, height);
        return false;
    }
    width_ = width;
    height_ = height;
    GLint oldFbo = 0, oldRb = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &oldFbo);
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &oldRb);

    GLuint color = 0;
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);

    auto* texture = new Texture();
    texture->adopt(color, width, height, true);
    texture->setDebugName("render target");

    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    // Clipping needs a stencil here too.
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    // With the extension one renderbuffer holds depth and stencil together and is attached at both
    // points; otherwise it holds stencil only.
    bool packed = gl::hasExtension("GL_OES_packed_depth_stencil");
    if (packed) {
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glClearColor(0, 0, 0, 0);
    glStencilMask(0xff);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Bindings go back before the status is looked at, so a failed set-up also leaves the caller's
    // framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(oldFbo));
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(oldRb));

    // Framebuffer rows start at the bottom; the sprite shows them upright.
    sprite_ = Sprite::createWithTexture(texture);
    texture->release();
    if (status != GL_FRAMEBUFFER_COMPLETE || !sprite_) {
        logError("cannot make a %dx%d render target: framebuffer status 0x%04x", width, height, status);
        return false;
    }
    sprite_->setFlippedY(true);
    addChild(sprite_);
    return true;
}

RenderTarget::~RenderTarget() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (stencil_) glDeleteRenderbuffers(1, &stencil_);
}

Texture* RenderTarget::texture() const {
    return sprite_ ? sprite_->texture() : nullptr;
}

void RenderTarget::begin() {
    Director* d = Director::get();
    // A second `begin` before `end` is ignored, otherwise the saved binding would be overwritten
    // with this target's own framebuffer.
    if (!d || active_ || !fbo_) return;
    Renderer& r = d->renderer();
    // Captures run inside the game's handlers, perhaps right after it bound and uploaded a texture of its own.
    r.invalidateState();
    // Invalidating also flushed, so quads queued for the earlier target were drawn there before
    // the binding changes below.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &savedFbo_);
    glGetIntegerv(GL_VIEWPORT, savedViewport_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
    // One pixel per design unit from the lower-left corner, whatever the window's size.
    r.pushProjection(static_cast<float>(width_), static_cast<float>(height_));
    savedStencil_ = r.saveStencil();
    active_ = true;
}

void RenderTarget::beginWithClear(Color4F c) {
    begin();
    clear(c);
}

void RenderTarget::clear(Color4F c) {
    Director* d = Director::get();
    if (!d || !active_) return;
    // Queued quads go out first; sent after the wipe they would appear on the cleared picture.
    // glClear obeys the stencil write mask, which an applied stencil test sets to 0, so all bits
    // are opened.
    d->renderer().flush();
    glClearColor(c.r, c.g, c.b, c.a);
    glStencilMask(0xff);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void RenderTarget::drawNode(Node* node) {
    Director* d = Director::get();
    if (!d || !active_ || !node) return;
    node->visit(d->renderer(), Affine::identity());
}

void RenderTarget::end() {
    Director* d = Director::get();
    if (!d || !active_) return;
    Renderer& r = d->renderer();
    // Must run while this framebuffer and its projection are still in place, since the last nodes
    // drawn may only be queued.
    r.flush();
    r.restoreStencil(savedStencil_);
    r.popProjection();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(savedFbo_));
    glViewport(savedViewport_[0], savedViewport_[1], savedViewport_[2], savedViewport_[3]);
    active_ = false;
}

Image RenderTarget::readImage() const {
    if (!fbo_) return {};
    // Between `begin` and `end` this brings queued quads into the picture before it is read.
    if (Director* d = Director::get()) d->renderer().flush();
    GLint old = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &old);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    std::vector<uint8_t> bottomUp(static_cast<size_t>(width_) * height_ * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(old));
    // GL reads from the bottom row; images run from the top.
    std::vector<uint8_t> rows(bottomUp.size());
    size_t stride = static_cast<size_t>(width_) * 4;
    // With a height of 3, output row 0 comes from GL row 2, row 1 from row 1 and row 2 from row 0.
    for (int y = 0; y < height_; ++y)
        std::memcpy(&rows[static_cast<size_t>(y) * stride], &bottomUp[static_cast<size_t>(height_ - 1 - y) * stride],
                    stride);
    return Image(width_, height_, std::move(rows), true);
}

}  // namespace velmora
