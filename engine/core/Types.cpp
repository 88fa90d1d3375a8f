/*
 * Holds the ready-made blend pairs and the box and affine arithmetic that the header leaves out of
 * line.
 */
#include "engine/core/Types.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
constexpr uint32_t kZero = 0, kOne = 1, kSrcAlpha = 0x0302, kOneMinusSrcAlpha = 0x0303;
}

const BlendFunc BlendFunc::kPremultiplied{kOne, kOneMinusSrcAlpha};
const BlendFunc BlendFunc::kStraight{kSrcAlpha, kOneMinusSrcAlpha};
const BlendFunc BlendFunc::kAdditive{kSrcAlpha, kOne};
const BlendFunc BlendFunc::kDisabled{kOne, kZero};

float Vec2::length() const {
    return std::sqrt(x * x + y * y);
}

bool Rect::contains(Vec2 p) const {
    // A box without area holds nothing, not even its own corner.
    if (size.width <= 0 || size.height <= 0) return false;
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
}

// Needs no area, unlike contains(): a zero-size box on an edge of o still intersects it.
bool Rect::intersects(const Rect& o) const {
    return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
}

// Order matters: doubling, then moving by 3, takes x = 5 to 13; moving first gives 16.
Affine Affine::then(const Affine& o) const {
    return {o.a * a + o.c * b, o.b * a + o.d * b,          o.a * c + o.c * d,
            o.b * c + o.d * d, o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
}

Affine Affine::inverse() const {
    float det = a * d - b * c;
    // A map that flattens the plane has no inverse; the all-zero map returned sends every point to
    // the origin.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect Affine::applyToBox(const Rect& r) const {
    // Under rotation any corner can be the outermost, so all four are mapped.
    Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}), apply({r.minX(), r.maxY()}),
                 apply({r.maxX(), r.maxY()})};
    // Starting from a real corner, not zero, keeps the origin out of the box.
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace velmora
