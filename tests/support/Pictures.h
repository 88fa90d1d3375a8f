#pragma once
// Comparing what two shots show.

#include <cstdlib>

#include "engine/render/Image.h"

namespace velmora {

// Mean difference per colour channel over the box [x0, x1) x [y0, y1) of two pictures of one size; -1 when either
// picture is missing.
inline double meanDifference(const Image& a, const Image& b, int x0, int y0, int x1, int y1) {
    if (a.empty() || b.empty()) return -1;
    double sum = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x, ++n) {
            for (int shift = 8; shift < 32; shift += 8)
                sum += std::abs(static_cast<int>((a.pixelAt(x, y) >> shift) & 255) -
                                static_cast<int>((b.pixelAt(x, y) >> shift) & 255));
        }
    }
    return sum / (n * 3);
}

}  // namespace velmora
