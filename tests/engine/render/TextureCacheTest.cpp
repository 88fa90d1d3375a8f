// The texture cache decodes pictures on threads of its own while a scene is made: what shows must be what a picture
// decoded and uploaded at once would show, small draws through the mip levels included, and damage still reported.

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/EngineTest.h"

namespace velmora {
namespace {

class TextureCacheTest : public test::EngineTest {
protected:
    TextureCacheTest() : EngineTest({600, 1000}) {}

    // The top half a one-pixel black and white checker, the bottom half red: a small draw shows grey over red only
    // when the mip levels are averaged and the right way up.
    std::string checkerOverRed(const std::string& name, int w, int h) {
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
                uint8_t v = (x + y) % 2 ? 255 : 0;
                if (y < h / 2)
                    p[0] = p[1] = p[2] = v;
                else
                    p[0] = 255, p[1] = p[2] = 0;
                p[3] = 255;
            }
        }
        std::string file = writableDir() + "/" + name;
        EXPECT_TRUE(Image(w, h, px, false).savePng(file, true));
        return file;
    }

    Sprite* place(Node* parent, Sprite* s, Vec2 at, float scale) {
        s->setPosition(at);
        s->setScale(scale);
        parent->addChild(s);
        return s;
    }
};

TEST_F(TextureCacheTest, PicturesDecodedAlongsideShowAsPicturesUploadedAtOnce) {
    struct Case {
        int w, h;
        float scale;
        bool sidesEven;  // where every driver's mip levels are the plain two by two mean
    };
    const Case cases[] = {
        {256, 256, 0.25f, true}, {200, 120, 0.25f, true}, {64, 32, 0.25f, true}, {149, 87, 0.5f, false}};
    // 352 design units are 275 surface pixels across: both copies fall on the pixel grid alike.
    constexpr float kLeft = 200, kRight = kLeft + 352;
    Scene* s = runScene();
    std::vector<Sprite*> cached;
    for (size_t row = 0; row < std::size(cases); ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        std::string file = checkerOverRed("checker" + std::to_string(row) + ".png", c.w, c.h);
        Sprite* fromCache = Sprite::create(file);
        ASSERT_NE(fromCache, nullptr);
        // Its size is there before its pixels are.
        EXPECT_EQ(fromCache->contentSize(), Size(static_cast<float>(c.w), static_cast<float>(c.h)));
        float y = 900 - 220.f * static_cast<float>(row);
        place(s, fromCache, {kLeft, y}, c.scale);
        place(s, Sprite::createWithTexture(Texture::createWithImage(Image::load(file))), {kRight, y}, c.scale);
        cached.push_back(fromCache);
    }
    frames(1);
    for (Sprite* c : cached) EXPECT_FALSE(c->texture()->loading());
    Image screen = drawScreen();
    auto at = [&](float x, float y) {
        Vec2 p = director().designToSurface({x, y});
        return test::pixel(screen, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    for (size_t row = 0; row < std::size(cases); ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        float y = 900 - 220.f * static_cast<float>(row), quarter = static_cast<float>(c.h) * c.scale / 4;
        // Drawn small, the checker is grey and the red stays red below it: no missing level's black, no upside down.
        EXPECT_TRUE(test::near(at(kLeft, y + quarter), {128, 128, 128, 255}, 12)) << at(kLeft, y + quarter);
        EXPECT_EQ(at(kLeft, y - quarter), (test::Rgba{255, 0, 0, 255}));
        if (c.sidesEven) {
            EXPECT_TRUE(test::near(at(kLeft, y + quarter), at(kRight, y + quarter), 3))
                << at(kLeft, y + quarter) << " beside " << at(kRight, y + quarter);
        }
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(TextureCacheTest, APictureDamagedInsideIsNamedWhenUploadedAndShowsNothing) {
    std::string good = checkerOverRed("whole.png", 64, 64);
    std::ifstream in(good, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    size_t data = bytes.find("IDAT");
    ASSERT_NE(data, std::string::npos);
    bytes[data + 20] = static_cast<char>(bytes[data + 20] ^ 0x5a);
    std::string damaged = writeScratch("damaged-inside.png", bytes);

    Scene* s = runScene();
    Sprite* white = Sprite::create(solidPng("white.png", 8, 8, {255, 255, 255, 255}));
    place(s, white, {384, 512}, 128);
    clearLog();
    Sprite* sprite = Sprite::create(damaged);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->contentSize(), Size(64, 64));
    place(s, sprite, {384, 512}, 4);
    frames(1);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("damaged-inside.png"), std::string::npos) << errors()[0];
    EXPECT_EQ(screenPixel(300, 500), (test::Rgba{255, 255, 255, 255}));
    frames(1);
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(TextureCacheTest, PicturesLetGoBeforeTheyAreDecodedCostNothingAndBreakNothing) {
    runScene();
    std::vector<std::string> files;
    files.reserve(40);
    for (int i = 0; i < 40; ++i) files.push_back(checkerOverRed("dropped" + std::to_string(i) + ".png", 300, 300));
    for (const std::string& f : files) ASSERT_NE(director().textures().add(f), nullptr);
    director().textures().clear();
    frames(1);
    // Asked for again, each is decoded anew and whole.
    Texture* again = director().textures().add(files.back());
    ASSERT_NE(again, nullptr);
    frames(1);
    EXPECT_FALSE(again->loading());
    EXPECT_NE(again->glName(), 0u);
    EXPECT_TRUE(errors().empty());
}

}  // namespace
}  // namespace velmora
