// The kit every scene calls: sprites with the layout scale, the pulse and the squeeze, names with a number,
// the label that shrinks to fit, and the tap sound.

#include <gtest/gtest.h>

#include "Classes/engine_ext/LabelWrap.h"
#include "Classes/shell/Kit.h"
#include "ShellTest.h"

namespace velmora {
namespace {

using Kit = test::ShellTest;

TEST_F(Kit, SpritesKeepTheirPlaceAndScaleOneUnderALayerOrAnotherSpriteAndAMissingPictureIsAnEmptySprite) {
    Scene* scene = runGameScene();
    Node* layer = scene->children()[0];
    std::string picture = solidPng("dot.png", 20, 10, {10, 20, 30, 255});
    Sprite* onLayer = createSprite(layer, picture, 123.5f, 456.25f);
    // The third argument may be a point or two numbers, and the depth after it may be left out,
    // which gives 0 as for the first sprite.
    Sprite* onSprite = createSprite(onLayer, picture, Vec2{5, 6}, 3);
    Sprite* withZ = createSprite(layer, picture, 1, 2, -2);
    EXPECT_EQ(onLayer->position(), Vec2(123.5f, 456.25f));
    EXPECT_EQ(onLayer->scaleX(), 1.0f);
    EXPECT_EQ(onLayer->scaleY(), 1.0f);
    EXPECT_EQ(onLayer->contentSize(), Size(20, 10));
    EXPECT_EQ(onLayer->z(), 0);
    EXPECT_EQ(onSprite->parent(), onLayer);
    EXPECT_EQ(onSprite->z(), 3);
    EXPECT_EQ(onSprite->scale(), 1.0f);
    EXPECT_EQ(withZ->z(), -2);

    clearLog();
    // The caller gets a usable node even without a picture: it is attached and placed like any
    // other, and the log holds one error for it.
    Sprite* missing = createSprite(layer, "NoSuchPicture.png", Vec2{7, 8});
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->parent(), layer);
    EXPECT_EQ(missing->position(), Vec2(7, 8));
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(Kit, TheSqueezeGoesDownByATenthAndBackInFourTenthsOfASecond) {
    struct Case {
        float sx, sy;
    };
    Scene* scene = runGameScene();
    // The second case has unequal scales, which shows that a fixed 0.1 is taken from each axis and
    // not a tenth of its value: 0.8 goes to 0.7 and 0.64 to 0.54.
    for (Case c : {Case{1, 1}, Case{0.8f, 0.64f}}) {
        Node* node = Node::create();
        scene->addChild(node);
        node->setScale(c.sx, c.sy);
        ScaleInOutEffectOnce(node);
        EXPECT_NE(node->actionByTag(kScaleEffectTag), nullptr);
        wait(0.2f);
        EXPECT_NEAR(node->scaleX(), c.sx - 0.1f, 1e-4);
        EXPECT_NEAR(node->scaleY(), c.sy - 0.1f, 1e-4);
        wait(0.2f);
        // Compared exactly, unlike the halfway point: a small remainder left by each tap would add
        // up over many taps.
        EXPECT_EQ(node->scaleX(), c.sx);
        EXPECT_EQ(node->scaleY(), c.sy);
        EXPECT_EQ(node->runningActionCount(), 0u) << "the control is free again";
    }
}

TEST_F(Kit, ThePulseSwingsATenthUpAndBackEverySecondUntilStopped) {
    Scene* scene = runGameScene();
    Node* node = Node::create();
    scene->addChild(node);
    ScaleInOutEffect(node);
    // One swing lasts a second, half of it up and half down. Three rounds show that it repeats and
    // that the scale does not drift from one swing to the next.
    for (int second = 0; second < 3; ++second) {
        wait(0.5f);
        EXPECT_NEAR(node->scale(), 1.1f, 1e-4);
        wait(0.5f);
        EXPECT_NEAR(node->scale(), 1.0f, 1e-4);
    }
    ASSERT_NE(node->actionByTag(kScaleEffectTag), nullptr);
    // Stopped after whole swings, when the scale is back at about 1; the wait that follows would
    // show it growing again if the action were still running.
    node->stopActionByTag(kScaleEffectTag);
    wait(0.3f);
    EXPECT_NEAR(node->scale(), 1.0f, 1e-4);
}

TEST(NumberedNames, FillTheOneIntegerAndLeaveEverythingElseAsItIs) {
    struct Case {
        const char* format;
        int n;
        const char* text;
    };
    // Besides plain numbers the cases cover zero padding (7 with %03d gives 007), a doubled
    // percent sign that becomes a single one, and texts without a place for a number, which come
    // back unchanged and ignore it.
    for (Case c : {Case{"Level%d", 12, "Level12"}, Case{"Level%d", 3, "Level3"},
                   Case{"M_EyeBallUsed%d.png", 4, "M_EyeBallUsed4.png"}, Case{"frame%03d.png", 7, "frame007.png"},
                   Case{"100%% %d", 5, "100% 5"}, Case{"Splash.png", 9, "Splash.png"}, Case{"", 1, ""}}) {
        EXPECT_EQ(getFormatedString(c.format, c.n), c.text) << c.format;
    }
}

TEST_F(Kit, ANamePatternThatIsNotOneIntegerComesBackAsItIsWithAnError) {
    // Each of these would make a printf-style call read an argument of another type or one that
    // was not passed, or, with %n, write through a pointer. The pattern itself comes back, and the
    // log is cleared in each round so that the single error belongs to that pattern.
    for (const char* format : {"%s.png", "%d_%d.png", "%f", "%n", "%ld", "%"}) {
        clearLog();
        EXPECT_EQ(getFormatedString(format, 1), format);
        EXPECT_EQ(errors().size(), 1u) << format;
    }
}

TEST_F(Kit, ALabelShrinksToFitTheWidthAndNeverGrows) {
    struct Case {
        float textWidth;
        float targetWidth;
        float size;
    };
    // The size is scaled by target over text width and cut to a whole number: 30 * 80 / 120 = 20,
    // and 30 * 80 / 80.5 = 29.8 becomes 29. Texts of 79 into 80 and 40 into 100 already fit and
    // keep 30.
    for (Case c : {Case{120, 80, 20}, Case{79, 80, 30}, Case{80.5f, 80, 29}, Case{40, 100, 30}}) {
        Label* label = Label::create("Level 1", "Arial", 30);
        label->setContentSize({c.textWidth, 40});
        // The target height of 5 is far below the label's 40, yet labels that fit in width keep
        // their size, so the width alone decides.
        wrapText(label, {c.targetWidth, 5});
        EXPECT_EQ(label->systemFontSize(), c.size) << c.textWidth << " into " << c.targetWidth;
    }
}

TEST_F(Kit, TheTapSoundPlaysOnce) {
    TapSound();
    // The whole list is compared, so a second start or another sound would fail here too.
    EXPECT_EQ(sounds, std::vector<std::string>{"tap button.mp3"});
}

}  // namespace
}  // namespace velmora
