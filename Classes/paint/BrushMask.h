#pragma once
// The brush both painting layers paint with, reduced once per size to a per-column ink mask, and the stamp that
// lays that mask at a point. A brush pixel is inked when its red, green or blue is above 25 (alpha is not looked
// at). Mask rows count down from the top of the brush while layer y counts up, so a stamp lays the brush mirrored
// top to bottom, which a round brush does not show.

#include "engine/core/Types.h"

namespace velmora {

class Sprite;

struct BrushMask {
    // The mask covers brush boxes up to this size; a larger brush is cut to it, with an error line.
    static constexpr int kMaxColumns = 200;
    static constexpr int kMaxRows = 200;

    int brushColumns = 0;
    int brushFirstRow[kMaxColumns] = {};  // counted from the top of the brush; -1 in a column without ink
    int brushInkCount[kMaxColumns] = {};
    Size box;  // the brush sprite's bounding box when the mask was taken

    // Draws `brush` (a child of the layer at (0, 0), anchor (0, 0), hidden) alone into a target of its box and
    // scans it. It is hidden again afterwards. A brush without a picture gives an empty mask.
    void capture(Sprite* brush);

    // Calls rule(x, y) for every layer pixel of the footprint whose lower-left corner of the brush box is `corner`:
    // columns left to right, rows upward. Pixels with x or y below 0 or above (width, height) are skipped;
    // x = width and y = height are visited, so a layer's buffers must be one larger than its canvas.
    template <class Rule>
    void stamp(Vec2 corner, int width, int height, Rule&& rule) const {
        for (int j = 0; j < brushColumns; ++j) {
            const int x = static_cast<int>(static_cast<float>(j) + corner.x);
            if (x < 0 || x > width) continue;
            const int first = brushFirstRow[j];
            const int end = first + brushInkCount[j];
            for (int k = first; k < end; ++k) {
                const int y = static_cast<int>(static_cast<float>(k) + corner.y);
                if (y < 0 || y > height) continue;
                rule(x, y);
            }
        }
    }
};

// The lower-left corner of a brush box centred at `centre`, halved and taken away in double precision.
Vec2 brushCorner(Vec2 centre, Size box);

}  // namespace velmora
