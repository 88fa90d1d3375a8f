#pragma once
// A GL texture and what drawing needs to know of it: its GL name, pixel format, size in pixels and content size in
// points. Textures made from pictures are premultiplied and mip-mapped, so thin lines survive a quarter-size draw.
// The game derives its CPU-side mutable texture from this class.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/render/Image.h"

namespace velmora {

class Image;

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

    unsigned glName() const { return name_; }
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

private:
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
// still hold stay alive with them.
class TextureCache {
public:
    // Null (and one error line naming the file) when it cannot be loaded.
    Texture* add(std::string_view name, Premultiply premultiply = Premultiply::Yes);
    Texture* find(std::string_view name) const;
    void remove(std::string_view name);
    void clear();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string name;
        Ptr<Texture> texture;
    };
    std::vector<Entry> entries_;
};

}  // namespace velmora
