#pragma once
// A GL texture and what drawing needs to know of it: its GL name, pixel format, size in pixels and content size in
// points. Textures made from pictures are premultiplied and mip-mapped, so thin lines survive a quarter-size draw.
// The game derives its CPU-side mutable texture from this class.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/render/Image.h"

namespace velmora {

class Image;
struct PendingPicture;

enum class PixelFormat { RGBA8888, RGBA4444, RGB5A1, RGB565, A8 };

class Texture : public Ref {
public:
    Texture();
    ~Texture() override;

    static Texture* createWithImage(const Image& image);  // autoreleased; an empty image gives a 2x2 clear stand-in

    // Creates the GL texture and uploads `data` (rows one after another without padding, the first row being the
    // top of the picture as a sprite shows it). False when the format is unknown or GL refuses.
    virtual bool initWithData(const void* data, PixelFormat format, int pixelsWide, int pixelsHigh, Size contentSize);
    bool initWithImage(const Image& image);
    // Wraps a texture made elsewhere (a render target's colour buffer); the texture deletes it when `owns`.
    void adopt(unsigned glName, int pixelsWide, int pixelsHigh, bool owns);

    // A picture still being decoded is finished and uploaded here, the first time anything needs its GL texture.
    unsigned glName() const {
        if (pending_) finishLoading();
        return name_;
    }
    PixelFormat format() const { return format_; }
    int pixelsWide() const { return wide_; }
    int pixelsHigh() const { return high_; }
    Size contentSize() const { return content_; }
    bool premultiplied() const { return premultiplied_; }
    void setPremultiplied(bool p) { premultiplied_ = p; }
    // Builds the mip chain from level 0 and samples through it (after the game re-uploads level 0).
    void generateMipmaps();
    void setSmooth(bool smooth);  // linear (default) or nearest sampling
    const std::string& debugName() const { return debugName_; }
    void setDebugName(std::string name) { debugName_ = std::move(name); }
    // Whether its picture is still to be uploaded (the cache decodes pictures on other threads).
    bool loading() const { return pending_ != nullptr; }
    void finishLoading() const;

private:
    friend class TextureCache;
    void startLoading(std::shared_ptr<PendingPicture> picture, int wide, int high);
    void dropLoading();
    bool initWithLevels(const Image& image, const std::vector<Image>& levels);

    std::shared_ptr<PendingPicture> pending_;
    unsigned name_ = 0;
    bool owns_ = true;
    PixelFormat format_ = PixelFormat::RGBA8888;
    int wide_ = 0, high_ = 0;
    Size content_;
    bool premultiplied_ = true;
    bool mipmapped_ = false;
    std::string debugName_;
};

// Pictures by name. `add` loads a file once and shares it; `clear` forgets every entry, while textures that sprites
// still hold stay alive with them. A scene asks for many pictures while it is made, so `add` reads the file and its
// header at once and decodes the rest on a few threads of its own, while the scene goes on being made; the texture
// has its size from the start and is uploaded the first time it is drawn, and at the latest when a frame has been
// drawn (`finishLoading`), so what shows is the same as if it had been decoded in `add`.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null (and one error line naming the file) when it cannot be read, is not a PNG, is too large or is cut short.
    // One damaged inside gives its error line when it is uploaded, and a clear picture of the same size.
    Texture* add(std::string_view name, Premultiply premultiply = Premultiply::Yes);
    // A picture made in memory, under `name` in place of any entry of that name, as though a file of that name held
    // it: a photo just written is shown without reading its file back. Its mip levels are made alongside.
    Texture* put(std::string_view name, Image picture);
    Texture* find(std::string_view name) const;
    void remove(std::string_view name);
    void clear();
    size_t size() const { return entries_.size(); }
    // Uploads every picture of the cache that is still being decoded.
    void finishLoading();

private:
    struct Entry {
        std::string name;
        Ptr<Texture> texture;
    };
    std::vector<Entry> entries_;

    class Decoders;
    std::unique_ptr<Decoders> decoders_;
    bool loading_ = false;
};

}  // namespace velmora
