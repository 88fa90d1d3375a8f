/*
 * Checks the hue turn first as a bare matrix and then as colours read back from the screen. The
 * drawing tests make a one-coloured square, set its hue and compare the pixel at its centre. They
 * also pin down what else reaches the result: opacity scales it, a tint does not, and sprites
 * drawn with one shared program keep separate hues.
 */
#include <cmath>

#include "Classes/paint/SpriteWithHue.h"
#include "PaintTest.h"

namespace velmora::test {
namespace {

class HueSpriteTest : public PaintTest {
protected:
    // A 40 x 40 sprite of one colour, its centre at `at`.
    SpriteWithHue* square(Rgba c, Vec2 at, const std::string& name = "hue_square.png") {
        // The picture has to be there before create() looks for it, since a missing one gives
        // nullptr.
        solid(name, 40, 40, c);
        SpriteWithHue* s = SpriteWithHue::create(name);
        s->setPosition(at);
        scene->addChild(s);
        return s;
    }
};

TEST(HueMatrix, MatchesTheTurnAboutTheGreyAxis) {
    auto identity = SpriteWithHue::hueMatrix(0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(identity[i][j], i == j ? 1.0f : 0.0f, 1e-7f);
    auto m = SpriteWithHue::hueMatrix(0.2f);
    // Each row is the one above moved one place to the right, and each adds up to 1 (0.986711 +
    // 0.121346 - 0.108057), which is why greys do not change.
    const float rows[3][3] = {
        {0.986711f, 0.121346f, -0.108057f}, {-0.108057f, 0.986711f, 0.121346f}, {0.121346f, -0.108057f, 0.986711f}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(m[i][j], rows[i][j], 1e-6f);
}

TEST_F(HueSpriteTest, TurnsRenderedColoursAndLeavesGreys) {
    struct Case {
        float hue;
        Rgba texel, expected;
    };
    // Hues are radians. 2.0943951 is a third of a turn and carries red to green, green to blue and
    // blue to red. Half a turn gives red the factors -1/3, 2/3, 2/3: the first is cut to 0 and the
    // others give 170.
    const Case cases[] = {
        {0, kRed, kRed},
        {2.0943951f, kRed, kGreen},
        {2.0943951f, kGreen, kBlue},
        {2.0943951f, kBlue, kRed},
        {3.14159265f, kRed, {0, 170, 170, 255}},
        {1.0f, {128, 128, 128, 255}, {128, 128, 128, 255}},
    };
    for (const Case& c : cases) {
        SpriteWithHue* s = square(c.texel, {200, 200});
        s->setHue(c.hue);
        EXPECT_TRUE(near(shown({200, 200}), c.expected)) << "hue " << c.hue << " " << shown({200, 200});
        // Every case uses the same spot, so the old square must go before the next is read.
        s->removeFromParent();
    }
}

TEST_F(HueSpriteTest, OpacityScalesThePremultipliedResultAndTintDoesNothing) {
    SpriteWithHue* s = square(kRed, {200, 200});
    s->setHue(2.0943951f);
    // Were the blue tint multiplied in, no green would be left.
    s->setColor({0, 0, 255});
    EXPECT_TRUE(near(shown({200, 200}), kGreen)) << shown({200, 200});
    s->setOpacity(128);
    // On black, a premultiplied green at 128/255 leaves 128 of green.
    EXPECT_TRUE(near(shown({200, 200}), {0, 128, 0, 255})) << shown({200, 200});
    // At a third of a turn this entry is 1 when fully opaque, so here it shows the opacity factor
    // alone.
    EXPECT_NEAR(s->colorMatrix()[0][1], 128.0f / 255.0f, 1e-5f);
}

TEST_F(HueSpriteTest, SpritesInOneFrameKeepTheirOwnHues) {
    SpriteWithHue* a = square(kRed, {100, 100});
    SpriteWithHue* b = square(kRed, {300, 100});
    a->setHue(0);
    b->setHue(2.0943951f);
    Image screen = drawScreen();
    // Image rows count from the top and scene units from the bottom, hence 1023 - y.
    EXPECT_TRUE(near(pixel(screen, 100, 1023 - 100), kRed));
    EXPECT_TRUE(near(pixel(screen, 300, 1023 - 100), kGreen));
    // With one program for both sprites, the hue has to be set for each draw; otherwise both
    // squares would show the same colour.
    EXPECT_EQ(director().programs().find(SpriteWithHue::kProgramName), a->program());
    EXPECT_EQ(a->program(), b->program());
    EXPECT_FLOAT_EQ(b->getHue(), 2.0943951f);

    // A new picture keeps the shader and the hue.
    solid("hue_blue.png", 40, 40, kBlue);
    b->setImage("hue_blue.png");
    // Blue turned by the kept third of a turn shows as red.
    EXPECT_TRUE(near(shown({300, 100}), kRed)) << shown({300, 100});
}

TEST_F(HueSpriteTest, AMissingPictureGivesNoSprite) {
    EXPECT_EQ(SpriteWithHue::create("no such hue picture.png"), nullptr);
}

}  // namespace
}  // namespace velmora::test
