#include "engine/render/Texture.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/GL.h"

namespace velmora {

namespace {

// The next smaller mip level: each texel the mean of the two by two it covers, rounded to nearest; a side that is odd
// leaves its last row or column out, and a side of one stays one.
Image halved(const Image& from) {
    const int w = from.width(), h = from.height();
    const int hw = std::max(1, w / 2), hh = std::max(1, h / 2);
    std::vector<uint8_t> out(static_cast<size_t>(hw) * hh * 4);
    const uint8_t* src = from.pixels().data();
    const size_t stride = static_cast<size_t>(w) * 4;
    uint8_t* dst = out.data();
    for (int y = 0; y < hh; ++y) {
        const uint8_t* top = src + static_cast<size_t>(h == 1 ? 0 : 2 * y) * stride;
        const uint8_t* bottom = h == 1 ? top : top + stride;
        for (int x = 0; x < hw; ++x, dst += 4) {
            const size_t left = static_cast<size_t>(w == 1 ? 0 : 2 * x) * 4;
            const size_t right = w == 1 ? left : left + 4;
            for (int c = 0; c < 4; ++c) {
                unsigned sum = unsigned(top[left + c]) + top[right + c] + bottom[left + c] + bottom[right + c];
                dst[c] = static_cast<uint8_t>((sum + 2) >> 2);
            }
        }
    }
    return Image(hw, hh, std::move(out), from.premultiplied());
}

#ifdef __GLIBC__
// Pictures, their mip levels, the files they come from and the driver's copies of them are freed in another order
// than they were made, and many on other threads than the one that made them. Left to itself, glibc serves them from
// a heap that keeps the holes they leave (each scene's freed pictures stay resident beside the next scene's), and
// gives each thread a heap of its own, where a freed picture stays resident for that thread's next one: the game
// then held a few MB more after every makeover and peaked tens of MB higher. Blocks of 64 KB and more are mapped on
// their own and handed back when freed, and all threads share two heaps. Set before main, so that the driver's
// threads, which start with the GL context, are held to it too.
[[maybe_unused]] const bool kAllocatorTuned = [] {
    mallopt(M_MMAP_THRESHOLD, 64 << 10);
    mallopt(M_ARENA_MAX, 2);
    return true;
}();
#endif

}  // namespace

// A picture's file, read and checked on the game's thread, waiting to be decoded by whichever thread takes it first.
// The decoding thread also makes its mip chain, so the game's thread only uploads.
struct PendingPicture {
    std::string name;
    Premultiply premultiply = Premultiply::Yes;
    bool mipmapped = false;
    Bytes bytes;
    Image image;                // once decoded, or from the start when it was made in memory
    std::vector<Image> levels;  // and its mip levels below it, down to one texel
    std::string why;            // when decoding failed

    // Nobody else decodes it once this gives true.
    bool take() {
        std::lock_guard lock(mutex_);
        if (state_ != State::Waiting) return false;
        state_ = State::Decoding;
        return true;
    }
    void decode() {
        if (image.empty()) image = Image::decodePng(bytes.data(), bytes.size(), premultiply, why);
        if (mipmapped && !image.empty()) {
            const Image* last = &image;
            while (last->width() > 1 || last->height() > 1) last = &levels.emplace_back(halved(*last));
        }
        {
            std::lock_guard lock(mutex_);
            bytes = {};
            state_ = State::Done;
        }
        decoded_.notify_all();
    }
    // Decodes it here unless another thread already is, and then waits for that one.
    void await() {
        if (take()) return decode();
        std::unique_lock lock(mutex_);
        decoded_.wait(lock, [this] { return state_ == State::Done; });
    }
    // Nobody needs it any more: a thread that has not started on it passes it by.
    void drop() {
        std::lock_guard lock(mutex_);
        if (state_ == State::Waiting) state_ = State::Done;
    }

private:
    enum class State { Waiting, Decoding, Done };
    std::mutex mutex_;
    std::condition_variable decoded_;
    State state_ = State::Waiting;
};

// The threads that decode the cache's pictures, started with the first one.
class TextureCache::Decoders {
public:
    ~Decoders() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    // False when no thread could be had: the picture is then decoded when it is first needed.
    bool decode(std::shared_ptr<PendingPicture> picture) {
        std::lock_guard lock(mutex_);
        if (threads_.empty() && !tried_) start();
        if (threads_.empty()) return false;
        queue_.push_back(std::move(picture));
        wake_.notify_one();
        return true;
    }

private:
    void start() {
        tried_ = true;
        // Enough to decode a scene's pictures several at a time; the game's thread goes on making the scene.
        unsigned cores = std::thread::hardware_concurrency();
        unsigned count = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 6u);
        try {
            for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            if (threads_.empty()) logInfo("pictures are decoded on the game's thread: no other thread could start");
        }
    }

    void work() {
        for (;;) {
            std::shared_ptr<PendingPicture> picture;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (stopping_) return;
                picture = std::move(queue_.front());
                queue_.pop_front();
            }
            if (picture->take()) picture->decode();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<PendingPicture>> queue_;
    std::vector<std::thread> threads_;
    bool stopping_ = false, tried_ = false;
};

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
    dropLoading();
    if (name_ && owns_) glDeleteTextures(1, &name_);
}

void Texture::startLoading(std::shared_ptr<PendingPicture> picture, int wide, int high) {
    pending_ = std::move(picture);
    format_ = PixelFormat::RGBA8888;
    wide_ = wide;
    high_ = high;
    content_ = {static_cast<float>(wide), static_cast<float>(high)};
    premultiplied_ = true;  // decoding premultiplies, or takes pictures stored so as they are
    mipmapped_ = false;
}

void Texture::dropLoading() {
    if (!pending_) return;
    pending_->drop();
    pending_.reset();
}

void Texture::finishLoading() const {
    if (!pending_) return;
    // Every texture is made with new and none is const: uploading is part of asking for the GL name.
    auto* self = const_cast<Texture*>(this);
    std::shared_ptr<PendingPicture> picture = std::move(self->pending_);
    picture->await();
    const std::string& name = picture->name;
    if (picture->image.empty()) {
        // Damaged inside: the error line, and a clear picture of the size the scene was laid out with.
        logError("cannot load %s: %s", name.c_str(), picture->why.c_str());
        std::vector<uint8_t> clear(static_cast<size_t>(wide_) * high_ * 4, 0);
        self->initWithData(clear.data(), PixelFormat::RGBA8888, wide_, high_, content_);
    } else if (!self->initWithLevels(picture->image, picture->levels)) {
        logError("cannot load %s: no texture", name.c_str());
    }
}

bool Texture::initWithLevels(const Image& image, const std::vector<Image>& levels) {
    if (!initWithData(image.pixels().data(), PixelFormat::RGBA8888, image.width(), image.height(),
                      {static_cast<float>(image.width()), static_cast<float>(image.height())}))
        return false;
    premultiplied_ = image.premultiplied();
    if (levels.empty()) return true;
    glBindTexture(GL_TEXTURE_2D, name_);
    GLint level = 0;
    for (const Image& l : levels)
        glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA, l.width(), l.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     l.pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    mipmapped_ = true;
    return true;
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
    dropLoading();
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
    dropLoading();
    if (name_ && owns_) glDeleteTextures(1, &name_);
    name_ = glName;
    owns_ = owns;
    wide_ = wide;
    high_ = high;
    content_ = {static_cast<float>(wide), static_cast<float>(high)};
    format_ = PixelFormat::RGBA8888;
}

void Texture::generateMipmaps() {
    finishLoading();
    if (!name_ || !gl::canMipmap(wide_, high_)) return;
    glBindTexture(GL_TEXTURE_2D, name_);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    mipmapped_ = true;
}

void Texture::setSmooth(bool smooth) {
    finishLoading();
    if (!name_) return;
    glBindTexture(GL_TEXTURE_2D, name_);
    GLint min = smooth ? (mipmapped_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR) : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
}

TextureCache::TextureCache() : decoders_(std::make_unique<Decoders>()) {}

TextureCache::~TextureCache() = default;

Texture* TextureCache::add(std::string_view name, Premultiply premultiply) {
    if (Texture* t = find(name)) return t;
    std::optional<Bytes> bytes = files().read(name);
    if (!bytes) {
        logError("cannot load %.*s", static_cast<int>(name.size()), name.data());
        return nullptr;
    }
    int wide = 0, high = 0;
    if (!Image::probePng(bytes->data(), bytes->size(), name, wide, high)) return nullptr;
    auto picture = std::make_shared<PendingPicture>();
    picture->name = name;
    picture->premultiply = premultiply;
    picture->mipmapped = gl::canMipmap(wide, high);
    picture->bytes = std::move(*bytes);
    Ptr<Texture> t(new Texture());
    t->release();  // the handle holds the only count
    t->startLoading(picture, wide, high);
    t->setDebugName(std::string(name));
    if (!decoders_->decode(std::move(picture))) t->finishLoading();
    entries_.push_back({std::string(name), t});
    loading_ = true;
    return t;
}

Texture* TextureCache::put(std::string_view name, Image picture) {
    remove(name);
    if (picture.empty()) return nullptr;
    const int wide = picture.width(), high = picture.height();
    auto made = std::make_shared<PendingPicture>();
    made->name = name;
    made->mipmapped = gl::canMipmap(wide, high);
    made->image = std::move(picture);
    Ptr<Texture> t(new Texture());
    t->release();  // the handle holds the only count
    t->startLoading(made, wide, high);
    t->setDebugName(std::string(name));
    if (!decoders_->decode(std::move(made))) t->finishLoading();
    entries_.push_back({std::string(name), t});
    loading_ = true;
    return t;
}

void TextureCache::finishLoading() {
    if (!loading_) return;
    for (const Entry& e : entries_) e.texture->finishLoading();
    loading_ = false;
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
