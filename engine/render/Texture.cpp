#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/GL.h"

namespace velmora {

namespace {

struct FormatInfo {
    GLenum format, type;
    int bytes;
};

bool formatInfo(PixelFormat f, FormatInfo& out) {
    switch (f) {
        case PixelFormat::RGBA8888:
            out = {GL_RGBA, GL_UNSIGNED_BYTE, 4};
            return true;
        case PixelFormat::RGBA4444:
            out = {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 2};
            return true;
        case PixelFormat::RGB5A1:
            out = {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 2};
            return true;
        case PixelFormat::RGB565:
            out = {GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2};
            return true;
        case PixelFormat::A8:
            out = {GL_ALPHA, GL_UNSIGNED_BYTE, 1};
            return true;
    }
    return false;
}

}  // namespace

Texture::Texture() = default;

Texture::~Texture() {
    if (name_ && owns_) glDeleteTextures(1, &name_);
}

Texture* Texture::createWithImage(const Image& image) {
    auto* t = new Texture();
    if (!t->initWithImage(image)) {
        // A clear stand-in keeps whatever shows it drawable and sized.
        static const uint8_t clear[16] = {};
        t->initWithData(clear, PixelFormat::RGBA8888, 2, 2, {2, 2});
    }
    return autoreleased(t);
}

bool Texture::initWithData(const void* data, PixelFormat format, int wide, int high, Size content) {
    FormatInfo info;
    if (!formatInfo(format, info) || wide <= 0 || high <= 0) return false;
    if (!name_) glGenTextures(1, &name_);
    if (!name_) return false;
    owns_ = true;
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, (wide * info.bytes) % 4 == 0 ? 4 : 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(info.format), wide, high, 0, info.format, info.type, data);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    format_ = format;
    wide_ = wide;
    high_ = high;
    content_ = content;
    mipmapped_ = false;
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

bool Texture::initWithImage(const Image& image) {
    if (image.empty()) return false;
    if (!initWithData(image.pixels().data(), PixelFormat::RGBA8888, image.width(), image.height(),
                      {static_cast<float>(image.width()), static_cast<float>(image.height())}))
        return false;
    premultiplied_ = image.premultiplied();
    generateMipmaps();
    return true;
}

void Texture::adopt(unsigned glName, int wide, int high, bool owns) {
    if (name_ && owns_) glDeleteTextures(1, &name_);
    name_ = glName;
    owns_ = owns;
    wide_ = wide;
    high_ = high;
    content_ = {static_cast<float>(wide), static_cast<float>(high)};
    format_ = PixelFormat::RGBA8888;
}

void Texture::generateMipmaps() {
    if (!name_ || !gl::canMipmap(wide_, high_)) return;
    glBindTexture(GL_TEXTURE_2D, name_);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    mipmapped_ = true;
}

void Texture::setSmooth(bool smooth) {
    if (!name_) return;
    glBindTexture(GL_TEXTURE_2D, name_);
    GLint min = smooth ? (mipmapped_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR) : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
}

Texture* TextureCache::add(std::string_view name, Premultiply premultiply) {
    if (Texture* t = find(name)) return t;
    Image image = Image::load(name, premultiply);
    if (image.empty()) return nullptr;
    Ptr<Texture> t(new Texture());
    t->release();  // the handle holds the only count
    if (!t->initWithImage(image)) {
        logError("cannot load %.*s: no texture", static_cast<int>(name.size()), name.data());
        return nullptr;
    }
    t->setDebugName(std::string(name));
    entries_.push_back({std::string(name), t});
    return t;
}

Texture* TextureCache::find(std::string_view name) const {
    for (const Entry& e : entries_)
        if (e.name == name) return e.texture;
    return nullptr;
}

void TextureCache::remove(std::string_view name) {
    std::erase_if(entries_, [&](const Entry& e) { return e.name == name; });
}

void TextureCache::clear() {
    entries_.clear();
}

}  // namespace velmora
