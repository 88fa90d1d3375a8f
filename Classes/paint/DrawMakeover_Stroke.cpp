// The makeup strokes: each finger move lays brush stamps 4 units apart along the moved segment and copies the
// colour source into the armed tool's face layer under them. Nothing here allocates.

#include <bit>
#include <cstdint>

#include "Classes/paint/DrawMakeover.h"

namespace velmora {

namespace {

// One four-byte comparison per pixel: a 40-unit move at brush size 1.5 tests some seventy thousand.
bool sameBytes(Color4B a, Color4B b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

}  // namespace

Vec2 DrawMakeover::locationInLayer(Vec2 location) const {
    return toNodeSpace(location);
}

bool DrawMakeover::onTouchesBegan(Touch* touch, Event*) {
    touchPoint = locationInLayer(touch->location());
    return true;
}

void DrawMakeover::onTouchesMoved(Touch* touch, Event*) {
    strokeStep(touch);
}

void DrawMakeover::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = locationInLayer(touch->location());
}

int DrawMakeover::armedTool() const {
    if (!valid(drawMode) || !tools_[drawMode].texture) return kNoMakeupTool;
    // A picture chosen during the lock has not been read yet: the old one must not go on the face.
    if (changeWaiting()) return kNoMakeupTool;
    return drawMode;
}

void DrawMakeover::strokeStep(Touch* touch) {
    touchPoint = locationInLayer(touch->location());
    if (drawMode == -1) return;
    previousPoint = locationInLayer(touch->previousLocation());
    endPoint = touchPoint;
    const float dist = previousPoint.distance(endPoint);
    const int tool = armedTool();
    const int W = static_cast<int>(canvasSize_.width), H = static_cast<int>(canvasSize_.height);

    if (dist > 1) {
        const Vec2 offset = tool != kNoMakeupTool ? tools_[tool].adjustment : Vec2{};
        const int steps = static_cast<int>(dist);
        for (int i = 0; i < steps; i += static_cast<int>(kStampSpacing)) {
            const float t = static_cast<float>(i) / dist;
            stampPoint = previousPoint + (endPoint - previousPoint) * t + offset;
            stampPoint = brushCorner(stampPoint, brush_.box);
            if (tool == kNoMakeupTool) continue;
            FacePixels& face = faceOf(tool);
            const FacePixels& source = *sourcePixels_;
            Texture2DMutable& shown = *tools_[tool].texture;
            brush_.stamp(stampPoint, W, H, [&](int x, int y) {
                const size_t at = faceIndex(x, y);
                if (sameBytes(face[at], source[at])) return;
                face[at] = source[at];
                // The buffers reach one past the canvas; the texture shows only the canvas.
                if (x < W && y < H) shown.setTexel(static_cast<size_t>(y) * static_cast<size_t>(W) + x, source[at]);
            });
        }
        previousPoint = endPoint;
    }
    if (tool != kNoMakeupTool) tools_[tool].texture->apply();
}

}  // namespace velmora
