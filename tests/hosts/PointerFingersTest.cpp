/*
 * Feeds mouse and touch input to a tracker that turns it into events for two fingers, numbered 0
 * and 1, and compares the events it returns. The mouse and real touches draw on the same two
 * fingers. A tracker keeps its state between calls, so the order of the lines within a test
 * matters.
 */
#include <gtest/gtest.h>

#include "proj.desktop/PointerFingers.h"

using velmora::hostkit::FingerEvent;
using velmora::hostkit::FingerPhase;
using velmora::hostkit::PointerFingers;
using Events = std::vector<FingerEvent>;

constexpr auto kBegan = FingerPhase::Began;
constexpr auto kMoved = FingerPhase::Moved;
constexpr auto kEnded = FingerPhase::Ended;

TEST(PointerFingers, PlainDragIsTheFirstFingerAndEndsWhereverTheButtonComesUp) {
    PointerFingers p;
    EXPECT_EQ(p.mouseMoved({5, 5}, false), Events{}) << "hovering is no touch";
    EXPECT_EQ(p.mouseDown({10, 20}, false), (Events{{kBegan, 0, {10, 20}}}));
    EXPECT_EQ(p.mouseDown({11, 21}, false), Events{}) << "a second button is not a second finger";
    EXPECT_EQ(p.mouseMoved({30, 40}, true), (Events{{kMoved, 0, {30, 40}}}));
    // Released far outside the window: the touch still ends, there.
    EXPECT_EQ(p.mouseUp({-500, 3000}), (Events{{kEnded, 0, {-500, 3000}}}));
    // The touch ended with the first release, so there is no finger left to end.
    EXPECT_EQ(p.mouseUp({1, 1}), Events{});
}

TEST(PointerFingers, CtrlDragMovesTheSecondFingerAroundTheFirst) {
    PointerFingers p;
    EXPECT_EQ(p.mouseDown({100, 100}, true), (Events{{kBegan, 0, {100, 100}}, {kBegan, 1, {100, 100}}}));
    EXPECT_EQ(p.mouseMoved({150, 120}, true), (Events{{kMoved, 1, {150, 120}}}));
    // Finger 0 never moved, so it ends where it was pressed, after finger 1 has ended at the
    // release point.
    EXPECT_EQ(p.mouseUp({160, 130}), (Events{{kEnded, 1, {160, 130}}, {kEnded, 0, {100, 100}}}));
    EXPECT_EQ(p.mouseDown({1, 2}, false), (Events{{kBegan, 0, {1, 2}}})) << "both fingers are free again";
}

TEST(PointerFingers, ALostButtonUpStillEndsTheTouch) {
    PointerFingers p;
    p.mouseDown({10, 10}, false);
    p.mouseMoved({12, 12}, true);
    // A move with the button up counts as the release and ends the finger at the new place, 14,14,
    // not at the last one, 12,12.
    EXPECT_EQ(p.mouseMoved({14, 14}, false), (Events{{kEnded, 0, {14, 14}}}));
    p.mouseDown({10, 10}, true);
    p.mouseMoved({20, 20}, true);
    // mouseLost() is given no position, so each finger ends where it was last seen.
    EXPECT_EQ(p.mouseLost(), (Events{{kEnded, 1, {20, 20}}, {kEnded, 0, {10, 10}}}));
    EXPECT_EQ(p.mouseLost(), Events{});
}

TEST(PointerFingers, RealTouchesTakeTheFreeFingers) {
    PointerFingers p;
    EXPECT_EQ(p.touchDown(77, {1, 1}), (Events{{kBegan, 0, {1, 1}}}));
    EXPECT_EQ(p.touchDown(78, {2, 2}), (Events{{kBegan, 1, {2, 2}}}));
    EXPECT_EQ(p.touchDown(79, {3, 3}), Events{}) << "a phone game has two fingers";
    EXPECT_EQ(p.touchMoved(79, {4, 4}), Events{});
    EXPECT_EQ(p.touchMoved(78, {5, 5}), (Events{{kMoved, 1, {5, 5}}}));
    EXPECT_EQ(p.touchUp(77, {6, 6}), (Events{{kEnded, 0, {6, 6}}}));
    EXPECT_EQ(p.mouseDown({7, 7}, false), (Events{{kBegan, 0, {7, 7}}})) << "the mouse takes the finger a touch freed";
    // The mouse holds finger 0 and touch 78 still holds finger 1, so this press gets nothing.
    EXPECT_EQ(p.mouseDown({8, 8}, true), Events{});
}
