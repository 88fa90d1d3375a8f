// PNG in and out, and damaged pictures: one error line naming the file and an empty stand-in.

#include <gtest/gtest.h>

#include <fstream>

#include "support/EngineTest.h"

namespace velmora {
namespace {

using PictureFiles = test::EngineTest;

TEST_F(PictureFiles, LoadingPremultipliesUnlessThePictureIsStoredSo) {
    std::string file = solidPng("half.png", 2, 2, {200, 100, 50, 128});
    Image pre = Image::load(file);
    // Each colour is scaled by 128/255: 200 gives 100.4, 100 gives 50.2 and 50 gives 25.1, stored
    // as 100, 50 and 25. Alpha itself stays 128.
    EXPECT_EQ(test::pixel(pre, 0, 0), (test::Rgba{100, 50, 25, 128}));
    Image asStored = Image::load(file, Premultiply::No);
    EXPECT_EQ(test::pixel(asStored, 1, 1), (test::Rgba{200, 100, 50, 128}));
}

TEST_F(PictureFiles, SavingWithAndWithoutAlphaRoundTrips) {
    // The second pixel has a colour under zero alpha. Both files are loaded with Premultiply::No,
    // since multiplying by that alpha would turn the colour to 0 and hide whether it was saved.
    std::vector<uint8_t> px = {10, 20, 30, 255, 40, 50, 60, 0};
    Image img(2, 1, px, true);
    ASSERT_TRUE(img.savePng("with.png", true));
    ASSERT_TRUE(img.savePng("without.png", false));
    Image with = Image::load(writableDir() + "/with.png", Premultiply::No);
    Image without = Image::load(writableDir() + "/without.png", Premultiply::No);
    EXPECT_EQ(test::pixel(with, 1, 0), (test::Rgba{40, 50, 60, 0}));
    // Dropping alpha must leave 40, 50, 60 as they are, not blend or blacken them; the pixel
    // merely comes back opaque.
    EXPECT_EQ(test::pixel(without, 1, 0), (test::Rgba{40, 50, 60, 255}));
    EXPECT_TRUE(errors().empty());
}

// A photo is compressed in bands of rows on several threads and joined into one stream: every pixel must come back,
// with and without alpha, whatever the number of rows.
TEST_F(PictureFiles, LargePicturesWrittenInBandsReadBackExactly) {
    // The heights run from a single row, which cannot be shared out, to 1024; 63 and 517 are odd,
    // so they do not halve evenly.
    for (int height : {1, 63, 517, 1024}) {
        SCOPED_TRACE(height);
        const int width = 301;
        std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
        // A fixed seed gives the same bytes on every run, so a failure can be repeated. The
        // unsigned arithmetic wraps by definition, and the noise takes the top byte because the
        // low bits of such a generator repeat quickly.
        uint32_t state = 12345;
        for (size_t i = 0; i < px.size(); ++i) {
            state = state * 1103515245u + 12345u;
            // Runs of one colour with noise between, so some rows compress well and some hardly.
            px[i] = (i / 4 / 37) % 3 == 0 ? static_cast<uint8_t>(i / 4 / 37) : static_cast<uint8_t>(state >> 24);
        }
        Image img(width, height, px, true);
        ASSERT_TRUE(img.savePng("bands.png", true));
        Image back = Image::load(writableDir() + "/bands.png", Premultiply::No);
        ASSERT_EQ(back.width(), width);
        ASSERT_EQ(back.height(), height);
        EXPECT_TRUE(back.pixels() == px);
        ASSERT_TRUE(img.savePng("bands-rgb.png", false));
        Image rgb = Image::load(writableDir() + "/bands-rgb.png", Premultiply::No);
        ASSERT_EQ(rgb.height(), height);
        bool same = true;
        // Every fourth byte is alpha and must read 255. One flag gathers the result, so a bad
        // picture gives one failure instead of one per byte.
        for (size_t i = 0; i < px.size(); ++i) same &= rgb.pixels()[i] == (i % 4 == 3 ? 255 : px[i]);
        EXPECT_TRUE(same);
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(PictureFiles, DamagedPicturesGiveOneErrorNamingTheFileAndAnEmptyStandIn) {
    std::string good = solidPng("good.png", 64, 64, {1, 2, 3, 255});
    std::ifstream in(good, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    struct Case {
        const char* name;
        std::string content;
    };
    const Case cases[] = {
        {"truncated.png", bytes.substr(0, bytes.size() / 2)},
        {"header-only.png", bytes.substr(0, 8)},
        {"not-a-png.png", "GIF89a but not really"},
        {"empty.png", ""},
        {"flipped-byte.png",
         [&] {
             std::string b = bytes;
             // After the 8-byte signature and the 8 bytes of chunk length and type, the width
             // takes bytes 16 to 19 and the height starts at byte 20. The flip turns the height 64
             // into 1509949504 and also breaks the chunk's checksum.
             b[20] ^= 0x5a;
             return b;
         }()},
    };
    runScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearLog();
        std::string path = writeScratch(c.name, c.content);
        EXPECT_TRUE(Image::load(path).empty());
        ASSERT_EQ(errors().size(), 1u);
        EXPECT_NE(errors()[0].find(c.name), std::string::npos) << errors()[0];
        // Sprite::create reads the file again and reports for itself, so the log is emptied to
        // count its error alone.
        clearLog();
        EXPECT_EQ(Sprite::create(path), nullptr);
        EXPECT_EQ(errors().size(), 1u);
    }
    clearLog();
    // A missing file must end as a damaged one does: no sprite and one error with its name.
    EXPECT_EQ(Sprite::create("no such picture.png"), nullptr);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("no such picture.png"), std::string::npos);
}

}  // namespace
}  // namespace velmora
