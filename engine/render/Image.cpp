#include "engine/render/Image.h"

#include <png.h>

#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace velmora {

namespace {

// Beyond this a picture is damage, not art: refuse it before allocating.
constexpr png_uint_32 kMaxSide = 4096;  // also the largest texture many phones take

void premultiplyInPlace(std::vector<uint8_t>& px) {
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
        unsigned a = px[i + 3];
        if (a == 255) continue;
        px[i] = static_cast<uint8_t>((px[i] * a + 127) / 255);
        px[i + 1] = static_cast<uint8_t>((px[i + 1] * a + 127) / 255);
        px[i + 2] = static_cast<uint8_t>((px[i + 2] * a + 127) / 255);
    }
}

// Every chunk whole, up to the end marker: a cut-off file shows here, before any of it is decoded.
bool chunksWhole(const uint8_t* data, size_t size) {
    size_t at = 8;
    while (size - at >= 12) {
        size_t length = (size_t(data[at]) << 24) | (size_t(data[at + 1]) << 16) | (size_t(data[at + 2]) << 8) |
                        size_t(data[at + 3]);
        if (length > size - at - 12) return false;
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) return true;
        at += 12 + length;
    }
    return false;
}

}  // namespace

Image::Image(int width, int height, std::vector<uint8_t> rgba, bool premultiplied)
    : width_(width), height_(height), premultiplied_(premultiplied), rgba_(std::move(rgba)) {
    if (width_ <= 0 || height_ <= 0 || rgba_.size() != static_cast<size_t>(width_) * height_ * 4) {
        width_ = height_ = 0;
        rgba_.clear();
    }
}

Image Image::load(std::string_view name, Premultiply premultiply) {
    auto bytes = files().read(name);
    if (!bytes) {
        logError("cannot load %.*s", static_cast<int>(name.size()), name.data());
        return {};
    }
    return decodePng(bytes->data(), bytes->size(), name, premultiply);
}

bool Image::probePng(const uint8_t* data, size_t size, std::string_view name, int& width, int& height) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    const char* why = nullptr;
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0)
        why = "not a PNG file";
    else if (!png_image_begin_read_from_memory(&img, data, size))
        why = img.message;
    else if (img.width == 0 || img.height == 0 || img.width > kMaxSide || img.height > kMaxSide)
        why = "picture too large";
    else if (!chunksWhole(data, size))
        why = "the file is cut short";
    if (why != nullptr) {
        logError("cannot load %.*s: %s", static_cast<int>(name.size()), name.data(), why);
        png_image_free(&img);
        return false;
    }
    width = static_cast<int>(img.width);
    height = static_cast<int>(img.height);
    png_image_free(&img);
    return true;
}

Image Image::decodePng(const uint8_t* data, size_t size, std::string_view name, Premultiply premultiply) {
    std::string why;
    Image out = decodePng(data, size, premultiply, why);
    if (out.empty()) logError("cannot load %.*s: %s", static_cast<int>(name.size()), name.data(), why.c_str());
    return out;
}

Image Image::decodePng(const uint8_t* data, size_t size, Premultiply premultiply, std::string& why) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    auto fail = [&](const char* reason) {
        why = reason;
        png_image_free(&img);
        return Image();
    };
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0) return fail("not a PNG file");
    if (!png_image_begin_read_from_memory(&img, data, size)) return fail(img.message);
    if (img.width == 0 || img.height == 0 || img.width > kMaxSide || img.height > kMaxSide)
        return fail("picture too large");
    img.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> px(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, px.data(), 0, nullptr)) return fail(img.message);
    // Pictures stored premultiplied (the painted faces) are taken as they are; either way the result is premultiplied.
    if (premultiply == Premultiply::Yes) premultiplyInPlace(px);
    Image out(static_cast<int>(img.width), static_cast<int>(img.height), std::move(px), true);
    png_image_free(&img);
    return out;
}

std::vector<uint8_t> Image::encodePng(bool withAlpha) const {
    if (empty()) return {};
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(width_);
    img.height = static_cast<png_uint_32>(height_);
    img.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb;
    const void* source = rgba_.data();
    if (!withAlpha) {
        rgb.resize(static_cast<size_t>(width_) * height_ * 3);
        for (size_t i = 0, j = 0; i < rgba_.size(); i += 4, j += 3) std::memcpy(&rgb[j], &rgba_[i], 3);
        source = rgb.data();
    }
    // Photos and screenshots are written while the player waits: compress quickly, and encode once into a buffer
    // that is sure to be large enough rather than once to measure and again to write.
    img.flags |= PNG_IMAGE_FLAG_FAST;
    std::vector<uint8_t> out(PNG_IMAGE_PNG_SIZE_MAX(img));
    png_alloc_size_t size = out.size();
    if (!png_image_write_to_memory(&img, out.data(), &size, 0, source, 0, nullptr)) return {};
    out.resize(size);
    return out;
}

bool Image::savePng(std::string_view path, bool withAlpha) const {
    std::vector<uint8_t> png = encodePng(withAlpha);
    if (png.empty()) {
        logError("cannot write %.*s: empty picture", static_cast<int>(path.size()), path.data());
        return false;
    }
    return files().write(path, png.data(), png.size());
}

std::vector<uint8_t> Image::takePixels() {
    std::vector<uint8_t> out = std::move(rgba_);
    rgba_.clear();
    width_ = height_ = 0;
    return out;
}

uint32_t Image::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

}  // namespace velmora
