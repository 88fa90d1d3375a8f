#include "engine/skeleton/SkeletonPose.h"

#include <gtest/gtest.h>

#include "engine/skeleton/DollRig.h"

using velmora::skeleton::BonePose;
using velmora::skeleton::PosedQuad;
using velmora::skeleton::SkeletonPose;

namespace {

void expectCorners(const PosedQuad& quad, const float (&xy)[8]) {
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(quad.xy[i], xy[i], 1e-4f) << "coordinate " << i;
}

void expectWorld(const BonePose& bone, float a, float b, float c, float d, float x, float y) {
    EXPECT_NEAR(bone.a, a, 1e-5f);
    EXPECT_NEAR(bone.b, b, 1e-5f);
    EXPECT_NEAR(bone.c, c, 1e-5f);
    EXPECT_NEAR(bone.d, d, 1e-5f);
    EXPECT_NEAR(bone.worldX, x, 1e-4f);
    EXPECT_NEAR(bone.worldY, y, 1e-4f);
}

}  // namespace

TEST(SkeletonPose, ChildrenInheritTheirParentsTurnAndStretch) {
    SkeletonPose pose(doll::data());
    // The torso turned a quarter left; the arm, 30 along it, turned back and stretched twice along x.
    expectWorld(pose.bones()[1], 0, -1, 1, 0, 10, 20);
    expectWorld(pose.bones()[2], 2, 0, 0, 1, 10, 50);
    // Turning the torso back carries the arm round with it.
    pose.bones()[1].rotation = 0;
    pose.updateWorldTransforms();
    expectWorld(pose.bones()[2], 0, 1, -2, 0, 40, 20);
}

TEST(SkeletonPose, RegionQuadsFollowTheirBonesInDrawOrder) {
    SkeletonPose pose(doll::data());
    std::vector<PosedQuad> quads;
    pose.collectQuads(quads);
    ASSERT_EQ(quads.size(), 2u);
    // The body, turned a quarter on a torso turned a quarter: 40 x 20 upside down about (10, 20).
    expectCorners(quads[0], {30, 30, -10, 30, -10, 10, 30, 10});
    // The hand's picture is trimmed to its right half, so only x 0-10 of its 20 is drawn, stretched twice.
    expectCorners(quads[1], {20, 45, 40, 45, 40, 55, 20, 55});
    EXPECT_FLOAT_EQ(quads[1].color.a, 128 / 255.f);
    EXPECT_FLOAT_EQ(quads[1].uv[0], 40 / 64.f);
}

TEST(SkeletonPose, SlotShowsItsChosenPictureTintedOrNothing) {
    SkeletonPose pose(doll::data());
    const auto& hand = pose.data().slots[1];
    pose.slots()[1].attachment = hand.findAttachment("open");
    std::vector<PosedQuad> quads;
    pose.collectQuads(quads);
    ASSERT_EQ(quads.size(), 2u);
    // Slot colour (half alpha) times the picture's own red.
    EXPECT_FLOAT_EQ(quads[1].color.r, 1);
    EXPECT_FLOAT_EQ(quads[1].color.g, 0);
    EXPECT_FLOAT_EQ(quads[1].color.a, 128 / 255.f);
    EXPECT_FLOAT_EQ(quads[1].uv[3], 30 / 32.f);  // stored turned: lower-right comes from the bottom of the page rect

    pose.slots()[1].attachment = -1;
    pose.collectQuads(quads);
    EXPECT_EQ(quads.size(), 1u);
    pose.setToSetupPose();
    pose.slots()[0].color.a = 0;  // invisible: no draw
    pose.collectQuads(quads);
    EXPECT_EQ(quads.size(), 1u);
}
