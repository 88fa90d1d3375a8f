#include <gtest/gtest.h>

#include "proj.desktop/DesktopHost.h"

using velmora::Image;
using velmora::hostkit::reshaped;

TEST(GalleryPicture, IsStoredInTheProportionsThePlayerSaw) {
    // Four rows, top to bottom: red, green, blue, white.
    const uint32_t rows[4] = {0xff0000ff, 0x00ff00ff, 0x0000ffff, 0xffffffff};
    std::vector<uint8_t> pixels;
    for (uint32_t row : rows) {
        for (int x = 0; x < 3; ++x) {
            for (int shift = 24; shift >= 0; shift -= 8) pixels.push_back(static_cast<uint8_t>(row >> shift));
        }
    }
    Image picture(3, 4, pixels);
    // A 3:5 window: the 3 x 4 picture becomes 3 x 5, still red at the top and white at the bottom.
    Image seen = reshaped(picture, {600, 1000});
    ASSERT_EQ(seen.width(), 3);
    ASSERT_EQ(seen.height(), 5);
    EXPECT_EQ(seen.pixelAt(1, 0), 0xff0000ffu);
    EXPECT_EQ(seen.pixelAt(2, 4), 0xffffffffu);
    EXPECT_EQ(seen.pixelAt(0, 2) & 0xff, 0xffu) << "alpha survives the stretch";

    EXPECT_EQ(reshaped(picture, {300, 400}).pixels(), picture.pixels()) << "same shape, same picture";
    EXPECT_EQ(reshaped(picture, {0, 0}).height(), 4) << "no window yet: left as it is";
}
