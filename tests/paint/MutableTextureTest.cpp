/*
 * Checks a texture that keeps its pixels in a buffer of its own, where writing a pixel and showing
 * it are separate steps. Writes go to the buffer and are read back with pixelAt or straight from
 * the bytes; apply and applyRows carry them to the screen, whole or as a band of rows. The screen
 * tests start from a texture that is green in the buffer and still clear where it is drawn.
 */
#include <cstring>

#include "Classes/paint/Texture2DMutable.h"
#include "PaintTest.h"

namespace velmora::test {
namespace {

class MutableTextureTest : public PaintTest {
protected:
    // An 8 x 8 clear texture on screen, 4 units a texel with its lower-left corner at (100, 100), then written green
    // all over in its buffer alone.
    Ptr<Texture2DMutable> greenInTheBufferOnly() {
        // The vector is filled with zeros, so the texture starts clear in the buffer and on screen
        // alike.
        std::vector<uint8_t> px(8 * 8 * 4);
        Ptr<Texture2DMutable> t(Texture2DMutable::create(std::move(px), PixelFormat::RGBA8888, 8, 8, {8, 8}));
        Sprite* sprite = Sprite::createWithTexture(t);
        sprite->setAnchor({0, 0});
        sprite->setPosition(100, 100);
        sprite->setScale(4);
        scene->addChild(sprite);
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y) t->setPixelAt({float(x), float(y)}, {0, 255, 0, 255});
        return t;
    }
};

struct FormatCase {
    PixelFormat format;
    Color4B written;
    unsigned stored;  // the element as the machine holds it
    // Differs from `written` where the format drops bits.
    Color4B read;
};

TEST_F(MutableTextureTest, EachFormatStoresAndReadsItsOwnBits) {
    // In RGBA4444 each channel keeps its upper four bits, 0x12 giving 1, and reading doubles the
    // digit to 0x11. RGB5A1 packs 31, 16, 0 and alpha 1 into 0xF800 + 0x0400 + 1 = 0xFC01 and
    // reads 31 back as 248, the lost low bits being 0. RGB565 has no alpha and reads as opaque; A8
    // keeps only alpha and reads as white.
    const FormatCase cases[] = {
        {PixelFormat::RGBA8888, {1, 2, 3, 4}, 0x04030201u, {1, 2, 3, 4}},
        {PixelFormat::RGBA4444, {0x12, 0x34, 0x56, 0x78}, 0x1357, {0x11, 0x33, 0x55, 0x77}},
        {PixelFormat::RGB5A1, {255, 128, 7, 1}, 0xFC01, {248, 128, 0, 255}},
        {PixelFormat::RGB565, {255, 255, 255, 0}, 0xFFFF, {248, 252, 248, 255}},
        {PixelFormat::A8, {10, 20, 30, 40}, 40, {255, 255, 255, 40}},
    };
    for (const FormatCase& c : cases) {
        const int bytes = c.format == PixelFormat::RGBA8888 ? 4 : c.format == PixelFormat::A8 ? 1 : 2;
        Ptr<Texture2DMutable> t(Texture2DMutable::create(std::vector<uint8_t>(4 * 4 * bytes), c.format, 4, 4, {4, 4}));
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->setPixelAt({2, 1}, c.written));
        // Zeroed first because the smaller formats fill only part of it. The expected values count
        // on a machine that stores the low byte first.
        unsigned stored = 0;
        std::memcpy(&stored, t->getTexData() + (1 * 4 + 2) * bytes, bytes);
        EXPECT_EQ(stored, c.stored) << "format " << static_cast<int>(c.format);
        // Fractions are cut off: (2.7, 1.2) is the texel (2, 1) written above.
        EXPECT_EQ(t->pixelAt({2.7f, 1.2f}), c.read) << "format " << static_cast<int>(c.format);
        t->apply();  // every format uploads without a GL error
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(MutableTextureTest, PointsOutsideTheContentAreRefusedBeforeTruncating) {
    std::vector<uint8_t> px(768 * 2 * 4, 7);
    Ptr<Texture2DMutable> t(Texture2DMutable::create(std::move(px), PixelFormat::RGBA8888, 768, 2, {768, 2}));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->pixelAt({767.9f, 0}), (Color4B{7, 7, 7, 7}));
    EXPECT_EQ(t->pixelAt({768, 0}), Color4B{});
    // Truncated first, -0.5 would become column 0 and wrongly hit a texel.
    EXPECT_EQ(t->pixelAt({-0.5f, 1}), Color4B{});
    EXPECT_FALSE(t->setPixelAt({-0.5f, 1}, {9, 9, 9, 9}));
    EXPECT_FALSE(t->setPixelAt({0, 2}, {9, 9, 9, 9}));
    // Still 7, so the refused writes left the buffer alone.
    EXPECT_EQ(t->pixelAt({0, 1}), (Color4B{7, 7, 7, 7}));

    // A texture without a buffer must take every call quietly: clear reads, refused writes and an
    // apply with nothing to upload.
    Texture2DMutable empty;
    EXPECT_EQ(empty.pixelAt({0, 0}), Color4B{});
    EXPECT_FALSE(empty.setPixelAt({0, 0}, {1, 1, 1, 1}));
    empty.apply();
}

TEST_F(MutableTextureTest, TakesTheBufferOverAndRefusesOneTooSmall) {
    std::vector<uint8_t> px(4 * 4 * 4);
    const uint8_t* given = px.data();
    Ptr<Texture2DMutable> t(Texture2DMutable::create(std::move(px), PixelFormat::RGBA8888, 4, 4, {4, 4}));
    ASSERT_TRUE(t);
    // Moving a vector hands on its memory, so the same address shows that the pixels were not
    // copied.
    EXPECT_EQ(t->getTexData(), given);
    // 4 x 4 texels of 4 bytes need 64 bytes; 10 are refused with one error.
    EXPECT_EQ(Texture2DMutable::create(std::vector<uint8_t>(10), PixelFormat::RGBA8888, 4, 4, {4, 4}), nullptr);
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(MutableTextureTest, WritesReachTheScreenOnlyAfterApply) {
    Ptr<Texture2DMutable> t = greenInTheBufferOnly();
    EXPECT_EQ(shown({116, 116}), (Rgba{0, 0, 0, 255}));
    t->apply();
    EXPECT_EQ(shown({116, 116}), (Rgba{0, 255, 0, 255}));
    EXPECT_FALSE(t->changed());
}

TEST_F(MutableTextureTest, ABandOfRowsGoesUpAloneAndIsCutToTheTexture) {
    Ptr<Texture2DMutable> t = greenInTheBufferOnly();
    // Without smoothing each row shows its own colour, not a blend with its neighbours.
    t->setSmooth(false);
    // Row r of the buffer is shown 4 units high, counted down from the top of the sprite.
    auto row = [&](int r) { return shown({114, 100 + (7 - static_cast<float>(r)) * 4 + 2}); };
    // The end row is not included: 2 and 3 go up, 1 and 4 stay as they were. Row 2, for example,
    // is read at y = 100 + 5 * 4 + 2 = 122.
    t->applyRows(2, 4);
    EXPECT_EQ(row(1), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(row(2), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(row(3), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(row(4), (Rgba{0, 0, 0, 255}));
    // Cut to rows 6 and 7; the one below leaves only row 0 of its range.
    t->applyRows(6, 40);
    EXPECT_EQ(row(7), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(row(5), (Rgba{0, 0, 0, 255}));
    t->applyRows(-5, 1);
    EXPECT_EQ(row(0), (Rgba{0, 255, 0, 255}));
    EXPECT_TRUE(errors().empty());
}

}  // namespace
}  // namespace velmora::test
