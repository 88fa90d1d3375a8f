/*
 * Paints a splash in two flat colours, has an icon made from it and reads single pixels back. Red
 * at the sampled points shows that the crop hit the ring's box, blue would show that it missed,
 * and zero alpha shows the cleared corners. Running at two splash sizes shows that the crop scales
 * with the picture.
 */
#include <gtest/gtest.h>

#include "proj.desktop/WindowIcon.h"

using velmora::Image;
using velmora::hostkit::windowIcon;

namespace {

// A splash of its size: red inside the ring's box, blue around it.
Image splash(int width, int height) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // At 768 x 1024 the box spans x 120 to 649 and y 204 to 627; at 384 x 512 it is x 60
            // to 324 and y 102 to 313.
            bool ring =
                x >= width * 120 / 768 && x < width * 650 / 768 && y >= height * 204 / 1024 && y < height * 628 / 1024;
            uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = ring ? 255 : 0;
            p[2] = ring ? 0 : 255;
            p[3] = 255;
        }
    }
    return Image(width, height, std::move(rgba), false);
}

// Four bytes a pixel, row by row: c is 0 for red, 2 for blue and 3 for alpha.
uint8_t channel(const Image& image, int x, int y, int c) {
    return image.pixels()[(static_cast<size_t>(y) * image.width() + x) * 4 + c];
}

}  // namespace

TEST(WindowIcon, IsTheRingOfTheSplashRoundOnClearCornersAtAnySizeOfIt) {
    for (auto [width, height] : {std::pair{768, 1024}, std::pair{384, 512}}) {
        Image icon = windowIcon(splash(width, height));
        ASSERT_EQ(icon.width(), 128);
        ASSERT_EQ(icon.height(), 128);
        EXPECT_FALSE(icon.premultiplied());
        // Only the ring's box is in it: red to the edge of the circle, nothing of the blue around.
        for (auto [x, y] :
             {std::pair{64, 64}, std::pair{64, 1}, std::pair{1, 64}, std::pair{126, 64}, std::pair{64, 126}}) {
            EXPECT_EQ(channel(icon, x, y, 0), 255) << width << ": " << x << "," << y;
            EXPECT_EQ(channel(icon, x, y, 2), 0) << width << ": " << x << "," << y;
        }
        EXPECT_EQ(channel(icon, 64, 64, 3), 255);
        // Even 10,10 is outside the circle: it lies about 76 pixels from the centre at 64,64, and
        // the radius is 64.
        for (auto [x, y] :
             {std::pair{0, 0}, std::pair{127, 0}, std::pair{0, 127}, std::pair{127, 127}, std::pair{10, 10}})
            EXPECT_EQ(channel(icon, x, y, 3), 0) << width << ": corner " << x << "," << y;
    }
    EXPECT_TRUE(windowIcon(Image()).empty());
}
