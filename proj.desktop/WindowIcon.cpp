/*
 * Cuts the ring's box out of the splash and resamples it to a square by averaging the source
 * pixels under each icon pixel. A round mask then clears the corners, and the result carries
 * straight alpha.
 */
#include "proj.desktop/WindowIcon.h"

#include <algorithm>
#include <cmath>

namespace velmora::hostkit {
namespace {

// The ring's box in the splash, as parts of the picture's width and height.
constexpr float kRingLeft = 120.0f / 768, kRingRight = 650.0f / 768;
constexpr float kRingTop = 204.0f / 1024, kRingBottom = 628.0f / 1024;

}  // namespace

Image windowIcon(const Image& splash, int side) {
    if (splash.empty() || side <= 0) return {};
    const std::vector<uint8_t>& from = splash.pixels();
    float x0 = kRingLeft * splash.width(), y0 = kRingTop * splash.height();
    // Separate steps per axis stretch the box to a square: a 768 by 1024 splash at side 128 gives
    // about 4.14 by 3.31 source pixels per icon pixel.
    float stepX = (kRingRight - kRingLeft) * splash.width() / side;
    float stepY = (kRingBottom - kRingTop) * splash.height() / side;
    std::vector<uint8_t> icon(static_cast<size_t>(side) * side * 4);
    float centre = side / 2.0f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The mean of the picture's pixels under this one, weighted by their alpha.
            int sx0 = static_cast<int>(x0 + x * stepX), sx1 = std::max(sx0 + 1, static_cast<int>(x0 + (x + 1) * stepX));
            // Each span covers at least one pixel, even when the step is below one and both ends
            // truncate to the same number.
            int sy0 = static_cast<int>(y0 + y * stepY), sy1 = std::max(sy0 + 1, static_cast<int>(y0 + (y + 1) * stepY));
            sx1 = std::min(sx1, splash.width());
            sy1 = std::min(sy1, splash.height());
            double sum[4] = {0, 0, 0, 0};
            int n = 0;
            for (int sy = sy0; sy < sy1; ++sy) {
                for (int sx = sx0; sx < sx1; ++sx, ++n) {
                    const uint8_t* p = &from[(static_cast<size_t>(sy) * splash.width() + sx) * 4];
                    // Premultiplied colours already carry their alpha, so they are summed at full
                    // weight.
                    double a = splash.premultiplied() ? 255.0 : p[3];
                    for (int c = 0; c < 3; ++c) sum[c] += p[c] * a / 255.0;
                    sum[3] += p[3];
                }
            }
            uint8_t* out = &icon[(static_cast<size_t>(y) * side + x) * 4];
            // Skipped pixels stay transparent black from the zero-filled vector, and the division
            // by sum[3] below never meets zero.
            if (n == 0 || sum[3] <= 0) continue;
            // Outside the ring's circle the icon is clear, with a pixel's soft edge.
            float d = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
            // At side 128 a pixel centre 64 from the middle gets cover 0.5, and a corner one,
            // about 89.8 away, gets 0.
            float cover = std::clamp(centre - d + 0.5f, 0.0f, 1.0f);
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<uint8_t>(std::lround(std::min(255.0, sum[c] * 255.0 / sum[3])));
            // Cover scales alpha alone, since straight-alpha colour must not darken towards the
            // edge.
            out[3] = static_cast<uint8_t>(std::lround(sum[3] / n * cover));
        }
    }
    return Image(side, side, std::move(icon), false);
}

}  // namespace velmora::hostkit
