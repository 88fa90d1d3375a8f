#pragma once
// A texture that keeps its pixels in main memory: single pixels are read and written there, and `apply` sends the
// whole buffer to the GPU again (`applyRows` a band of it). Every painting layer rests on it. Element (x, y) of the
// buffer is row y, column x, row 0 being the top of the picture as a plain sprite shows it (a layer that flips its
// sprite counts rows upward).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Types.h"
#include "engine/render/Texture.h"

namespace velmora {

class Image;

class Texture2DMutable : public Texture {
public:
    Texture2DMutable();
    ~Texture2DMutable() override;

    // A texture on `pixels` (taken over), autoreleased; null when the GL texture cannot be made.
    static Texture2DMutable* create(std::vector<uint8_t> pixels, PixelFormat format, unsigned pixelsWide,
                                    unsigned pixelsHigh, Size contentSize);
    // The RGBA pixels of a picture read back from a render target, taken over from it.
    static Texture2DMutable* create(Image&& picture);

    // Takes the buffer over (no copy) and uploads it once. False, with nothing kept, when the buffer is smaller than
    // the size asks or the GL texture cannot be made.
    bool initWithData(std::vector<uint8_t> pixels, PixelFormat format, unsigned pixelsWide, unsigned pixelsHigh,
                      Size contentSize);
    // The engine's form: keeps a copy of `data`.
    bool initWithData(const void* data, PixelFormat format, int pixelsWide, int pixelsHigh, Size contentSize) override;

    // RGBA of the pixel under `point`; transparent black outside the content size or without a buffer.
    Color4B pixelAt(Vec2 point) const;
    // False, with nothing written, outside the content size or without a buffer.
    bool setPixelAt(Vec2 point, Color4B color);
    // Uploads the whole buffer; nothing without a buffer.
    void apply();
    // Uploads rows `first` to `end` - 1 of the buffer alone (cut to the texture), for a painter that knows every
    // pixel it wrote since the last upload lies in them; nothing without a buffer or rows.
    void applyRows(int first, int end);

    uint8_t* getTexData() { return data_.empty() ? nullptr : data_.data(); }
    const uint8_t* getTexData() const { return data_.empty() ? nullptr : data_.data(); }
    // Whether a pixel was written since the last `apply`.
    bool changed() const { return changed_; }

    // Unchecked RGBA8888 access by element index (row * pixels wide + column), for painting loops that have
    // already kept their pixels inside the texture.
    Color4B texel(size_t element) const {
        Color4B c;
        std::memcpy(&c, data_.data() + element * 4, 4);
        return c;
    }
    void setTexel(size_t element, Color4B c) {
        std::memcpy(data_.data() + element * 4, &c, 4);
        changed_ = true;
    }

private:
    // The element index of `point`, or -1 when it is outside.
    long elementAt(Vec2 point) const;
    std::vector<uint8_t> data_;
    bool changed_ = false;
};

}  // namespace velmora
