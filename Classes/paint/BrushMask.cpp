/*
 * Boils the brush sprite down to a first inked row and an ink count per column. The brush is drawn
 * alone off screen and its pixels scanned, and stamp later replays each column as one unbroken
 * run. brushCorner gives stamp the corner it starts from.
 */
#include "Classes/paint/BrushMask.h"

#include <algorithm>
#include <cmath>

#include "Classes/paint/RenderAndRead.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"

namespace velmora {

namespace {

constexpr int kInkAbove = 25;

bool inked(uint32_t rgba) {
    return ((rgba >> 24) & 0xff) > kInkAbove || ((rgba >> 16) & 0xff) > kInkAbove || ((rgba >> 8) & 0xff) > kInkAbove;
}

}  // namespace

Vec2 brushCorner(Vec2 centre, Size box) {
    return {static_cast<float>(static_cast<double>(centre.x) - static_cast<double>(box.width) * 0.5),
            static_cast<float>(static_cast<double>(centre.y) - static_cast<double>(box.height) * 0.5)};
}

void BrushMask::capture(Sprite* brush) {
    // With zero columns stamp visits nothing, so a null brush leaves a mask that paints nothing.
    brushColumns = 0;
    box = {};
    if (brush == nullptr) return;
    box = brush->boundingBox().size;
    const float w = box.width, h = box.height;
    if (w > kMaxColumns || h > kMaxRows)
        logError("a brush box of %.1f x %.1f is larger than the mask's %d x %d; it is cut to fit", w, h, kMaxColumns,
                 kMaxRows);

    Image picture;
    if (auto* target = RenderTarget::create(static_cast<int>(w), static_cast<int>(h))) {
        brush->setVisible(true);
        picture = renderAndRead(brush, target);
        brush->setVisible(false);
    }
    // Hides the brush also when no target could be made and the block above was skipped.
    brush->setVisible(false);

    // One column for each whole x below w: a box of 9.6 has 10, the last of them beyond the picture.
    const int columns = std::min(static_cast<int>(std::ceil(w)), kMaxColumns);
    const int rows = std::min(static_cast<int>(std::ceil(h)), kMaxRows);
    for (int x = 0; x < columns; ++x) {
        brushFirstRow[x] = -1;
        brushInkCount[x] = 0;
        for (int y = 0; y < rows; ++y) {
            if (!inked(picture.pixelAt(x, y))) continue;
            // Gaps are not kept: ink at rows 2, 3 and 7 gives first 2 and count 3, which stamp
            // lays as rows 2, 3 and 4.
            ++brushInkCount[x];
            if (brushFirstRow[x] < 0) brushFirstRow[x] = y;
        }
    }
    brushColumns = columns;
}

}  // namespace velmora
