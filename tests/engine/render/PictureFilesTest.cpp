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
    EXPECT_EQ(test::pixel(pre, 0, 0), (test::Rgba{100, 50, 25, 128}));
    Image asStored = Image::load(file, Premultiply::No);
    EXPECT_EQ(test::pixel(asStored, 1, 1), (test::Rgba{200, 100, 50, 128}));
}

TEST_F(PictureFiles, SavingWithAndWithoutAlphaRoundTrips) {
    std::vector<uint8_t> px = {10, 20, 30, 255, 40, 50, 60, 0};
    Image img(2, 1, px, true);
    ASSERT_TRUE(img.savePng("with.png", true));
    ASSERT_TRUE(img.savePng("without.png", false));
    Image with = Image::load(writableDir() + "/with.png", Premultiply::No);
    Image without = Image::load(writableDir() + "/without.png", Premultiply::No);
    EXPECT_EQ(test::pixel(with, 1, 0), (test::Rgba{40, 50, 60, 0}));
    EXPECT_EQ(test::pixel(without, 1, 0), (test::Rgba{40, 50, 60, 255}));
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
        clearLog();
        EXPECT_EQ(Sprite::create(path), nullptr);
        EXPECT_EQ(errors().size(), 1u);
    }
    clearLog();
    EXPECT_EQ(Sprite::create("no such picture.png"), nullptr);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("no such picture.png"), std::string::npos);
}

}  // namespace
}  // namespace velmora
