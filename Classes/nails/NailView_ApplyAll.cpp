// Apply-all: the nail on screen lends its stickers, its pattern and its paint to the other four. Shape, ring and
// backdrop belong to the whole hand already. The paint is copied cell by cell between the nails' own grids and
// textures, so nothing is allocated and each nail's texture is uploaded once.

#include "Classes/nails/NailView.h"
#include "Classes/paint/Clipping_finger.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace velmora {
using namespace nails;

namespace {

constexpr uint8_t kNearBlack = 9;
constexpr uint8_t kNearWhite = 251;
constexpr uint8_t kOpaque = 255;

// White is the unpainted nail's outline and black its surroundings: neither is paint.
bool painted(const Color4B& cell) {
    const bool black = cell.r <= kNearBlack && cell.g <= kNearBlack && cell.b <= kNearBlack;
    const bool white = cell.r >= kNearWhite && cell.g >= kNearWhite && cell.b >= kNearWhite;
    return !black && !white;
}

}  // namespace

void NailView::applyToAllFingers() {
    const Clipping_finger* from = clip[idx(selectedFinger)];
    if (from == nullptr) return;
    for (int o = 1; o <= kFingerCount; ++o)
        if (o != selectedFinger && clip[idx(o)] != nullptr) clearStickers(clip[idx(o)]);
    for (int o = 1; o <= kFingerCount; ++o) {
        if (o == selectedFinger || clip[idx(o)] == nullptr) continue;
        copyStickers(from, clip[idx(o)]);
        copyPattern(from, clip[idx(o)]);
    }
    for (int o = 1; o <= kFingerCount; ++o)
        if (o != selectedFinger && clip[idx(o)] != nullptr) copyColour(from, clip[idx(o)]);
}

void NailView::clearStickers(Clipping_finger* finger) {
    for (int t = Clipping_finger::kNoSticker + 1; t <= finger->stickerTag; ++t) finger->clipNode->removeChildByTag(t);
    finger->stickerTag = Clipping_finger::kNoSticker;
}

void NailView::copyStickers(const Clipping_finger* from, Clipping_finger* to) {
    // In tag order, so the copies stack as on the nail they come from.
    for (int t = Clipping_finger::kNoSticker + 1; t <= from->stickerTag; ++t) {
        auto* sticker = dynamic_cast<Sprite*>(from->clipNode->childByTag(t));
        if (sticker == nullptr) continue;
        to->createSticker(sticker, sticker->position(), sticker->rotation(), sticker->scale(), false);
    }
}

void NailView::copyPattern(const Clipping_finger* from, Clipping_finger* to) {
    if (from->patternSprite == nullptr || !from->patternSprite->visible()) return;
    to->createPattern(from->patternNumber);
    // The same pattern on that nail was switched off by the call; switch it on again, so that the nail's own
    // record agrees with what shows and the next tap on that pattern takes it off.
    if (!to->patternShown()) to->createPattern(from->patternNumber);
    to->patternSprite->setVisible(true);
    to->patternSprite->setZ(from->patternSprite->z());
}

void NailView::copyColour(const Clipping_finger* from, Clipping_finger* to) {
    const SpriteFloodFill1* source = from->colourLayer;
    SpriteFloodFill1* target = to->colourLayer;
    if (source == nullptr || target == nullptr || target->canvasTexture == nullptr) return;
    target->Clear_Texture();
    for (int x = 0; x < target->canvasWidth; ++x) {
        for (int y = 0; y < target->canvasHeight; ++y) {
            const Color4B cell = source->canvasGrid[SpriteFloodFill1::cell(x, y)];
            if (!painted(cell)) continue;
            target->canvasTexture->setPixelAt({static_cast<float>(x), static_cast<float>(y)},
                                              {cell.r, cell.g, cell.b, kOpaque});
            Color4B& mine = target->canvasGrid[SpriteFloodFill1::cell(x, y)];
            mine.r = cell.r;
            mine.g = cell.g;
            mine.b = cell.b;
        }
    }
    target->canvasTexture->apply();
    target->setZ(source->z());
}

}  // namespace velmora
