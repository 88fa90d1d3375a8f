/*
 * Checks the bookkeeping that turns finger commands into touch events. Fingers remembers which
 * fingers are down and where each was last; down, move and pinch update that memory, and up and
 * cancel report from it and clear it. A call that makes no sense in the current state gives back
 * nothing instead of an event.
 */
#include <gtest/gtest.h>

#include "tools/replay/Fingers.h"

using replay::Fingers;
using replay::Point;
using replay::TouchEvent;
using replay::TouchPhase;

TEST(ReplayFingers, MeaninglessEventsAreDropped) {
    Fingers fingers;
    EXPECT_FALSE(fingers.move(0, {1, 1}));
    EXPECT_FALSE(fingers.up(0));
    EXPECT_FALSE(fingers.cancel());
    EXPECT_FALSE(fingers.pinch({1, 1}, {2, 2}));
    ASSERT_TRUE(fingers.down(0, {1, 1}));
    EXPECT_FALSE(fingers.down(0, {5, 5})) << "a second down of the same finger";
    // The refused second down did not disturb the first: the finger can still be lifted, once.
    EXPECT_TRUE(fingers.up(0));
    EXPECT_FALSE(fingers.up(0));
}

TEST(ReplayFingers, UpAndCancelEndWhereTheFingerWas) {
    Fingers fingers;
    fingers.down(0, {10, 20});
    fingers.move(0, {30, 40});
    // Up takes no place of its own, so it reports the last move, (30, 40), not the down at (10,
    // 20).
    EXPECT_EQ(*fingers.up(0), (TouchEvent{TouchPhase::Ended, {{0, {30, 40}}}}));

    fingers.down(0, {1, 2});
    fingers.down(1, {3, 4});
    EXPECT_EQ(*fingers.cancel(), (TouchEvent{TouchPhase::Cancelled, {{0, {1, 2}}, {1, {3, 4}}}}));
    EXPECT_FALSE(fingers.isDown(0));
    EXPECT_FALSE(fingers.isDown(1));
}

TEST(ReplayFingers, PinchMovesOnlyTheFingersThatAreDown) {
    Fingers fingers;
    fingers.down(0, {1, 1});
    EXPECT_EQ(*fingers.pinch({5, 5}, {6, 6}), (TouchEvent{TouchPhase::Moved, {{0, {5, 5}}}}));
    ASSERT_TRUE(fingers.down(1, {2, 2}));
    EXPECT_EQ(*fingers.pinch({7, 7}, {8, 8}), (TouchEvent{TouchPhase::Moved, {{0, {7, 7}}, {1, {8, 8}}}}));
    // The pinch also updated the remembered place: finger 1 went down at (2, 2) but ends at (8,
    // 8).
    EXPECT_EQ(*fingers.up(1), (TouchEvent{TouchPhase::Ended, {{1, {8, 8}}}}));
}

TEST(ReplayFingers, GlideStepsEvenlyAndEndsOnTheTarget) {
    Fingers fingers;
    EXPECT_TRUE(fingers.glidePath({100, 100}, 4).empty()) << "a lifted finger cannot glide";
    fingers.down(0, {0, 100});
    auto path = fingers.glidePath({100, 300}, 4);
    // The way from (0, 100) to (100, 300) in 4 steps is (25, 50) a step; the start is left out and
    // the target is the last point.
    ASSERT_EQ(path.size(), 4u);
    EXPECT_EQ(path[0], (Point{25, 150}));
    EXPECT_EQ(path[1], (Point{50, 200}));
    EXPECT_EQ(path[3], (Point{100, 300}));
    EXPECT_EQ(fingers.glidePath({3, 3}, 1), (std::vector<Point>{{3, 3}}));
}
