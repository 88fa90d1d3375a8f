// The makeup strokes: each finger move lays brush stamps 4 units apart along the moved segment and copies the
// colour source into the armed tool's face layer under them. Nothing here allocates.

#include <algorithm>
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
    // The box of the pixels this move writes.
    int x0 = W, y0 = H, x1 = 0, y1 = 0;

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
            brush_.stamp(stampPoint, W, H, [&](int x, int y) {
                const size_t at = faceIndex(x, y);
                if (sameBytes(face[at], source[at])) return;
                face[at] = source[at];
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
            });
        }
        previousPoint = endPoint;
    }
    if (tool != kNoMakeupTool) showFace(tool, x0, y0, x1, y1);
}

void DrawMakeover::showFace(int tool, int x0, int y0, int x1, int y1) {
    Tool& t = tools_[tool];
    Texture2DMutable& shown = *t.texture;
    // Pixels written straight into the texture by anyone else go up with the whole of it.
    const bool othersWrote = shown.changed();
    // The buffers reach one past the canvas; the texture shows only the canvas.
    const int W = static_cast<int>(canvasSize_.width), H = static_cast<int>(canvasSize_.height);
    x1 = std::min(x1, W), y1 = std::min(y1, H);
    if (x1 > x0 && y1 > y0) {
        // The texture shows the face everywhere else already, so the box is copied whole, a row at a time.
        const FacePixels& face = faceOf(tool);
        for (int y = y0; y < y1; ++y) {
            const size_t row = static_cast<size_t>(y) * static_cast<size_t>(W);
            for (int x = x0; x < x1; ++x) shown.setTexel(row + static_cast<size_t>(x), face[faceIndex(x, y)]);
        }
        t.sprite->takeInPaint(x0, y0, x1, y1);
    }
    if (othersWrote) {
        shown.apply();
    } else if (x1 > x0 && y1 > y0) {
        shown.applyRows(y0, y1);
    }
}

}  // namespace velmora
