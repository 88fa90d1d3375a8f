/*
 * Turns a texture and a rectangle of it into one quad that the renderer can batch. The quad in
 * `quad_` is kept in the sprite's own space and rebuilt in parts: `setTextureRect` sets the
 * corners, `updateTexCoords` the texture coordinates and `updateColor` the vertex colours, while
 * `draw` only moves a copy into world space. The texture must be stored before these run, since
 * coordinates and colours are computed from it. Frames pair a texture with a rectangle, and
 * animations hold lists of frames.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace velmora {

namespace {

Texture* loadTexture(std::string_view file) {
    Director* d = Director::get();
    if (!check(d != nullptr, "a picture loaded without a director")) return nullptr;
    return d->textures().add(file);
}

Rect wholeOf(const Texture* t) {
    return {0, 0, t->contentSize().width, t->contentSize().height};
}

}  // namespace

// ---- SpriteFrame ----

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect) {
    if (!texture) return nullptr;
    auto* f = new SpriteFrame();
    f->texture_ = texture;
    f->rect_ = rect;
    return autoreleased(f);
}

SpriteFrame* SpriteFrame::create(std::string_view file) {
    Texture* t = loadTexture(file);
    return t ? create(t, wholeOf(t)) : nullptr;
}

// ---- Sprite ----

Sprite* Sprite::create(std::string_view file) {
    auto* s = new Sprite();
    if (!s->initWithFile(file)) {
        // Not yet handed to the autorelease pool, so a failed sprite is deleted directly.
        delete s;
        return nullptr;
    }
    return autoreleased(s);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture, wholeOf(texture));
}

Sprite* Sprite::createWithTexture(Texture* texture, Rect rect) {
    auto* s = new Sprite();
    if (!s->initWithTexture(texture, rect)) {
        delete s;
        return nullptr;
    }
    return autoreleased(s);
}

// Has no texture, so `draw` skips it until a texture and a rectangle of some size are set.
Sprite* Sprite::createEmpty() {
    auto* s = new Sprite();
    s->init();
    return autoreleased(s);
}

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}
Sprite::~Sprite() = default;

bool Sprite::init() {
    setAnchor({0.5f, 0.5f});
    updateColor();
    return true;
}

bool Sprite::initWithFile(std::string_view file) {
    Texture* t = loadTexture(file);
    if (!t) return false;
    return initWithTexture(t, wholeOf(t));
}

bool Sprite::initWithTexture(Texture* texture) {
    if (!texture) return false;
    return initWithTexture(texture, wholeOf(texture));
}

bool Sprite::initWithTexture(Texture* texture, Rect rect, bool) {
    if (!check(texture != nullptr, "Invalid texture for sprite")) return false;
    texture_ = texture;
    // The blend must match how the texture stores colour; `updateColor` scales the vertex colours
    // by the same test.
    blend_ = texture->premultiplied() ? BlendFunc::kPremultiplied : BlendFunc::kStraight;
    setAnchor({0.5f, 0.5f});
    setTextureRect(rect);
    updateColor();
    return true;
}

bool Sprite::initWithFrame(SpriteFrame* frame) {
    if (!check(frame != nullptr, "a sprite from no frame")) return false;
    return initWithTexture(frame->texture(), frame->rect());
}

// Keeps the rectangle and size; coordinates are fractions of the texture's size, so they are
// worked out again. With null the old ones stay and `draw` does nothing.
void Sprite::setTexture(Texture* texture) {
    if (texture == texture_) return;
    texture_ = texture;
    updateTexCoords();
}

bool Sprite::setImage(std::string_view file) {
    Texture* t = loadTexture(file);
    if (!t) return false;
    texture_ = t;
    setTextureRect(wholeOf(t));
    return true;
}

void Sprite::setFrame(SpriteFrame* frame) {
    if (!frame) return;
    texture_ = frame->texture();
    setTextureRect(frame->rect());
}

void Sprite::setTextureRect(Rect rect) {
    rect_ = rect;
    setContentSize(rect.size);
    float w = rect.size.width, h = rect.size.height;
    quad_.v[0].x = 0, quad_.v[0].y = 0;
    quad_.v[1].x = w, quad_.v[1].y = 0;
    quad_.v[2].x = 0, quad_.v[2].y = h;
    quad_.v[3].x = w, quad_.v[3].y = h;
    updateTexCoords();
}

void Sprite::setFlippedX(bool on) {
    flipX_ = on;
    updateTexCoords();
}

void Sprite::setFlippedY(bool on) {
    flipY_ = on;
    updateTexCoords();
}

void Sprite::updateTexCoords() {
    if (!texture_ || texture_->pixelsWide() <= 0 || texture_->pixelsHigh() <= 0) return;
    // Texture rows run from the top of the picture, as rectangles are given.
    float tw = static_cast<float>(texture_->pixelsWide()), th = static_cast<float>(texture_->pixelsHigh());
    // A rectangle at x = 64, 32 wide, in a texture 256 pixels wide gives left 0.25 and right
    // 0.375. Flipping swaps the two values, so the corners and the content size stay as they are.
    float left = rect_.minX() / tw, right = rect_.maxX() / tw;
    float top = rect_.minY() / th, bottom = rect_.maxY() / th;
    if (flipX_) std::swap(left, right);
    if (flipY_) std::swap(top, bottom);
    quad_.v[0].u = left, quad_.v[0].v = bottom;
    quad_.v[1].u = right, quad_.v[1].v = bottom;
    quad_.v[2].u = left, quad_.v[2].v = top;
    quad_.v[3].u = right, quad_.v[3].v = top;
}

// Must run again when displayed colour or opacity changes, as `draw` reads only the stored bytes.
// For a premultiplied texture, a channel of 200 at opacity 128 becomes 200 * 128 / 255 = 100; for
// a straight one it stays 200. No texture counts as premultiplied.
void Sprite::updateColor() {
    uint8_t a = displayedOpacity();
    Color3B c = displayedColor();
    bool pre = !texture_ || texture_->premultiplied();
    auto channel = [&](uint8_t v) { return pre ? static_cast<uint8_t>(v * a / 255) : v; };
    for (Vertex& v : quad_.v) {
        v.r = channel(c.r);
        v.g = channel(c.g);
        v.b = channel(c.b);
        v.a = a;
    }
}

void Sprite::draw(Renderer& renderer, const Affine& world) {
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    // Works on a copy: transforming `quad_` itself would apply the transform again at each draw.
    // World positions let sprites with different transforms share one batch.
    Quad q = quad_;
    for (Vertex& v : q.v) {
        Vec2 p = world.apply({v.x, v.y});
        v.x = p.x;
        v.y = p.y;
    }
    renderer.drawQuads(&q, 1, texture_, blend_, program_, &state_);
}

// ---- Animation ----

Animation* Animation::create(const std::vector<std::string>& files, float delay) {
    std::vector<Ptr<SpriteFrame>> frames;
    // Files that give no frame are skipped, so four names with one missing make three frames, and
    // the delay is not adjusted.
    for (const std::string& f : files)
        if (SpriteFrame* frame = SpriteFrame::create(f)) frames.emplace_back(frame);
    return create(std::move(frames), delay);
}

Animation* Animation::create(std::vector<Ptr<SpriteFrame>> frames, float delay) {
    auto* a = new Animation();
    a->frames_ = std::move(frames);
    a->delay_ = delay;
    return autoreleased(a);
}

}  // namespace velmora
