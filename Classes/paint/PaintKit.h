#pragma once
// Small pieces both painting layers share: their brush sprite, a canvas texture made from what was read back, a
// pixel of a read-back picture, grids that cost memory only where they are written, and a sound effect that stays
// silent without an audio engine.

#include <cstdlib>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Classes/paint/Texture2DMutable.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"

namespace velmora {

class Node;
class Sprite;

constexpr const char* kBrushPicture = "Pencil_Brush.png";

// "Pencil_Brush.png" at (0, 0), anchor (0, 0), scale 0.8, hidden, added to `layer` at z -1. An empty sprite when
// the picture is missing, after the loader's error line: the mask is then empty and strokes paint nothing.
Sprite* addBrushSprite(Node* layer);

// A W x H RGBA8888 texture on the pixels of `picture`, or on transparent pixels when the picture is not that size
// (it could not be drawn). Null only when GL refuses the texture.
Ptr<Texture2DMutable> textureOfPicture(Image&& picture, int width, int height);

// The pixel of `picture` at column x, row y from the top (as RGBA); transparent outside.
inline Color4B imagePixel(const Image& picture, int x, int y) {
    uint32_t v = picture.pixelAt(x, y);
    return {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
            static_cast<uint8_t>(v)};
}

// The face layers and the canvas grids are large, fixed-size and mostly clear: a canvas uses a corner of its grid, a
// lip colour a few hundred columns of its layer. A page the system has never seen written costs no memory, so grids
// are allocated zeroed without being written (`makeZeroed`), and a cell is written only when it changes
// (`setCell`): what is never painted stays clear without ever being mapped.
struct FreeZeroed {
    void operator()(void* grid) const { std::free(grid); }
};
template <class Grid>
using ZeroedPtr = std::unique_ptr<Grid, FreeZeroed>;

template <class Grid>
ZeroedPtr<Grid> makeZeroed() {
    static_assert(std::is_trivially_copyable_v<Grid> && std::is_trivially_destructible_v<Grid>);
    void* grid = std::calloc(1, sizeof(Grid));
    if (grid == nullptr) throw std::bad_alloc();
    return ZeroedPtr<Grid>(static_cast<Grid*>(grid));
}

inline void setCell(Color4B& cell, Color4B value) {
    if (cell != value) cell = value;
}

// A painting layer's own touch listener, bound to the layer's onTouchesBegan / Moved / Ended, registered with the
// layer's place in the scene graph, swallowing nothing; it goes when the layer goes. One-by-one for a layer whose
// handlers take one touch, all-at-once for one whose handlers take the list.
class LayerTouches {
public:
    template <class L>
    void bind(L* layer) {
        if constexpr (requires(Touch * t, Event * e) { layer->onTouchesBegan(t, e); }) {
            auto* one = TouchListener::create();
            one->onBegan = [layer](Touch* t, Event* e) { return layer->onTouchesBegan(t, e); };
            one->onMoved = [layer](Touch* t, Event* e) { layer->onTouchesMoved(t, e); };
            one->onEnded = [layer](Touch* t, Event* e) { layer->onTouchesEnded(t, e); };
            add(one, layer);
        } else {
            using List = const std::vector<Touch*>&;
            auto* all = MultiTouchListener::create();
            all->onBegan = [layer](List t, Event* e) { layer->onTouchesBegan(t, e); };
            all->onMoved = [layer](List t, Event* e) { layer->onTouchesMoved(t, e); };
            all->onEnded = [layer](List t, Event* e) { layer->onTouchesEnded(t, e); };
            add(all, layer);
        }
    }
    LayerTouches() = default;
    ~LayerTouches();
    LayerTouches(const LayerTouches&) = delete;
    LayerTouches& operator=(const LayerTouches&) = delete;

private:
    void add(Listener* listener, Node* layer);
    Ptr<Listener> listener_;
};

// Plays a sound effect once; 0 without an audio engine.
unsigned playPaintSound(std::string_view file);
void stopPaintSound(unsigned id);

}  // namespace velmora
