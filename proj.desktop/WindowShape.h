#pragma once

// The window keeps the phone's portrait shape, 3 wide to 5 high, however it is opened or dragged.
namespace velmora::hostkit {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

inline constexpr int kShapeWide = 3;
inline constexpr int kShapeHigh = 5;

// The largest 3:5 window that fits the usable part of the display, leaving a little of it free.
PixelSize fitPortrait(PixelSize usable);
// After the player dragged the window from `before` to `now`, the 3:5 size nearest to what they meant: the side
// they changed more leads.
PixelSize keepShape(PixelSize before, PixelSize now);

}  // namespace velmora::hostkit
