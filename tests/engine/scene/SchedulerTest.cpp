// Timers keyed by node and call-back, and their pausing with the node's scene.

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace velmora {
namespace {

class Counter : public Node {
public:
    static Counter* create() { return autoreleased(new Counter()); }
    void tick(float) { ++ticks; }
    // With rearm set the call-back asks for its own next run, which works only if its timer has
    // already left the pending list.
    void once() {
        ++onces;
        if (rearm) scheduleOnce(&Counter::once, 0.1f);
    }
    void update(float) override { ++updates; }
    int ticks = 0, onces = 0, updates = 0;
    bool rearm = false;
};

class Timers : public test::EngineTest {
protected:
    // Timers run only for nodes in the running scene, so the counter is added to one before a test
    // schedules anything.
    Counter* counter() {
        Scene* s = runScene();
        auto* c = Counter::create();
        s->addChild(c);
        return c;
    }
};

TEST_F(Timers, SchedulingAPendingOneShotAgainNeitherRestartsNorDoublesIt) {
    Counter* c = counter();
    c->scheduleOnce(&Counter::once, 0.5f);
    wait(0.3f);
    c->scheduleOnce(&Counter::once, 0.5f);  // would end at 0.8 s if it restarted
    EXPECT_TRUE(c->isScheduled(&Counter::once));
    // This reaches 0.55 s, past the first request's end but short of 0.8 s. The later wait runs to
    // 1.55 s, where a second timer would have shown itself.
    wait(0.25f);
    EXPECT_EQ(c->onces, 1);
    EXPECT_FALSE(c->isScheduled(&Counter::once));
    wait(1.0f);
    EXPECT_EQ(c->onces, 1);
}

TEST_F(Timers, AOneShotIsNoLongerPendingWhenItsCallBackRuns) {
    Counter* c = counter();
    c->rearm = true;  // the call-back schedules itself again
    c->scheduleOnce(&Counter::once, 0.1f);
    wait(0.35f);
    // It fires at about 0.1, 0.2 and 0.3 s. Were the timer still pending inside its call-back, the
    // new request would be ignored and the count would stay at 1.
    EXPECT_EQ(c->onces, 3);
}

TEST_F(Timers, AZeroDelayFiresInTheNextFrameNotDuringTheRequest) {
    Counter* c = counter();
    c->scheduleOnce(&Counter::once, 0);
    EXPECT_EQ(c->onces, 0);
    frames(1);
    EXPECT_EQ(c->onces, 1);
}

TEST_F(Timers, KeysAreTheNodeAndTheCallBack) {
    Scene* s = runScene();
    auto* a = Counter::create();
    auto* b = Counter::create();
    s->addChild(a);
    s->addChild(b);
    a->scheduleOnce(&Counter::once, 0.1f);
    b->scheduleOnce(&Counter::once, 0.1f);  // another node: its own timer
    a->schedule(&Counter::tick, 0.1f);      // another call-back: its own timer
    // Only a's one-shot goes: b's has the same call-back and a's tick the same node, and both must
    // still fire.
    a->unschedule(&Counter::once);
    wait(0.35f);
    EXPECT_EQ(a->onces, 0);
    EXPECT_EQ(b->onces, 1);
    EXPECT_EQ(a->ticks, 3);
}

TEST_F(Timers, RepeatsCountAndNamedTimersWork) {
    Counter* c = counter();
    int named = 0;
    c->schedule(&Counter::tick, 0.1f, 2);  // the first run and two more
    c->schedule(
        "blink", [&](float) { ++named; }, 0.25f);
    wait(1.0f);
    EXPECT_EQ(c->ticks, 3);
    // The named timer has no limit and fires at 0.25, 0.5, 0.75 and 1.0 s, while tick stops after
    // its third run.
    EXPECT_EQ(named, 4);
    c->unschedule("blink");
    wait(1.0f);
    EXPECT_EQ(named, 4);
}

TEST_F(Timers, TimersPauseWhileTheirNodeIsOutOfTheRunningSceneAndSurviveAMove) {
    Scene* s = runScene();
    Node* holderA = Node::create();
    Node* holderB = Node::create();
    s->addChild(holderA);
    s->addChild(holderB);
    auto* c = Counter::create();
    holderA->addChild(c);
    c->schedule(&Counter::tick, 0.1f);
    c->scheduleUpdate();
    wait(0.2f);
    EXPECT_EQ(c->ticks, 2);
    // The parent's reference goes with the removal, so the test holds its own until holderB has
    // the node. Passing false keeps the timers, which are only paused.
    c->retain();
    c->removeFromParent(false);
    wait(0.5f);
    EXPECT_EQ(c->ticks, 2);  // off the stage: nothing runs
    holderB->addChild(c);
    c->release();
    wait(0.2f);
    // Two more ticks in 0.2 s: the half second off the stage is neither counted nor caught up.
    EXPECT_EQ(c->ticks, 4);
    EXPECT_GT(c->updates, 20);
}

TEST_F(Timers, DirectorPauseStopsTimeAndResumeGoesOn) {
    Counter* c = counter();
    c->schedule(&Counter::tick, 0.1f);
    c->run(moveTo(1, {100, 0}));
    director().pause();
    wait(1.0f);
    EXPECT_EQ(c->ticks, 0);
    // The move must not have advanced at all, hence the exact zero.
    EXPECT_EQ(c->x(), 0.0f);
    director().resume();
    wait(0.1f);
    // One tick 0.1 s after resuming; if the paused second had counted, more would be due.
    EXPECT_EQ(c->ticks, 1);
}

}  // namespace
}  // namespace velmora
