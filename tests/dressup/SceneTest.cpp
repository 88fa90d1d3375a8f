// The wardrobe as it opens, its timeline, the eye that follows the finger, and the ways back to the board.

#include <gtest/gtest.h>

#include "WardrobeTest.h"

namespace velmora::test {
namespace {

using SceneTest = WardrobeTest;

TEST_F(SceneTest, OpensPlainWithTheCategoriesArrivingAndTheOpeningLine) {
    room = enter(0);
    EXPECT_EQ(WhichLevel, 4);
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "sendScreen Velmora : dressupView"), host.calls.end());
    EXPECT_TRUE(shows(girl().hair, "dressup_hair0.png"));
    EXPECT_TRUE(shows(girl().dress, "dressup_dress_15.png"));
    EXPECT_TRUE(girl().eyeBrow->visible() && girl().eyeLash->visible());
    EXPECT_FALSE(room->slider()->visible());
    EXPECT_FLOAT_EQ(room->scaleY(), 0.8f);

    // The waits add up from the opening, since enter(0) settles for no time: the checks fall at
    // 0.45, 0.55, 0.95, 1.55 and 3.05 s, each just before or just after the event it pins down.
    wait(0.45f);
    EXPECT_EQ(played("its time for dresup can you help me.mp3"), 0);
    wait(0.1f);
    EXPECT_EQ(played("its time for dresup can you help me.mp3"), 1);
    backKey();  // still asleep
    EXPECT_EQ(standInsMade, 0);
    wait(0.4f);
    EXPECT_EQ(room->categoryPanel()->x(), dressupView::kPanelAwayX) << "until 1 s";
    wait(0.6f);
    EXPECT_EQ(room->categoryPanel()->x(), 0);
    EXPECT_TRUE(room->voiceBusy());
    wait(1.5f);
    EXPECT_FALSE(room->voiceBusy()) << "from 3 s";
}

TEST_F(SceneTest, TheEyeLooksTowardsTheFingerAndComesBackWhenItLifts) {
    enter();
    Vec2 rest{389, 881};
    // 500 units to the right of the rest point, in the layer's space.
    Vec2 finger = room->toWorldSpace(rest + Vec2{500, 0});
    down({200, 100});
    moveTo(finger);
    // A finger 500 units to the right shifts the eye by 2 units and leaves its height alone.
    EXPECT_NEAR(girl().eyeBall->x(), rest.x + 2, 0.01f);
    EXPECT_NEAR(girl().eyeBall->y(), rest.y, 0.01f);
    up(finger);
    // Compared exactly, unlike the look above: the lift has to restore the rest point itself, not
    // a place near it.
    EXPECT_EQ(girl().eyeBall->position(), rest);
}

TEST_F(SceneTest, MenuLeavesForTheBoardHalfASecondLater) {
    enter();
    tap(drawnAt(room->menu()));
    EXPECT_EQ(played("tap button.mp3"), 1);
    // The checks at 0.4 s and 0.6 s after the tap bracket the half-second delay.
    wait(0.4f);
    EXPECT_EQ(standInsMade, 0);
    wait(0.2f);
    EXPECT_EQ(standInsMade, 1);
    EXPECT_EQ(lastStandIn, Destination::Board);
}

// enter() has waited 1.6 s, so the screen is awake; the same key at 0.55 s does nothing in the
// first test. No wait follows the key, which sets this way out apart from the menu's.
TEST_F(SceneTest, TheBackKeyLeavesForTheBoardAtOnce) {
    enter();
    backKey();
    EXPECT_EQ(standInsMade, 1);
    EXPECT_EQ(lastStandIn, Destination::Board);
}

}  // namespace
}  // namespace velmora::test
