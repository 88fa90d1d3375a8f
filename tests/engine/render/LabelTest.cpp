// System-font text: the fonts the game names, its pixels and its wrapping.

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace velmora {
namespace {

using Labels = test::EngineTest;

TEST_F(Labels, TextDrawsInkInTheLabelsColourWithinItsBox) {
    Scene* s = runScene();
    Label* label = Label::create("HELLO", "Arial", 60);
    ASSERT_NE(label, nullptr);
    label->setTextColor({255, 0, 0, 255});
    label->setPosition(384, 512);
    s->addChild(label);
    Size size = label->contentSize();
    EXPECT_GT(size.width, 120);
    EXPECT_LT(size.width, 250);
    Image screen = drawScreen();
    Rect box = label->boundingBox();
    int ink = 0, outside = 0;
    // Stepping by two both ways samples a quarter of the pixels, so 200 hits stand for about 800
    // pixels of text.
    for (int y = 0; y < screen.height(); y += 2)
        for (int x = 0; x < screen.width(); x += 2) {
            test::Rgba p = test::pixel(screen, x, y);
            // Image rows count down from the top while boxes have y up: row 0 is y 1023 and row
            // 1023 is y 0.
            bool in = box.contains({static_cast<float>(x), static_cast<float>(1023 - y)});
            if (p.r > 128 && p.g < 40) (in ? ink : outside)++;
        }
    EXPECT_GT(ink, 200);
    EXPECT_EQ(outside, 0);
    EXPECT_TRUE(errors().empty());
}

TEST_F(Labels, TheGamesFontNamesAnswerAndSizesScaleTheText) {
    Label* cambria = Label::create("Skip", "Cambria", 30);
    Label* big = Label::create("Skip", "Cambria", 60);
    ASSERT_NE(cambria, nullptr);
    EXPECT_NEAR(big->contentSize().width, cambria->contentSize().width * 2, 4);
    // The shrink the game applies to fit a width: the size drops and the text narrows with it.
    float before = big->contentSize().width;
    big->setSystemFontSize(20);
    EXPECT_EQ(big->systemFontSize(), 20);
    // From 60 to 20 the width should fall to about a third; the bound of a half leaves room for
    // glyph rounding.
    EXPECT_LT(big->contentSize().width, before / 2);
    EXPECT_TRUE(errors().empty());
}

TEST_F(Labels, WrappingBreaksAtWordsWithinTheWidth) {
    Label* one = Label::create("tap the house", "Arial", 30);
    // A height of 0 sets no limit: the label reports the 120 it was given as its width and grows
    // downwards by lines.
    Label* wrapped = Label::create("tap the house to play", "Arial", 30, {120, 0});
    EXPECT_EQ(wrapped->contentSize().width, 120);
    // Passing 2.5 single heights takes at least three lines, so one break is not enough.
    EXPECT_GT(wrapped->contentSize().height, one->contentSize().height * 2.5f);
    // Without a width only the newline can break the text.
    Label* lines = Label::create("one\ntwo", "Arial", 30);
    EXPECT_GT(lines->contentSize().height, one->contentSize().height * 1.5f);
}

}  // namespace
}  // namespace velmora
