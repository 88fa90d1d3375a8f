/*
 * Checks that a PaintedSprite, told only the box that holds paint, gives pixel for pixel what an
 * ordinary Sprite gives for the whole texture. Both are placed alike and drawn in turn, on the
 * screen and into a render target, and the pictures are compared byte for byte. A second test
 * covers the sprite before it has a box, and a box grown from two parts.
 */
#include <vector>

#include "Classes/paint/PaintedSprite.h"
#include "Classes/paint/RenderAndRead.h"
#include "Classes/paint/Texture2DMutable.h"
#include "engine/Engine.h"
#include "support/EngineTest.h"

namespace velmora::test {
namespace {

// The phone's window, so that design units and pixels differ as they do in the game.
class PaintedSpriteTest : public EngineTest {
protected:
    PaintedSpriteTest() : EngineTest({600, 1000}) {}
};

// With 61 rows, a flip sends row y to 60 - y, so row 25 becomes 35 and row 35 becomes 25: the
// painted rows are their own mirror.
constexpr int kWide = 97, kHigh = 61;
// The paint: columns 40 to 51 and rows 25 to 35, the same rows whichever way up the sprite is.
constexpr int kX0 = 40, kX1 = 52, kY0 = 25, kY1 = 36;

Ptr<Texture2DMutable> paintedTexture() {
    // The vector starts zeroed, so all outside the painted box stays fully transparent.
    std::vector<uint8_t> px(static_cast<size_t>(kWide) * kHigh * 4);
    for (int y = kY0; y < kY1; ++y)
        for (int x = kX0; x < kX1; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * kWide + x) * 4];
            // Alpha runs from 90 to 255, so no painted pixel is clear. At x 40, y 25: 605 % 166 is
            // 107, alpha is 197, and red is 197 * 200 / 255 = 154.
            const auto a = static_cast<uint8_t>(90 + (x * 7 + y * 13) % 166);  // premultiplied: colour <= alpha
            p[0] = static_cast<uint8_t>(a * ((x * 37) % 256) / 255),
            p[1] = static_cast<uint8_t>(a * ((y * 53) % 256) / 255);
            p[2] = static_cast<uint8_t>(a / 2), p[3] = a;
        }
    return Ptr<Texture2DMutable>(
        Texture2DMutable::create(std::move(px), PixelFormat::RGBA8888, kWide, kHigh, {kWide, kHigh}));
}

struct Placing {
    const char* what;
    float scale, rotation;
    bool flipped;
};

// The fractions put the sprite's edges between pixels, where a difference in sampling or rounding
// would show.
void place(Sprite* s, const Placing& p) {
    s->setPosition(331.3f, 517.6f);
    s->setScale(p.scale);
    s->setRotation(p.rotation);
    s->setFlippedY(p.flipped);
}

int litPixels(const Image& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += pixel(image, x, y) != Rgba{0, 0, 0, 255} && pixel(image, x, y) != Rgba{};
    return n;
}

TEST_F(PaintedSpriteTest, DrawsTheSamePixelsAsTheWholeQuadOnScreenAndInATarget) {
    Scene* scene = runScene();
    Ptr<Texture2DMutable> texture = paintedTexture();
    ASSERT_TRUE(texture);
    const Placing placings[] = {
        {"shrunk and flipped, as the face layers are", 0.78f, 0, true},
        {"grown and turned", 3.3f, 17, false},
        {"shrunk to a few pixels", 0.3f, -40, true},
    };
    for (const Placing& p : placings) {
        SCOPED_TRACE(p.what);
        Ptr<Sprite> whole(Sprite::createWithTexture(texture));
        place(whole, p);
        scene->addChild(whole);
        Image wholeOnScreen = drawScreen();
        // Off the scene before the painted sprite goes on, so that each screen picture holds one
        // sprite only; the Ptr keeps it alive for the target.
        whole->removeFromParent();
        Ptr<RenderTarget> target(RenderTarget::create(300, 200));
        ASSERT_TRUE(target);
        // The place used on the scene, 331 by 517, lies outside this 300 x 200 target, so the
        // sprite is brought to its middle.
        whole->setPosition(150.4f, 99.7f);
        Image wholeInTarget = renderAndRead(whole, target, Squeeze::AsItIs);

        Ptr<PaintedSprite> painted(PaintedSprite::create(texture));
        // The upper bounds are one past the last painted column and row.
        painted->takeInPaint(kX0, kY0, kX1, kY1);
        place(painted, p);
        scene->addChild(painted);
        Image paintedOnScreen = drawScreen();
        painted->removeFromParent();
        painted->setPosition(150.4f, 99.7f);
        Image paintedInTarget = renderAndRead(painted, target, Squeeze::AsItIs);

        // Two empty pictures would also be equal, so the whole sprite must first be seen to draw
        // something.
        EXPECT_GT(litPixels(wholeOnScreen), 0);
        EXPECT_GT(litPixels(wholeInTarget), 0);
        EXPECT_TRUE(paintedOnScreen.pixels() == wholeOnScreen.pixels());
        EXPECT_TRUE(paintedInTarget.pixels() == wholeInTarget.pixels());
    }
}

TEST_F(PaintedSpriteTest, ASpriteWithoutPaintDrawsNothingAndPaintTakenInGrowsTheBox) {
    Scene* scene = runScene();
    Ptr<Texture2DMutable> texture = paintedTexture();
    PaintedSprite* painted = PaintedSprite::create(texture);
    place(painted, {"", 2, 0, false});
    scene->addChild(painted);
    EXPECT_FALSE(painted->hasPaint());
    EXPECT_EQ(litPixels(drawScreen()), 0);
    // Two boxes that together hold the paint show all of it.
    painted->takeInPaint(kX0, kY0, kX0 + 3, kY0 + 2);
    // The boxes cover columns 40 to 42 with rows 25 to 26, and column 51 with row 35. Most of the
    // paint lies in neither, so it shows only if the sprite draws the one box around both.
    painted->takeInPaint(kX1 - 1, kY1 - 1, kX1, kY1);
    Image shown = drawScreen();
    painted->removeFromParent();
    Sprite* whole = Sprite::createWithTexture(texture);
    place(whole, {"", 2, 0, false});
    scene->addChild(whole);
    EXPECT_TRUE(shown.pixels() == drawScreen().pixels());
}

}  // namespace
}  // namespace velmora::test
