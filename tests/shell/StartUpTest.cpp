// Start-up and the app's trips to the background: what it stores, the globals the scenes read, the host calls it
// makes, and the splash as the first scene.

#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/shell/GameApplication.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Language.h"
#include "Classes/shell/SplashScreen.h"
#include "ShellTest.h"

namespace velmora {
namespace {

// Launches GameApplication against a host that only records what it is asked, then checks what the
// launch left in the settings, the globals and the director. The launch tests first arrange the
// settings, the host's language or the screen size, because the launch works from them, and only
// then call didFinishLaunching. ScreenTest repeats the launch on several screens, while the
// language table is checked without any launch.
class StartUp : public test::ShellTest {
protected:
    // Compares the whole recorded string, arguments included, so "call_multilang" alone would not
    // match "call_multilang 13".
    bool called(const std::string& call) const {
        return std::find(host.calls.begin(), host.calls.end(), call) != host.calls.end();
    }
    GameApplication app;
};

TEST_F(StartUp, ResetsTheLastRunsKeysSetsTheGlobalsAndShowsTheSplash) {
    Settings& settings = Settings::shared();
    // What a run that squeezed for a banner and cached three rigs leaves behind, and a flag the journal lacks.
    settings.setFloat("Scale_Ratio", 0.5f);
    settings.setFloat("AdScaleRatio", 0.3f);
    settings.setBool("Ad_Gravity_Bottom", false);
    const char* cached[] = {"Main.atlas", "View 2.atlas", "View 3.atlas"};
    // The journal is a run of numbered keys, 1000 to 1002 here, each holding an atlas name; the
    // name in turn gives the key of that atlas's flag.
    for (int i = 0; i < 3; ++i) {
        settings.setString(std::to_string(1000 + i), cached[i]);
        settings.setBool(std::string("SpineDataFlag_") + cached[i], true);
    }
    settings.setString("1003", "Stray.atlas");
    settings.setBool("SpineDataFlag_Stray.atlas", true);
    // One past the last journal entry. The walk covers 1000 to 1002 and ends before 1003, so the
    // stray atlas stored there keeps its flag.
    settings.setInt("SpineResetData", 1003);
    settings.setInt("SpineIndex", 4);
    settings.flush();
    host.language = "de";

    ASSERT_TRUE(app.didFinishLaunching());

    // In these checks the default passed differs from the value expected, so a key that is missing
    // fails instead of passing by its default.
    EXPECT_EQ(settings.getFloat("Scale_Ratio", 0), 1.0f);
    EXPECT_EQ(settings.getFloat("AdScaleRatio", 0), 1.0f);
    EXPECT_TRUE(settings.getBool("Ad_Gravity_Bottom", false));
    for (const char* atlas : cached) EXPECT_FALSE(settings.getBool(std::string("SpineDataFlag_") + atlas, true));
    EXPECT_TRUE(settings.getBool("SpineDataFlag_Stray.atlas", false)) << "only the journal is walked";
    EXPECT_EQ(settings.getInt("SpineIndex", 0), 1);
    EXPECT_EQ(settings.getInt("SpineResetData", 0), 1000);
    EXPECT_TRUE(settings.has("IsAppOpenFirsTime_Spine"));
    EXPECT_FALSE(settings.getBool("IsAppOpenFirsTime_Spine", true));
    // What was stored is on disk, not only in memory.
    Settings reread(writableDir() + "/" + Settings::kFileName);
    // A second Settings reads the file afresh, so the shared object's memory cannot satisfy this
    // check.
    EXPECT_EQ(reread.getInt("SpineResetData", 0), 1000);

    EXPECT_TRUE(isIphone5);
    EXPECT_FALSE(isIphone6);
    EXPECT_EQ(I5_Width, 44);
    EXPECT_EQ(I5_Height, 44);
    EXPECT_FLOAT_EQ(BtnScaleY, 0.8f);
    EXPECT_FLOAT_EQ(DrawIphone, 50.0f);
    EXPECT_FALSE(isIphone);
    // The device's "de" gives 10 in the language table.
    EXPECT_EQ(LanguageID, 10);
    EXPECT_TRUE(towerPositions.isDict());

    // The host hears 13 whatever the game chose, then the tracker, then the splash hides the promotion.
    std::vector<std::string> expected = {"getCurrentLanguage", "call_multilang 13",
                                         std::string("setTrackerWithTrackingId ") + VELMORA_EXPECTED_TRACKING_ID,
                                         "hideMore"};
    // The whole list is compared, so an extra call or a changed order fails as well as a missing
    // one.
    EXPECT_EQ(host.calls, expected);
    EXPECT_EQ(director().winSize(), Size(768, 1024));
    EXPECT_FLOAT_EQ(director().frameInterval(), 1.0f / 60);
    frames(1);
    ASSERT_NE(director().runningScene(), nullptr);
    ASSERT_EQ(director().runningScene()->childCount(), 1u);
    EXPECT_NE(dynamic_cast<SplashScreen*>(director().runningScene()->children()[0]), nullptr);
}

// The flag and the id are both stored before the launch. The id 5 wins, yet the host is still told
// 13.
TEST_F(StartUp, ALanguageChosenInTheGameIsKeptAndTheDeviceIsNotAsked) {
    Settings::shared().setBool("IsLocalAppLanguage", true);
    Settings::shared().setInt("MyMultiLanguageID", 5);
    ASSERT_TRUE(app.didFinishLaunching());
    EXPECT_EQ(LanguageID, 5);
    EXPECT_FALSE(called("getCurrentLanguage"));
    EXPECT_TRUE(called("call_multilang 13"));
}

TEST(LanguageTable, OnlyExactCodesMatchAndEverythingElseIsEnglish) {
    struct Case {
        const char* code;
        int id;
    };
    // English's 13 is also the fallback, so the lookup itself is proved by the rows with other
    // ids. The 0 for "ad" is a real id, not a sign that nothing was found.
    for (Case c : {Case{"en", 13}, Case{"zh", 54}, Case{"ad", 0}, Case{"de", 10}, Case{"px", 39}, Case{"EN", 13},
                   Case{"en_US", 13}, Case{"", 13}, Case{"xx", 13}}) {
        EXPECT_EQ(languageIdForCode(c.code), c.id) << c.code;
    }
}

TEST_F(StartUp, BackgroundPausesTheGameAndForegroundResumesIt) {
    ASSERT_TRUE(app.didFinishLaunching());
    frames(1);
    // This is the running scene itself, the parent of the SplashScreen node; any node with an
    // action would show whether time passes.
    Node* splash = director().runningScene();
    ASSERT_NE(splash, nullptr);
    splash->run(moveTo(1.0f, {100, 0}));
    app.didEnterBackground();
    EXPECT_TRUE(logged("application did enter background"));
    wait(0.5f);
    EXPECT_TRUE(director().paused());
    EXPECT_EQ(splash->position(), Vec2(0, 0)) << "nothing moves in the background";
    app.willEnterForeground();
    EXPECT_FALSE(director().paused());
    // Half of the one-second move. The half second spent in the background must not count, and the
    // position is only required to have left 0.
    wait(0.5f);
    EXPECT_GT(splash->position().x, 0);
    EXPECT_TRUE(logged("application will enter foreground"));
}

TEST_F(StartUp, RewardVideoCallBacksShowTheirBoxAndStoreTheLastWord) {
    std::vector<std::string> boxes;
    setMessageBoxHandler(
        [&](const std::string& text, const std::string& title) { boxes.push_back(title + "|" + text); });
    app.rewardVideoAvailable();
    // Available stores true and shown stores false; each check passes the opposite default, so the
    // value must really have been stored.
    EXPECT_TRUE(Settings::shared().getBool("isAdColonyAdAvailable", false));
    app.rewardVideoShown();
    // The handler writes to the local vector by reference, so it has to be taken out before the
    // vector goes out of scope.
    setMessageBoxHandler({});
    EXPECT_FALSE(Settings::shared().getBool("isAdColonyAdAvailable", true));
    EXPECT_EQ(boxes, (std::vector<std::string>{"AdColony ad Available|AdColony ad Available",
                                               "AdColony Video Compelte|AdColony Video Compelte"}));
    app.shareDone();
    EXPECT_TRUE(logged("Sharing Done"));
}

// StartUp is a plain fixture, so the parameter interface is added beside it. Each pair holds a
// screen size and the isIphone6 expected for it.
class ScreenTest : public StartUp, public testing::WithParamInterface<std::pair<Size, bool>> {};

TEST_P(ScreenTest, OnlyTheTwoTallPhonesInEitherOrientationCountAsIphone6) {
    // The size must be in place before the launch, which is when isIphone6 is worked out.
    director().resize(GetParam().first);
    ASSERT_TRUE(app.didFinishLaunching());
    EXPECT_EQ(isIphone6, GetParam().second);
    EXPECT_EQ(director().winSize(), Size(768, 1024)) << "the design space is the same on every screen";
}

// 1080 x 1920 has nearly the same proportions as the two phones, so it shows that the pixel size
// decides and not the shape.
INSTANTIATE_TEST_SUITE_P(StartUp, ScreenTest,
                         testing::Values(std::pair{Size(750, 1334), true}, std::pair{Size(1334, 750), true},
                                         std::pair{Size(1242, 2208), true}, std::pair{Size(1080, 1920), false}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores. The casts
                             // give "750x1334", where a float would bring in a decimal point.
                             Size s = info.param.first;
                             return std::to_string(static_cast<int>(s.width)) + "x" +
                                    std::to_string(static_cast<int>(s.height));
                         });

}  // namespace
}  // namespace velmora
