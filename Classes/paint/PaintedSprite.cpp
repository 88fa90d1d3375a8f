/*
 * Keeps one growing box around the paint and draws the sprite through a scissor of that box.
 * Whoever writes texels has to report them through takeInPaint, or paint outside the box is cut
 * off.
 */
#include "Classes/paint/PaintedSprite.h"

#include <algorithm>

namespace velmora {

namespace {

// How far past the paint a linearly filtered sample may still reach it, in texels, with a texel to spare.
constexpr float kFilterReach = 2;

}  // namespace

PaintedSprite* PaintedSprite::create(Texture* texture) {
    if (texture == nullptr) return nullptr;
    auto* s = new PaintedSprite();
    if (!s->initWithTexture(texture)) {
        delete s;
        return nullptr;
    }
    return autoreleased(s);
}

void PaintedSprite::takeInPaint(int x0, int y0, int x1, int y1) {
    if (x1 <= x0 || y1 <= y0) return;
    if (!hasPaint()) {
        paint_ = {x0, y0, x1, y1};
        return;
    }
    // The box only grows: (10, 10, 20, 20) and (15, 5, 30, 12) give (10, 5, 30, 20).
    paint_ = {std::min(paint_.x0, x0), std::min(paint_.y0, y0), std::max(paint_.x1, x1), std::max(paint_.y1, y1)};
}

void PaintedSprite::draw(Renderer& renderer, const Affine& world) {
    if (!hasPaint()) return;
    const Rect box{static_cast<float>(paint_.x0) - kFilterReach, static_cast<float>(paint_.y0) - kFilterReach,
                   static_cast<float>(paint_.x1 - paint_.x0) + 2 * kFilterReach,
                   static_cast<float>(paint_.y1 - paint_.y0) + 2 * kFilterReach};
    // The box goes through the same transform as the quad, so the scissor follows the sprite when
    // it is moved or scaled.
    renderer.beginScissor(world.applyToBox(box));
    Sprite::draw(renderer, world);
    renderer.endScissor();
}

}  // namespace velmora
