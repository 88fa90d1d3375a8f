// The way between scenes: the splash's second, a scene that leaves once, and the board's level table.

#include <gtest/gtest.h>

#include "Classes/shell/Navigation.h"
#include "Classes/shell/SplashScreen.h"
#include "ShellTest.h"

namespace velmora {
namespace {

using test::coveredScene;
using test::scenesMade;

class SceneChanges : public test::ShellTest {
protected:
    // The base constructor has already cleared the cover picture, so setting it here holds for the
    // whole test.
    SceneChanges() { test::coverPicture = solidPng("green.png", 768, 1024, {0, 200, 0, 255}); }
    // During a transition the running scene is the transition itself, so this is true only while
    // the splash stands alone on screen.
    bool splashRuns() {
        Scene* running = director().runningScene();
        return running != nullptr && running->childCount() == 1 &&
               dynamic_cast<SplashScreen*>(running->children()[0]) != nullptr;
    }
    void runSplash() {
        // The steps go in before the first scene runs, in the same order as in runGameScene.
        banner::installSceneChangeSteps(director());
        director().runWithScene(SplashScreen::createScene());
        frames(1);
    }
};

TEST_F(SceneChanges, TheSplashShowsItsPictureForASecondAndIgnoresTheFinger) {
    // The title is replaced by a plain green scene, which is counted and whose colour can be
    // recognised on screen.
    navigation::overrideScene(Destination::Title, &coveredScene);
    runSplash();
    Image splash = Image::load("Splash.png");
    ASSERT_FALSE(splash.empty());
    // Screen points count from the bottom and picture rows from the top, so y becomes 1023 - y:
    // 512 is row 511 and 1000 is row 23.
    EXPECT_PRED3(test::near, screenPixel(384, 512), test::pixel(splash, 384, 511), 3);
    EXPECT_PRED3(test::near, screenPixel(20, 1000), test::pixel(splash, 20, 1023 - 1000), 3);

    director().touchBegan(0, 384, 512);
    frames(1);
    director().touchEnded(0, 384, 512);
    director().keyPressed(KeyCode::Back);
    director().keyReleased(KeyCode::Back);
    // Together with the frames already run this comes to a little under 0.9 s, so the splash must
    // still be there in spite of the tap and the back key.
    wait(0.85f);
    EXPECT_TRUE(splashRuns());
    EXPECT_EQ(scenesMade, 0);

    // The title takes over within the frame after the second, with no fade between.
    for (int frame = 0; frame < 12 && splashRuns(); ++frame) {
        frames(1);
        ASSERT_FALSE(director().runningScene()->isTransition());
    }
    EXPECT_FALSE(splashRuns());
    EXPECT_EQ(scenesMade, 1);
    // The clock started with the splash, so the total time is the moment of the change; it may lie
    // two and a half frames either side of one second.
    EXPECT_NEAR(director().totalTime(), 1.0, 2.5 / 60);
    EXPECT_PRED3(test::near, screenPixel(384, 512), (test::Rgba{0, 200, 0, 255}), 2);
    EXPECT_EQ(host.calls, std::vector<std::string>{"hideMore"}) << "the splash's only host call";
}

Scene* noScene() {
    return nullptr;
}

TEST_F(SceneChanges, WhenTheTitleCannotBeMadeTheSplashSaysSoAndStays) {
    // The factory returns null, so the change fails at the moment it is due. The 1.2 s run well
    // past that moment, and the single log line shows that the splash does not keep trying.
    navigation::overrideScene(Destination::Title, &noScene);
    runSplash();
    wait(1.2f);
    EXPECT_TRUE(splashRuns());
    EXPECT_EQ(countLogged("the title scene could not be made"), 1);
}

TEST_F(SceneChanges, AScreenLeavesOnceWhateverAsksAgainWhileTheChangeIsUnderWay) {
    navigation::overrideScene(Destination::Board, &coveredScene);
    navigation::overrideScene(Destination::Title, &coveredScene);
    runGameScene();

    // The first request wins and makes its scene. Later ones return false until the change is
    // over, whether they ask for another place, go by level number or want a change without a
    // fade.
    EXPECT_TRUE(navigation::leaveTo(Destination::Board));   // Menu
    EXPECT_FALSE(navigation::leaveTo(Destination::Title));  // then the back key, in the same frame
    frames(1);
    EXPECT_TRUE(director().runningScene()->isTransition());
    wait(0.4f);
    EXPECT_FALSE(navigation::leaveForLevel(0));  // a timer of the old scene, mid-fade
    EXPECT_FALSE(navigation::leaveTo(Destination::Title, Change::Direct));
    // The count is still the one from the first request, so refusal comes before the factory is
    // called and nothing is built only to be thrown away.
    EXPECT_EQ(scenesMade, 1) << "an ignored request makes no scene";

    // With the 0.4 s before it this passes the end of the fade, after which requests are accepted
    // again.
    wait(0.7f);
    ASSERT_FALSE(navigation::changeUnderWay());
    EXPECT_FALSE(director().runningScene()->isTransition());
    EXPECT_TRUE(navigation::leaveTo(Destination::Title));  // the board, in its turn, may leave
    EXPECT_EQ(scenesMade, 2);
}

TEST(LevelRedirect, MapsEachLevelNumberToItsScene) {
    using navigation::destinationForLevel;
    EXPECT_EQ(destinationForLevel(0), Destination::Title);
    EXPECT_EQ(destinationForLevel(1), Destination::Spa);
    EXPECT_EQ(destinationForLevel(2), Destination::Makeup);
    EXPECT_EQ(destinationForLevel(3), Destination::Nails);
    EXPECT_EQ(destinationForLevel(4), Destination::DressUp);
    EXPECT_EQ(destinationForLevel(5), Destination::Photo);
    // Numbers on either side of the table give no destination at all and do not fall back to the
    // title.
    EXPECT_EQ(destinationForLevel(6), std::nullopt);
    EXPECT_EQ(destinationForLevel(-1), std::nullopt);
}

}  // namespace
}  // namespace velmora
