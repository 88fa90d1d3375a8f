// The studio as it opens, its timeline, John's chain of animations, the dialogue, and the ways back to the board.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "Classes/shell/Kit.h"
#include "StudioTest.h"
#include "engine/core/Random.h"
#include "engine/platform/Files.h"

namespace velmora::test {
namespace {

using SetUpTest = StudioTest;

constexpr const char* kJohnsLine = "John: Wow Emma, You're so gorgeous.";
constexpr const char* kEmmasReply = "Emma : thanks John, it was a pleasure meeting you.";

// Nothing is waited for beyond the entry itself, so these are the values the studio is built with,
// before its timeline moves them.
TEST_F(SetUpTest, OpensOnTheFirstSetWithEverythingAtRestAndEmmaPlain) {
    studio = enter(0);
    EXPECT_EQ(WhichLevel, 5);
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "sendScreen Velmora : cameraView"), host.calls.end());

    EXPECT_TRUE(shows(studio->set(), "camera_bg1.png"));
    EXPECT_TRUE(studio->ornament()->visible());
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(studio->sparkle(i)->visible()) << i;
    // Passes only when both lamps are hidden.
    EXPECT_FALSE(studio->lamp(1)->visible() || studio->lamp(2)->visible());
    EXPECT_EQ(studio->popup()->scaleX(), 0);
    EXPECT_TRUE(silent(1, cameraView::kEmitters));
    EXPECT_FALSE(studio->folded());

    const GirlFigure& girl = studio->figure();
    EXPECT_TRUE(shows(girl.hair, "dressup_hair0.png") && shows(girl.dress, "dressup_dress_15.png"));
    EXPECT_TRUE(shows(girl.shoes, "dressup_shoes0.png") && shows(girl.eyeBall, "Dv_EyeBallused0.png"));
    // A braced list in a range-for needs one element type, hence the casts.
    for (Sprite* hidden :
         {static_cast<Sprite*>(girl.pent), static_cast<Sprite*>(girl.top), static_cast<Sprite*>(girl.neckless),
          static_cast<Sprite*>(girl.earing), static_cast<Sprite*>(girl.bow)})
        EXPECT_FALSE(hidden->visible());
    EXPECT_TRUE(girl.eyeBrow->visible() && girl.eyeLash->visible());
    EXPECT_EQ(girl.lipsPhoto, nullptr);
    EXPECT_EQ(girl.blushSprite, nullptr);

    // Placed beyond the design edges, drawn inside the squeezed screen.
    EXPECT_FLOAT_EQ(studio->scaleY(), 0.8f);
    EXPECT_FLOAT_EQ(studio->set()->scaleY(), 1.27f);
    // The 0.8 squeeze works about mid-height, 512. A node at y 1048 is drawn at 512 + 536 * 0.8 =
    // 940.8; the emitters' 32 and 992 stand for -88 and 1112.
    EXPECT_NEAR(drawnAt(studio->menu()).y, 940.8f, 0.01f);
    EXPECT_NEAR(drawnAt(studio->emitter(1)).y, 32, 0.01f);
    EXPECT_NEAR(drawnAt(studio->emitter(2)).y, 992, 0.01f);
}

// The waits add up, and the checks fall shortly before or after each change: 0.45, 0.55, 1.05,
// 2.05, 3.05, 3.95, 4.35, 4.55, 7.05, 8.05 and 13.05 s. A wait changed or added in the middle
// shifts all the later ones.
TEST_F(SetUpTest, TheOpeningLineTheWakingBackKeyTheQuietStartAndTheDialogueFollowTheirTimes) {
    studio = enter(0);
    EXPECT_EQ(studio->board()->position(), (Vec2{384, -190}));
    EXPECT_EQ(studio->line()->string(), kJohnsLine);
    wait(0.45f);
    EXPECT_EQ(played("take a good picture.mp3"), 0);
    wait(0.1f);
    EXPECT_EQ(played("take a good picture.mp3"), 1);
    backKey();  // still asleep
    EXPECT_EQ(standInsMade, 0);
    EXPECT_EQ(studio->board()->y(), -190);
    wait(0.5f);
    EXPECT_GT(studio->board()->y(), -190) << "rising from 1 s";
    wait(1.0f);
    EXPECT_TRUE(studio->voiceIsBusy());
    wait(1.0f);
    EXPECT_FALSE(studio->voiceIsBusy()) << "from 3 s";
    wait(0.9f);
    EXPECT_EQ(studio->board()->position(), (Vec2{384, 30})) << "John's line up";
    wait(0.4f);
    EXPECT_EQ(studio->line()->string(), kJohnsLine) << "until the board is down, at 4.5 s";
    // Now at 4.55 s, just past the change of line; the check before it was at 4.35 s.
    wait(0.2f);
    EXPECT_EQ(studio->line()->string(), kEmmasReply);
    wait(2.5f);
    EXPECT_EQ(studio->board()->position(), (Vec2{384, -10})) << "her reply up";
    wait(1.0f);
    EXPECT_EQ(studio->board()->position(), (Vec2{384, -410})) << "and away for good";
    // A long stretch with no change shows that the dialogue does not start over.
    wait(5.0f);
    EXPECT_EQ(studio->board()->position(), (Vec2{384, -410}));
    EXPECT_EQ(studio->line()->string(), kEmmasReply);
}

TEST_F(SetUpTest, EmmaWearsWhatTheWardrobeLeftLayeredForTheStudio) {
    // The choices are globals and must be set before the studio is entered, since the figure is
    // checked with no time gone by.
    WhichEyeBallTouch = 3;
    WhichHairTouch = 4;
    hair_hue_color = 1.5f;
    WhichCrownTouch = 2;
    WhichDressTouch = 3;  // with a bottom recorded after it, the bottom and the plain top win
    WhichPentTouch = 2;
    WhichShoesTouch = 5;
    studio = enter(0);
    const GirlFigure& girl = studio->figure();
    EXPECT_TRUE(shows(girl.eyeBall, "Dv_EyeBallused3.png"));
    EXPECT_TRUE(shows(girl.hair, "dressup_hair4.png"));
    EXPECT_FLOAT_EQ(girl.hair->getHue(), 1.5f);
    EXPECT_TRUE(girl.bow->visible() && shows(girl.bow, "dressup_bow2.png"));
    EXPECT_FALSE(girl.dress->visible());
    EXPECT_TRUE(girl.pent->visible() && shows(girl.pent, "dressup_pent2.png"));
    // No top is chosen here, so number 11 is the plain one that goes with a bottom.
    EXPECT_TRUE(girl.top->visible() && shows(girl.top, "dressup_top11.png"));
    EXPECT_TRUE(girl.shoes->visible() && shows(girl.shoes, "dressup_shoes5.png"));
    EXPECT_EQ(girl.shoes->position(), (Vec2{402, 139}));
    EXPECT_EQ(girl.hair->z(), 11);
    EXPECT_EQ(girl.earing->z(), 11);
    // One above the hair, so that the bow is drawn over it and not hidden behind it.
    EXPECT_EQ(girl.bow->z(), 12);
    EXPECT_TRUE(logged("neck=>0 hair=>4 crown=>2"));
}

// The first number drawn at creation chooses John's first pair; pair 7 is his laugh.
TEST_F(SetUpTest, JohnLaughsAloudOnlyInHisLaughingPairAndKeepsPlayingWhileDragged) {
    // Looks for a seed whose first draw leaves 7 when divided by 12, rather than fixing one that a
    // change of generator would spoil.
    uint32_t seed = 1;
    for (;; ++seed) {
        seedRandom(seed);
        if (random32() % 12 == 7) break;
    }
    // The search has used up that first draw, so the generator is seeded again and the studio gets
    // it.
    seedRandom(seed);
    studio = enter(0);
    ASSERT_NE(studio->boy()->currentAnimation(1), nullptr);
    EXPECT_EQ(studio->boy()->currentAnimation(1)->name, "Laugh");
    EXPECT_EQ(played("laugh.mp3"), 1);
    // One pair lasts as long as its two animations together. A length of zero would make the wait
    // at the end of this test cover nothing.
    float pair = GetAnimationDuration(studio->boy(), "Laugh") + GetAnimationDuration(studio->boy(), "Idle_EB");
    ASSERT_GT(pair, 0);

    // Dragging him about for a while neither stops nor doubles the chain on the set.
    down(drawnAt(studio->boyHolder()));
    // The steps go 3 to the right and 3 to the left in turn, so he is moved 120 times yet stays
    // about where he was.
    for (int i = 0; i < 120; ++i) {
        moveTo(drawnAt(studio->boyHolder()) + Vec2{i % 2 == 0 ? 3.0f : -3.0f, 0});
        // The chain is the one action expected on the set: 0 would mean it had stopped, 2 that a
        // second had started beside it.
        EXPECT_EQ(studio->set()->runningActionCount(), 1u);
        EXPECT_NE(studio->boy()->currentAnimation(1), nullptr);
    }
    up(drawnAt(studio->boyHolder()));
    // Long enough for the laughing pair to end and the chain to go on to later ones.
    wait(pair * 2);
    EXPECT_EQ(studio->set()->runningActionCount(), 1u);
    EXPECT_NE(studio->boy()->currentAnimation(1), nullptr);
}

// A rig that cannot be read knows no animation: each pair then counts for nothing, and must still wait.
TEST_F(SetUpTest, WithoutJohnsRigThePairsStillWaitBeforeTheNextIsDrawn) {
    namespace fs = std::filesystem;
    // mkdtemp writes the folder's real name over the six X's, so it needs a string it may change.
    std::string made = (fs::temp_directory_path() / "velmora-norig-XXXXXX").string();
    ASSERT_NE(mkdtemp(made.data()), nullptr);
    // Links stand in for all the assets but John's rig, so the studio finds everything else as
    // usual.
    for (const auto& asset : fs::directory_iterator(fs::path(VELMORA_SOURCE_DIR) / "assets")) {
        if (asset.path().filename() != "boy-1 body - ani.json")
            fs::create_symlink(asset.path(), fs::path(made) / asset.path().filename());
    }
    // Must come before the studio is entered, or the rig would be read from the full assets.
    setFiles(std::make_unique<Files>(made, files().writableDir()));

    seedRandom(5);
    studio = enter(2.5f);
    EXPECT_FALSE(studio->boy()->hasData());
    // This draw marks how far the studio has got in the sequence of seed 5. Replaying the sequence
    // from the start and counting the numbers before the same value tells how many it took.
    uint32_t next = random32();
    seedRandom(5);
    int drawn = 0;
    while (drawn < 1000 && random32() != next) ++drawn;
    // Pairs are drawn at 0, 1 and 2 s, and the visit ends at 2.5 s. The replay passes those three
    // numbers and meets the marker as the fourth.
    EXPECT_EQ(drawn, 3) << "one pair at creation, then one a second";
    fs::remove_all(made);
}

TEST_F(SetUpTest, MenuLeavesForTheBoardHalfASecondLater) {
    enter();
    press(studio->menu());
    EXPECT_EQ(played("tap button.mp3"), 1);
    // The two waits stand on either side of the half second: nothing at 0.4 s, the board at 0.6 s.
    wait(0.4f);
    EXPECT_EQ(standInsMade, 0);
    press(studio->setThumb(2));  // touch is off on the way out
    EXPECT_TRUE(shows(studio->set(), "camera_bg1.png"));
    wait(0.2f);
    EXPECT_EQ(standInsMade, 1);
    EXPECT_EQ(lastStandIn, Destination::Board);
}

TEST_F(SetUpTest, TheBackKeyWithThePopupShutLeavesForTheBoardAtOnce) {
    // The back key is still ignored at 0.55 s, so the visit must be older than that before it is
    // pressed.
    enter(1.1f);
    backKey();
    // No wait comes between the key and this check, unlike the way out by Menu.
    EXPECT_EQ(standInsMade, 1);
    EXPECT_EQ(lastStandIn, Destination::Board);
}

}  // namespace
}  // namespace velmora::test
