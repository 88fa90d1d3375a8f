#include "engine/skeleton/AnimationPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/skeleton/DollRig.h"

using velmora::skeleton::Animation;
using velmora::skeleton::AnimationPlayer;
using velmora::skeleton::SkeletonPose;

namespace {

// A rig on a player, posed after every step as the drawing node does it.
struct Doll {
    std::shared_ptr<const velmora::skeleton::SkeletonData> data = doll::data();
    SkeletonPose pose{data};
    AnimationPlayer player{data};

    void step(float dt) {
        player.update(dt);
        player.apply(pose);
        pose.updateWorldTransforms();
    }
    float armTurn() const { return pose.bones()[2].rotation; }
    float torsoX() const { return pose.bones()[1].x; }
    std::string hand() const {
        int shown = pose.slots()[1].attachment;
        return shown < 0 ? "" : data->slots[1].attachments[shown].name;
    }
    std::string playing(int track = 0) const {
        const Animation* animation = player.current(track);
        return animation ? animation->name : "";
    }
};

}  // namespace

TEST(AnimationPlayer, ShowsTheSetUpPoseUntilAnAnimationIsSet) {
    Doll doll;
    doll.step(0.5f);
    EXPECT_FLOAT_EQ(doll.armTurn(), -90);
    EXPECT_EQ(doll.hand(), "hand");
    EXPECT_EQ(doll.playing(), "");
}

TEST(AnimationPlayer, KeysPoseBonesAndSlotsAlongTheirCurves) {
    struct Row {
        float time, armTurn, torsoX;
        const char* hand;
    } rows[] = {
        {0.0f, -90, 10, "hand"},      // set-up attachment until the first attachment key
        {0.25f, -67.5f, 10, "open"},  // linear turn; translate holds its stepped first key
        {0.49f, -45.9f, 10, "open"}, {0.5f, -45, 14, "open"}, {0.8f, -18, 14, ""},  // a null key hides the slot
        {1.0f, 0, 14, ""},           {3.0f, 0, 14, ""},  // ended without a loop: holds the last pose
    };
    for (const Row& row : rows) {
        Doll doll;
        ASSERT_TRUE(doll.player.setAnimation(0, "Wave", false));
        doll.step(row.time);
        EXPECT_NEAR(doll.armTurn(), row.armTurn, 1e-3f) << row.time;
        EXPECT_FLOAT_EQ(doll.torsoX(), row.torsoX) << row.time;
        EXPECT_EQ(doll.hand(), row.hand) << row.time;
    }
    Doll held;
    held.player.setAnimation(0, "Wave", false);
    held.step(1);
    // The arm turned back upright on the moved torso: world exactly as worked out by hand.
    EXPECT_NEAR(held.pose.bones()[2].worldX, 14, 1e-4f);
    EXPECT_NEAR(held.pose.bones()[2].worldY, 48, 1e-4f);
    EXPECT_NEAR(held.pose.bones()[2].c, 2, 1e-5f);
}

TEST(AnimationPlayer, ColourAndScaleFollowABezierEase) {
    Doll doll;
    doll.player.setAnimation(0, "Blink", false);
    doll.step(1);
    // The symmetric ease is half way at half time; the scale key is linear.
    EXPECT_NEAR(doll.pose.slots()[1].color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(doll.pose.bones()[1].scaleY, 2, 1e-5f);
    doll.step(0.5f);
    EXPECT_GT(doll.pose.slots()[1].color.a, 0);
    EXPECT_LT(doll.pose.slots()[1].color.a, 0.25f);  // past the linear value: the ease speeds up late
    doll.step(0.5f);
    std::vector<velmora::skeleton::PosedQuad> quads;
    doll.pose.collectQuads(quads);
    EXPECT_EQ(quads.size(), 1u);  // the faded hand draws nothing
}

TEST(AnimationPlayer, LoopsWrapAndReportEachCycleWhileOnceReportsOnce) {
    Doll doll;
    std::vector<std::string> reports;
    doll.player.onComplete = [&](int track, const Animation& a) { reports.push_back(std::to_string(track) + a.name); };
    doll.player.setAnimation(0, "Wave", true);
    doll.player.setAnimation(2, "Blink", false);
    doll.step(1.25f);
    EXPECT_NEAR(doll.armTurn(), -67.5f, 1e-3f);
    EXPECT_EQ(reports, std::vector<std::string>{"0Wave"});
    doll.step(1.0f);
    doll.step(1.0f);
    EXPECT_EQ(reports, (std::vector<std::string>{"0Wave", "0Wave", "2Blink", "0Wave"}));
    doll.step(5.0f);  // a long step reports once
    EXPECT_EQ(reports.size(), 5u);
}

TEST(AnimationPlayer, QueuedAnimationStartsAfterTheOneAheadEndsPlusItsDelay) {
    Doll doll;
    doll.player.setAnimation(1, "Wave", false);
    ASSERT_TRUE(doll.player.queueAnimation(1, "Blink", false, 0.5f));
    doll.step(1.25f);
    EXPECT_EQ(doll.playing(1), "Wave");  // holding its last pose through the delay
    EXPECT_EQ(doll.hand(), "");
    doll.step(0.5f);
    EXPECT_EQ(doll.playing(1), "Blink");
    EXPECT_NEAR(doll.player.trackTime(1), 0.25f, 1e-5f);  // the rest of the step carries over
    EXPECT_EQ(doll.hand(), "hand");                       // the new animation starts from the set-up pose
}

TEST(AnimationPlayer, QueueingBehindALoopWaitsForTheEndOfItsCycle) {
    Doll doll;
    doll.player.setAnimation(0, "Wave", true);
    doll.step(1.3f);
    doll.player.queueAnimation(0, "Blink", false, 0);
    doll.step(0.6f);
    EXPECT_EQ(doll.playing(), "Wave");
    doll.step(0.2f);
    EXPECT_EQ(doll.playing(), "Blink");
    EXPECT_NEAR(doll.player.trackTime(0), 0.1f, 1e-5f);
}

TEST(AnimationPlayer, QueuesChainOneAfterAnother) {
    // The story queues an idle every second behind whatever the track holds.
    Doll doll;
    doll.player.setAnimation(1, "Wave", false);
    doll.player.queueAnimation(1, "Wave", false, 0);
    doll.player.queueAnimation(1, "Blink", false, 0);
    doll.step(0.5f);
    doll.step(1.0f);
    EXPECT_EQ(doll.playing(1), "Wave");
    EXPECT_NEAR(doll.player.trackTime(1), 0.5f, 1e-5f);
    doll.step(1.0f);
    EXPECT_EQ(doll.playing(1), "Blink");
    EXPECT_NEAR(doll.player.trackTime(1), 0.5f, 1e-5f);
}

TEST(AnimationPlayer, QueueOnAnEmptyTrackWaitsItsDelayShowingNothing) {
    Doll doll;
    doll.player.queueAnimation(0, "Wave", false, 1);
    doll.step(0.75f);
    EXPECT_EQ(doll.playing(), "");
    EXPECT_FLOAT_EQ(doll.armTurn(), -90);
    doll.step(0.5f);
    EXPECT_EQ(doll.playing(), "Wave");
    EXPECT_NEAR(doll.armTurn(), -67.5f, 1e-3f);
}

TEST(AnimationPlayer, SetReplacesTheTrackAndEmptiesItsQueue) {
    Doll doll;
    doll.player.setAnimation(0, "Wave", false);
    doll.player.queueAnimation(0, "Wave", true, 0);
    doll.step(0.5f);
    doll.player.setAnimation(0, "Blink", false);
    doll.step(2.5f);
    EXPECT_EQ(doll.playing(), "Blink");
    EXPECT_FLOAT_EQ(doll.armTurn(), -90);  // nothing of Wave is left
}

TEST(AnimationPlayer, HigherTracksOverrideLowerOnesWhereBothKey) {
    Doll doll;
    doll.player.setAnimation(0, "Wave", false);
    doll.step(0.25f);
    doll.player.setAnimation(3, "Wave", false);
    doll.player.setAnimation(1, "Blink", false);
    doll.step(0.5f);
    EXPECT_NEAR(doll.armTurn(), -45, 1e-3f);                 // track 3 at 0.5 s wins over track 0 at 0.75 s
    EXPECT_NEAR(doll.pose.bones()[1].scaleX, 1.25f, 1e-5f);  // Blink still applies what only it keys
}

TEST(AnimationPlayer, UnknownNamesChangeNothing) {
    Doll doll;
    doll.player.setAnimation(0, "Wave", false);
    EXPECT_FALSE(doll.player.setAnimation(0, "wave", true));
    EXPECT_FALSE(doll.player.queueAnimation(0, "Dance", false, 0));
    doll.step(2);
    EXPECT_EQ(doll.playing(), "Wave");
    EXPECT_FALSE(doll.player.queueAnimation(5, "Dance", false, 0));
    EXPECT_EQ(doll.playing(5), "");
}

TEST(AnimationPlayer, TimeScaleSpeedsSlowsAndFreezes) {
    Doll doll;
    doll.player.setAnimation(0, "Wave", true);
    doll.player.setTimeScale(0.5f);
    doll.step(1);
    EXPECT_NEAR(doll.player.trackTime(0), 0.5f, 1e-6f);
    doll.player.setTimeScale(0);
    doll.step(1);
    EXPECT_NEAR(doll.armTurn(), -45, 1e-3f);
    doll.player.setTimeScale(-2);
    EXPECT_EQ(doll.player.timeScale(), 0);
}

TEST(AnimationPlayer, ListenerMayChangeTheTrackThatReported) {
    Doll doll;
    doll.player.onComplete = [&](int track, const Animation&) { doll.player.setAnimation(track, "Blink", true); };
    doll.player.setAnimation(0, "Wave", false);
    doll.step(1.5f);
    EXPECT_EQ(doll.playing(), "Blink");
    doll.player.clearTracks();
    doll.step(0.1f);
    EXPECT_EQ(doll.playing(), "");
    EXPECT_FLOAT_EQ(doll.armTurn(), -90);
}
