/*
 * Checks the window's 3:5 shape at opening, where it must fit inside the display, and on resizing,
 * where one side is kept and the other worked out from it.
 */
#include <gtest/gtest.h>

#include "proj.desktop/WindowShape.h"

using velmora::hostkit::fitPortrait;
using velmora::hostkit::keepShape;
using velmora::hostkit::PixelSize;

namespace {

// Whole pixels rarely give an exact 3:5, so one pixel of error in the width, worth 5 here, is let
// through. 583 x 972 gives 2915 against 2916.
bool isThreeByFive(PixelSize s) {
    return std::abs(s.width * 5 - s.height * 3) <= 5;
}

}  // namespace

TEST(WindowShape, OpensAtThreeByFiveInsideTheDisplay) {
    const PixelSize displays[] = {{1920, 1080}, {1280, 1024}, {3840, 2160}, {800, 600}, {1080, 1920}, {600, 2000}};
    for (PixelSize display : displays) {
        PixelSize window = fitPortrait(display);
        EXPECT_TRUE(isThreeByFive(window)) << window.width << "x" << window.height;
        EXPECT_LE(window.width, display.width);
        EXPECT_LE(window.height, display.height);
        // It uses the display: the limiting side takes most of it.
        EXPECT_TRUE(window.height >= display.height * 0.85 || window.width >= display.width * 0.85);
    }
    // 972 is nine tenths of 1080, and three fifths of 972 is 583.2, cut to 583.
    EXPECT_EQ(fitPortrait({1920, 1080}), (PixelSize{583, 972}));
}

TEST(WindowShape, ResizeKeepsTheShapeAndFollowsTheSideThatChangedMore) {
    PixelSize before{600, 1000};
    // The width changed by 300 and the height by 10, so the width decides: 900 * 5 / 3 = 1500. In
    // the next case the height decides.
    EXPECT_EQ(keepShape(before, {900, 1010}), (PixelSize{900, 1500}));
    EXPECT_EQ(keepShape(before, {610, 500}), (PixelSize{300, 500}));
    EXPECT_EQ(keepShape(before, {600, 1000}), before) << "a window already in shape stays as it is";
    EXPECT_TRUE(isThreeByFive(keepShape(before, {1, 1}))) << "even when dragged down to nothing";
    EXPECT_GT(keepShape(before, {1, 1}).width, 100);
}
