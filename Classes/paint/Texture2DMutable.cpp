/*
 * Keeps a texture's pixels in data_ and copies them to the GPU on request. Both initWithData forms
 * meet in the one that takes a vector, which checks the size, creates the GL texture and only then
 * keeps the buffer. Reads and writes of a point find their element through elementAt and touch
 * memory alone, with changed_ marking writes not yet sent. applyRows does the uploading and clears
 * that mark.
 */
#include "Classes/paint/Texture2DMutable.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace velmora {

namespace {

// Bytes per pixel, and the GL pair that describes the same pixel to an upload.
struct Layout {
    int bytes;
    GLenum format, type;
};

// False for a format not listed here, with `out` left as it was; initWithData then refuses the
// texture.
bool layoutOf(PixelFormat format, Layout& out) {
    switch (format) {
        case PixelFormat::RGBA8888:
            out = {4, GL_RGBA, GL_UNSIGNED_BYTE};
            return true;
        case PixelFormat::RGBA4444:
            out = {2, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
            return true;
        case PixelFormat::RGB5A1:
            out = {2, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1};
            return true;
        case PixelFormat::RGB565:
            out = {2, GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
            return true;
        case PixelFormat::A8:
            out = {1, GL_ALPHA, GL_UNSIGNED_BYTE};
            return true;
    }
    return false;
}

// Our uploads bind textures behind the renderer's back: it must not trust what it thinks is bound.
void tellRenderer() {
    if (Director* director = Director::get()) director->renderer().invalidateState();
}

// Copied with memcpy because a byte pointer promises no 16-bit alignment. The value is in the
// machine's byte order, which is how GL reads its packed 16-bit types.
uint16_t load16(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

void store16(uint8_t* p, uint16_t v) {
    std::memcpy(p, &v, 2);
}

uint8_t u8(unsigned v) {
    return static_cast<uint8_t>(v);
}

}  // namespace

Texture2DMutable::Texture2DMutable() = default;
Texture2DMutable::~Texture2DMutable() = default;

Texture2DMutable* Texture2DMutable::create(std::vector<uint8_t> pixels, PixelFormat format, unsigned wide,
                                           unsigned high, Size content) {
    auto* t = new Texture2DMutable();
    if (!t->initWithData(std::move(pixels), format, wide, high, content)) {
        delete t;
        return nullptr;
    }
    return autoreleased(t);
}

Texture2DMutable* Texture2DMutable::create(Image&& picture) {
    if (picture.empty()) return nullptr;
    // The size is read before takePixels takes the buffer out of the picture.
    auto wide = static_cast<unsigned>(picture.width()), high = static_cast<unsigned>(picture.height());
    return create(picture.takePixels(), PixelFormat::RGBA8888, wide, high,
                  {static_cast<float>(wide), static_cast<float>(high)});
}

bool Texture2DMutable::initWithData(std::vector<uint8_t> pixels, PixelFormat format, unsigned wide, unsigned high,
                                    Size content) {
    Layout layout;
    if (!layoutOf(format, layout)) return false;
    // Multiplied as size_t, not int. A 100x10 RGB565 texture needs 2000 bytes; a longer buffer is
    // accepted.
    if (pixels.size() < static_cast<size_t>(wide) * high * static_cast<size_t>(layout.bytes)) {
        logError("a %ux%u mutable texture given a buffer of only %zu bytes", wide, high, pixels.size());
        return false;
    }
    // The qualified call reaches the base class. The override below would copy the pixels and come
    // back here.
    bool made = Texture::initWithData(pixels.data(), format, static_cast<int>(wide), static_cast<int>(high), content);
    // Told on failure as well, since the attempt may already have changed the binding.
    tellRenderer();
    if (!made) return false;
    data_ = std::move(pixels);
    changed_ = false;
    return true;
}

bool Texture2DMutable::initWithData(const void* data, PixelFormat format, int wide, int high, Size content) {
    Layout layout;
    if (data == nullptr || wide <= 0 || high <= 0 || !layoutOf(format, layout)) return false;
    const auto* bytes = static_cast<const uint8_t*>(data);
    // `data` must hold wide * high * bytes readable bytes; a bare pointer gives no length to
    // check.
    std::vector<uint8_t> copy(bytes, bytes + static_cast<size_t>(wide) * high * static_cast<size_t>(layout.bytes));
    return initWithData(std::move(copy), format, static_cast<unsigned>(wide), static_cast<unsigned>(high), content);
}

long Texture2DMutable::elementAt(Vec2 p) const {
    if (data_.empty()) return -1;
    // Compared as floats before truncating, so that -0.5 is outside although it would truncate to 0.
    if (p.x < 0 || p.y < 0 || p.x >= contentSize().width || p.y >= contentSize().height) return -1;
    auto x = static_cast<long>(p.x), y = static_cast<long>(p.y);
    // A content size larger than the pixels would reach past the buffer.
    if (x >= pixelsWide() || y >= pixelsHigh()) return -1;
    // In a texture 64 pixels wide, the point (3.7, 2) gives 2 * 64 + 3 = 131. This counts pixels,
    // so callers scale it by the bytes per pixel.
    return y * pixelsWide() + x;
}

Color4B Texture2DMutable::pixelAt(Vec2 point) const {
    long at = elementAt(point);
    if (at < 0) return {};
    const uint8_t* p = data_.data();
    switch (format()) {
        case PixelFormat::RGBA8888:
            return texel(static_cast<size_t>(at));
        case PixelFormat::RGBA4444: {
            unsigned v = load16(p + at * 2);
            // Times 17 spreads 0-15 over the full 0-255: 15 gives 255 and 8 gives 136.
            return {u8(((v >> 12) & 15) * 17), u8(((v >> 8) & 15) * 17), u8(((v >> 4) & 15) * 17), u8((v & 15) * 17)};
        }
        case PixelFormat::RGB5A1: {
            unsigned v = load16(p + at * 2);
            return {u8(((v >> 11) & 31) << 3), u8(((v >> 6) & 31) << 3), u8(((v >> 1) & 31) << 3),
                    u8((v & 1) ? 255 : 0)};
        }
        case PixelFormat::RGB565: {
            unsigned v = load16(p + at * 2);
            // The shifts leave the low bits zero, so full white reads back as (248, 252, 248).
            return {u8(((v >> 11) & 31) << 3), u8(((v >> 5) & 63) << 2), u8((v & 31) << 3), 255};
        }
        case PixelFormat::A8:
            return {255, 255, 255, p[at]};
    }
    return {};
}

bool Texture2DMutable::setPixelAt(Vec2 point, Color4B c) {
    long at = elementAt(point);
    if (at < 0) return false;
    uint8_t* p = data_.data();
    switch (format()) {
        case PixelFormat::RGBA8888:
            // setTexel sets changed_ itself, hence the early return.
            setTexel(static_cast<size_t>(at), c);
            return true;
        case PixelFormat::RGBA4444:
            // The low four bits of each channel are dropped: a red of 200 is stored as 12 and
            // reads back as 204. Blue needs no shift, as its high half already sits in bits 4 to
            // 7.
            store16(p + at * 2,
                    static_cast<uint16_t>(((c.r >> 4) << 12) | ((c.g >> 4) << 8) | (c.b & 0xf0) | (c.a >> 4)));
            break;
        case PixelFormat::RGB5A1:
            // One bit of alpha: any value but 0 is stored as 1 and reads back as 255.
            store16(p + at * 2,
                    static_cast<uint16_t>(((c.r >> 3) << 11) | ((c.g >> 3) << 6) | ((c.b >> 3) << 1) | (c.a ? 1 : 0)));
            break;
        case PixelFormat::RGB565:
            store16(p + at * 2, static_cast<uint16_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3)));
            break;
        case PixelFormat::A8:
            p[at] = c.a;
            break;
        default:
            return false;
    }
    changed_ = true;
    return true;
}

void Texture2DMutable::apply() {
    applyRows(0, pixelsHigh());
}

void Texture2DMutable::applyRows(int first, int end) {
    if (data_.empty()) return;
    Layout layout;
    // data_ is filled only after layoutOf accepted the format, so this branch means that rule was
    // broken.
    if (!layoutOf(format(), layout)) {
        check(false, "NSInternalInconsistencyException");
        return;
    }
    first = std::max(first, 0);
    end = std::min(end, pixelsHigh());
    if (first >= end) return;
    glBindTexture(GL_TEXTURE_2D, glName());
    // With alignment 4, GL expects each row to start on a multiple of 4 bytes. Five RGB565 pixels
    // take 10 bytes, and GL would look for the next row at 12; alignment 1 reads the rows as
    // packed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, (pixelsWide() * layout.bytes) % 4 == 0 ? 4 : 1);
    // The size never changes, so the rows go into the storage the texture already has; whole rows lie one after
    // another in the buffer, which an upload of GL ES 2.0 needs.
    const size_t rowBytes = static_cast<size_t>(pixelsWide()) * static_cast<size_t>(layout.bytes);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, pixelsWide(), end - first, layout.format, layout.type,
                    data_.data() + static_cast<size_t>(first) * rowBytes);
    // Back to GL's default, since this setting is global to the context and would affect later
    // uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glBindTexture(GL_TEXTURE_2D, 0);
    tellRenderer();
    // Cleared after a band too, so the caller must have covered every written row. The early
    // returns above leave the mark standing.
    changed_ = false;
}

}  // namespace velmora
