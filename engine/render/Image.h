#pragma once
// An RGBA image in memory, top row first, four bytes a pixel. PNG in and out. Loading premultiplies colour by alpha
// unless asked not to; a missing, truncated or malformed file gives one error line naming it and an empty image.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

enum class Premultiply { Yes, No };

class Image {
public:
    Image() = default;
    Image(int width, int height, std::vector<uint8_t> rgba, bool premultiplied = true);

    // A bare name comes from the assets, an absolute path from anywhere.
    static Image load(std::string_view name, Premultiply premultiply = Premultiply::Yes);
    static Image decodePng(const uint8_t* data, size_t size, std::string_view nameForErrors,
                           Premultiply premultiply = Premultiply::Yes);
    // The same without the log, safe on any thread: an empty image and the reason in `why` when it fails.
    static Image decodePng(const uint8_t* data, size_t size, Premultiply premultiply, std::string& why);
    // Reads only the header and the chunk layout: the picture's size, or false after one error line naming it when
    // the file is not a PNG, is too large or is cut short. A damaged inside still only shows when it is decoded.
    static bool probePng(const uint8_t* data, size_t size, std::string_view nameForErrors, int& width, int& height);

    // Writes a PNG (RGBA, or RGB when `withAlpha` is false) atomically; a relative path lands in the writable
    // directory. Premultiplied pixels are written as they are.
    bool savePng(std::string_view path, bool withAlpha) const;
    std::vector<uint8_t> encodePng(bool withAlpha) const;

    bool empty() const { return width_ == 0 || height_ == 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool premultiplied() const { return premultiplied_; }
    const std::vector<uint8_t>& pixels() const { return rgba_; }
    std::vector<uint8_t>& pixels() { return rgba_; }
    // Hands the pixel buffer over, leaving the image empty.
    std::vector<uint8_t> takePixels();
    // The pixel at column x, row y counted from the top; transparent black outside.
    uint32_t pixelAt(int x, int y) const;  // 0xRRGGBBAA

private:
    int width_ = 0, height_ = 0;
    bool premultiplied_ = true;
    std::vector<uint8_t> rgba_;
};

}  // namespace velmora
