// The banner squeeze on rendered pixels: the running scene keeps the top of the screen and frees the bottom, and
// every later scene, through the round fade or directly, comes in at the stored ratio.

#include <gtest/gtest.h>

#include "Classes/engine_ext/BannerSqueeze.h"
#include "Classes/shell/Navigation.h"
#include "Classes/shell/SplashScreen.h"
#include "ShellTest.h"

namespace velmora {
namespace {

constexpr test::Rgba kWhite{255, 255, 255, 255};
constexpr test::Rgba kRed{220, 0, 0, 255};
constexpr test::Rgba kBlack{0, 0, 0, 255};  // the screen where no scene draws

class BannerSqueeze : public test::ShellTest {
protected:
    // Scenes made by coveredScene show this red picture, which tells a later scene from the white
    // one that was running and from the black of the freed strip.
    BannerSqueeze() { test::coverPicture = solidPng("red.png", 768, 1024, kRed); }
    Scene* runWhiteScene() {
        Scene* scene = runGameScene();
        solidCover(scene->children()[0], kWhite);
        return scene;
    }
    // The default of -1 is no possible ratio, so a setting that was never stored cannot pass for
    // one.
    float storedRatio() { return Settings::shared().getFloat("Scale_Ratio", -1); }
    // The bottom 10% of 1024 (102.4 units) is free once squeezed to 0.9.
    void expectSqueezedTo(test::Rgba colour) {
        // With 102.4 units free, Y 60 must be black and Y 140 covered. The point near the top left
        // corner shows that neither the top nor the width has shrunk.
        EXPECT_PRED3(test::near, screenPixel(384, 60), kBlack, 2);
        EXPECT_PRED3(test::near, screenPixel(384, 140), colour, 2);
        EXPECT_PRED3(test::near, screenPixel(30, 1020), colour, 2);
    }
};

// The host's number is one less than the percentage kept: 89 gives 90 and a ratio of 0.9, 79 gives
// 0.8.
TEST_F(BannerSqueeze, SqueezesTheRunningSceneTowardsTheTopAndStoresTheRatio) {
    Scene* scene = runWhiteScene();
    EXPECT_PRED3(test::near, screenPixel(384, 60), kWhite, 2);

    banner::onBannerHeight("89");
    // Anchoring at the top edge makes the scene shrink upwards. The ratio is stored at once, while
    // the scale itself only starts to move with the following frames.
    EXPECT_EQ(scene->anchor(), Vec2(0.5f, 1.0f));
    EXPECT_EQ(scene->scaleY(), 1.0f);
    EXPECT_FLOAT_EQ(storedRatio(), 0.9f);
    wait(0.25f);
    EXPECT_GT(scene->scaleY(), 0.9f);
    EXPECT_LT(scene->scaleY(), 1.0f);
    wait(0.25f);
    EXPECT_FLOAT_EQ(scene->scaleY(), 0.9f);
    EXPECT_EQ(scene->scaleX(), 1.0f);
    expectSqueezedTo(kWhite);
    ASSERT_TRUE(logged("Scale : 0.900000"));
    EXPECT_EQ(countLogged("89 View Scale"), 1);

    // The same height again: the two lines and nothing else.
    clearLog();
    // A value the squeeze would not produce here, so that any new store would show as a change
    // from 0.5.
    Settings::shared().setFloat("Scale_Ratio", 0.5f);
    banner::onBannerHeight("89");
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Scale : 0.900000", "89 View Scale"}));
    EXPECT_EQ(storedRatio(), 0.5f) << "an unchanged scale stores nothing";
    EXPECT_EQ(scene->runningActionCount(), 0u);
    EXPECT_TRUE(host.calls.empty());
}

// Without a running scene the height is still noted in ScalePixels, but the stored ratio stays 1,
// so the scene that starts next comes in at full height.
TEST_F(BannerSqueeze, WithNoSceneTheHostHearsOfItAndNothingIsSqueezed) {
    banner::onBannerHeight("89");
    EXPECT_EQ(host.calls, std::vector<std::string>{"taskbarRemoveCallback"});
    EXPECT_EQ(ScalePixels, 90.0f);
    EXPECT_EQ(storedRatio(), 1.0f);
    Scene* scene = runGameScene();
    EXPECT_EQ(scene->scaleY(), 1.0f);
}

TEST_F(BannerSqueeze, TextWithoutANumberOrANumberThatOverflowsOrLeavesNoRoomIsLoggedAndIgnored) {
    Scene* scene = runGameScene();
    // "-1" leaves 0 percent, and 2147483647 fits an int until one is added. In "+ 5" the blank
    // parts the sign from its digit, so it is no number.
    for (const char* text : {"-1", "-40", "99999999999", "2147483647", "-2147483649", "", "  ", "px", "-", "+ 5"}) {
        clearLog();
        banner::onBannerHeight(text);
        wait(0.6f);
        EXPECT_EQ(errors().size(), 1u) << text;
        // The earlier value stays: a refused text must not leave a half-made change behind.
        EXPECT_EQ(ScalePixels, 100.0f) << text;
        EXPECT_EQ(scene->scaleY(), 1.0f) << text;
    }
    EXPECT_EQ(storedRatio(), 1.0f);
    EXPECT_TRUE(host.calls.empty());

    // Leading blanks, a sign and trailing text are the host's way of writing a number.
    banner::onBannerHeight("  +79 px");
    wait(0.6f);
    EXPECT_FLOAT_EQ(scene->scaleY(), 0.8f);
}

TEST_F(BannerSqueeze, TheRatioCarriesAcrossARoundFade) {
    Scene* old = runWhiteScene();
    banner::onBannerHeight("89");
    // Leaving at 0.3 s, before the half-second check of the first test, catches the animation
    // still running.
    wait(0.3f);  // the squeeze is still animating when the player leaves
    navigation::overrideScene(Destination::Board, &test::coveredScene);
    ASSERT_TRUE(navigation::leaveTo(Destination::Board));
    // The old scene returns to full height because the fade that replaces it carries the ratio
    // from here on.
    EXPECT_EQ(old->scaleY(), 1.0f);
    EXPECT_EQ(old->runningActionCount(), 0u) << "the squeeze animation ended with the change";
    frames(1);
    Scene* fade = director().runningScene();
    ASSERT_TRUE(fade->isTransition());
    EXPECT_FLOAT_EQ(fade->scaleY(), 0.9f);

    // Outlasts the fade, so the board is now the running scene and must hold the 0.9 itself.
    wait(1.1f);
    Scene* board = director().runningScene();
    ASSERT_FALSE(board->isTransition());
    EXPECT_FLOAT_EQ(board->scaleY(), 0.9f);
    expectSqueezedTo(kRed);
}

TEST_F(BannerSqueeze, TheSplashHandsTheTitleTheRatioItWasSqueezedTo) {
    navigation::overrideScene(Destination::Title, &test::coveredScene);
    // The steps are installed before the first scene runs, so they are in place when the splash
    // gives way to the title.
    banner::installSceneChangeSteps(director());
    director().runWithScene(SplashScreen::createScene());
    frames(12);
    banner::onBannerHeight("89");
    wait(1.0f);
    Scene* title = director().runningScene();
    ASSERT_EQ(title->childCount(), 1u);
    // The one child is not a splash, so the change really happened and the 0.9 belongs to the
    // title.
    EXPECT_EQ(dynamic_cast<SplashScreen*>(title->children()[0]), nullptr);
    EXPECT_FLOAT_EQ(title->scaleY(), 0.9f);
    expectSqueezedTo(kRed);
}

TEST_F(BannerSqueeze, PushAndPopFollowTheHostsOwnBannerRecordOnlyWhenItKeepsOne) {
    banner::installSceneChangeSteps(director());
    Settings::shared().setFloat("AdScaleRatio", 0.8f);
    Settings::shared().setBool("isAdLoaded", true);
    Ptr<Scene> first = Scene::create();
    director().runWithScene(first);
    frames(1);
    // A ratio and a loaded flag are already set, but without AdView they count for nothing.
    EXPECT_EQ(first->scaleY(), 1.0f) << "no record of the host's, no change";

    Settings::shared().setBool("AdView", true);
    // A five-second action is sure to be running at the push, which must stop it and put the
    // covered scene back to full height.
    first->run(scaleTo(5.0f, 2.0f));
    Ptr<Scene> second = Scene::create();
    director().pushScene(second);
    EXPECT_EQ(first->scaleY(), 1.0f);
    EXPECT_EQ(first->runningActionCount(), 0u);
    EXPECT_FLOAT_EQ(second->scaleY(), 0.8f);
    frames(1);

    // Spoils the scale on purpose, so the 0.8 after the pop can only have been set by the pop. The
    // Ptr still holds the second scene, so it can be examined after leaving the stack.
    first->setScaleY(0.5f);
    director().popScene();
    EXPECT_EQ(second->scaleY(), 1.0f);
    EXPECT_FLOAT_EQ(first->scaleY(), 0.8f);
}

}  // namespace
}  // namespace velmora
