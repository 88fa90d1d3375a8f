#include "proj.desktop/WindowShape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace velmora::hostkit {
namespace {

// Of the display, the window takes at most this much either way, so its title bar and the panels stay in sight.
constexpr double kDisplayShare = 0.9;
constexpr int kSmallestWidth = 120;

int heightFor(int width) {
    return static_cast<int>(std::lround(width * double(kShapeHigh) / kShapeWide));
}
int widthFor(int height) {
    return static_cast<int>(std::lround(height * double(kShapeWide) / kShapeHigh));
}

}  // namespace

PixelSize fitPortrait(PixelSize usable) {
    int width = widthFor(static_cast<int>(usable.height * kDisplayShare));
    width = std::min(width, static_cast<int>(usable.width * kDisplayShare));
    width = std::max(width, kSmallestWidth);
    return {width, heightFor(width)};
}

PixelSize keepShape(PixelSize before, PixelSize now) {
    double wider = before.width > 0 ? std::abs(now.width - before.width) / double(before.width) : 1;
    double taller = before.height > 0 ? std::abs(now.height - before.height) / double(before.height) : 0;
    if (wider >= taller) {
        int width = std::max(now.width, kSmallestWidth);
        return {width, heightFor(width)};
    }
    int height = std::max(now.height, heightFor(kSmallestWidth));
    return {widthFor(height), height};
}

}  // namespace velmora::hostkit
