/*
 * Checks playback on SkeletonNode: tracks, queueing, time scale, durations, completion and a rig
 * that cannot be loaded. A test starts an animation on a numbered track, moves time with update()
 * and reads the result through pose() and currentAnimation(). Time moves only by the seconds
 * passed in, so the expected angles can be worked out by hand.
 */
#include "engine/skeleton/SkeletonNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/skeleton/DollRig.h"

using velmora::Ptr;
using velmora::SkeletonNode;

namespace {

// Nodes are made autoreleased; the pool gives its counts back when each test ends, as a frame would.
class SkeletonNodes : public ::testing::Test {
protected:
    void TearDown() override { velmora::AutoreleasePool::current().drain(); }
};

}  // namespace

TEST_F(SkeletonNodes, NodesSharingOneRigPoseApart) {
    auto data = doll::data();
    Ptr<SkeletonNode> waving = SkeletonNode::createWithData(data);
    Ptr<SkeletonNode> standing = SkeletonNode::createWithData(data);
    ASSERT_TRUE(waving->setAnimation(1, "Wave", false));
    waving->update(0.5f);
    // Wave turns this bone from its setup -90 at 90 degrees a second: -90 + 90 * 0.5 = -45.
    EXPECT_NEAR(waving->pose()->bones()[2].rotation, -45, 1e-3f);
    EXPECT_FLOAT_EQ(standing->pose()->bones()[2].rotation, -90);
    EXPECT_EQ(waving->currentAnimation(1)->name, "Wave");
    EXPECT_EQ(waving->currentAnimation(0), nullptr);
}

TEST_F(SkeletonNodes, PoseFollowsEveryChangeBeforeTheNextFrame) {
    Ptr<SkeletonNode> node = SkeletonNode::createWithData(doll::data());
    node->setAnimation(0, "Wave", true);
    node->update(0.25f);
    // Queued with no delay behind a looping animation, Blink waits for the end of the running
    // cycle, so the pose is still Wave's: -90 + 90 * 0.25 = -67.5.
    node->addAnimation(0, "Blink", false, 0);
    EXPECT_NEAR(node->pose()->bones()[2].rotation, -67.5f, 1e-3f);
    node->setTimeScale(2);
    node->update(0.5f);  // a second of animation: Wave's cycle ends at 1 s and Blink takes over
    EXPECT_EQ(node->currentAnimation(0)->name, "Blink");
    node->showSetupPose();
    EXPECT_EQ(node->currentAnimation(0), nullptr);
    EXPECT_FLOAT_EQ(node->pose()->bones()[1].scaleX, 1);
}

TEST_F(SkeletonNodes, DurationsComeByExactName) {
    Ptr<SkeletonNode> node = SkeletonNode::createWithData(doll::data());
    EXPECT_FLOAT_EQ(node->animationDuration("Wave"), 1);
    EXPECT_FLOAT_EQ(node->animationDuration("Blink"), 2);  // the second of two
    // Case counts, and a name that is not found gives a length of 0.
    EXPECT_FLOAT_EQ(node->animationDuration("blink"), 0);
    EXPECT_FLOAT_EQ(node->animationDuration(""), 0);
}

TEST_F(SkeletonNodes, CompletionReachesTheListenerAfterTheFrame) {
    Ptr<SkeletonNode> node = SkeletonNode::createWithData(doll::data());
    std::vector<std::string> done;
    node->setCompletionListener(
        [&](int track, const velmora::skeleton::Animation& a) { done.push_back(std::to_string(track) + a.name); });
    // Wave lasts 1 s: at 0.9 nothing has finished, at 0.9 + 0.2 = 1.1 it has.
    node->setAnimation(4, "Wave", false);
    node->update(0.9f);
    EXPECT_TRUE(done.empty());
    node->update(0.2f);
    EXPECT_EQ(done, std::vector<std::string>{"4Wave"});
}

TEST_F(SkeletonNodes, AnUnloadableRigIsAnEmptyStandIn) {
    std::vector<std::string> errors;
    auto old = velmora::setLogSink([&](velmora::LogLevel level, std::string_view line) {
        if (level == velmora::LogLevel::Error) errors.emplace_back(line);
    });
    Ptr<SkeletonNode> node = SkeletonNode::createFromFiles("no such rig.json", "no such rig.atlas", 1);
    // The sink writes into a local vector, so the old one goes back before the first ASSERT, which
    // could leave the test early.
    velmora::setLogSink(old);
    ASSERT_NE(node.get(), nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{"cannot load no such rig.atlas"});
    EXPECT_FALSE(node->hasData());
    EXPECT_FALSE(node->setAnimation(1, "Kiss", true));
    EXPECT_FALSE(node->addAnimation(1, "Kiss", true, 0));
    EXPECT_FLOAT_EQ(node->animationDuration("Kiss"), 0);
    EXPECT_EQ(node->pose(), nullptr);
    node->update(1);
    node->showSetupPose();
}
