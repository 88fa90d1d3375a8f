// Action end states, timing and composition, played frame by frame as the game plays them.

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace velmora {
namespace {

class Actions : public test::EngineTest {
protected:
    // Starts a scene and adds one plain node on the first call, and returns that same node
    // afterwards. A test that calls it repeatedly, as the table of end states does, must therefore
    // reset the node itself.
    Node* node() {
        if (!node_) {
            Scene* s = runScene();
            node_ = Node::create();
            s->addChild(node_);
        }
        return node_;
    }
    Node* node_ = nullptr;
};

// One row of the end-state table. make builds the action when its row is reached, so each row runs
// an action of its own; expect then checks the node once the action has finished.
struct EndCase {
    const char* name;
    std::function<IntervalAction*()> make;
    std::function<void(Node*)> expect;
};

TEST_F(Actions, EveryActionEndsExactlyOnItsTarget) {
    // Odd start values and awkward frame lengths: the end must still be the exact target, eased or not.
    const EndCase cases[] = {
        {"moveTo",
         [] {
             return moveTo(0.37f, {384.1f, 140.3f});
         },
         [](Node* n) { EXPECT_EQ(n->position(), Vec2(384.1f, 140.3f)); }},
        {"elasticOut moveTo",
         [] {
             return elasticOut(moveTo(1.0f, {0, 0}), 0.5f);
         },
         [](Node* n) { EXPECT_EQ(n->position(), Vec2(0, 0)); }},
        {"backIn moveBy",
         [] {
             // A relative move ends at start plus offset, and the start is the (0.3, 0.7) set in
             // the loop below. The expected value is written as the same float sum, so it can be
             // compared exactly.
             return backIn(moveBy(0.5f, {10.1f, -3.3f}));
         },
         [](Node* n) { EXPECT_EQ(n->position(), Vec2(0.3f + 10.1f, 0.7f - 3.3f)); }},
        {"bounceOut scaleTo", [] { return bounceOut(scaleTo(0.3f, 1.0f)); },
         [](Node* n) { EXPECT_EQ(n->scaleX(), 1.0f); }},
        {"elasticInOut scaleTo xy", [] { return elasticInOut(scaleTo(0.5f, 1.0f, 0.8f), 0.5f); },
         [](Node* n) {
             EXPECT_EQ(n->scaleX(), 1.0f);
             EXPECT_EQ(n->scaleY(), 0.8f);
         }},
        {"sineInOut rotateTo", [] { return sineInOut(rotateTo(0.5f, 5)); },
         [](Node* n) { EXPECT_EQ(n->rotation(), 5.0f); }},
        {"rotateBy", [] { return rotateBy(0.5f, 360); }, [](Node* n) { EXPECT_EQ(n->rotation(), 370.0f); }},
        {"fadeTo", [] { return easeOut(fadeTo(0.2f, 150), 2.0f); }, [](Node* n) { EXPECT_EQ(n->opacity(), 150); }},
        {"jumpBy",
         [] {
             // The jump height of 100 must have vanished by the end, leaving just the offset of
             // -2000 added to the starting 0.7.
             return jumpBy(0.5f, {0, -2000}, 100, 2);
         },
         [](Node* n) { EXPECT_EQ(n->position(), Vec2(0.3f, 0.7f - 2000)); }},
        {"tintTo",
         [] {
             return tintTo(0.3f, {10, 20, 30});
         },
         [](Node* n) {
             EXPECT_EQ(n->color(), (Color3B{10, 20, 30}));
         }},
        {"expoIn scaleTo 0", [] { return expoIn(scaleTo(0.1f, 0.0f)); }, [](Node* n) { EXPECT_EQ(n->scaleX(), 0.0f); }},
        {"eased sequence",
         [] {
             // The ease bends the time of the whole 0.6 s sequence, not of each step, and the last
             // step must still reach its target.
             return sineInOut(sequence(moveTo(0.2f, {5, 5}), delay(0.1f), moveTo(0.3f, {7, 9})));
         },
         [](Node* n) { EXPECT_EQ(n->position(), Vec2(7, 9)); }},
        {"eased spawn", [] { return elasticOut(spawn(scaleTo(0.2f, 1.3f), rotateTo(0.4f, 0)), 0.4f); },
         [](Node* n) {
             // The scaling lasts 0.2 s and the turn 0.4 s, and the elastic curve runs past 1 on
             // the way. Both steps must nevertheless finish on their own targets.
             EXPECT_EQ(n->scaleX(), 1.3f);
             EXPECT_EQ(n->rotation(), 0.0f);
         }},
        {"eased repeat",
         [] {
             // Three runs of 1 unit from 0.3 give 3.3. The comparison allows a small error because
             // the sum is reached in separate float additions.
             return easeIn(repeat(moveBy(0.1f, {1, 0}), 3), 2.0f);
         },
         [](Node* n) { EXPECT_NEAR(n->x(), 3.3f, 1e-5f); }},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = node();
        // All rows share one node, so whatever the last row left behind is cleared. The relative
        // rows count on these start values: a rotation of 10 plus 360 gives the expected 370.
        n->stopAllActions();
        n->setPosition(0.3f, 0.7f);
        n->setScale(0.9f);
        n->setRotation(10);
        n->setOpacity(255);
        n->run(c.make());
        // A frame is about 0.0167 s, so 200 of them cover 3.3 s, well beyond the longest action of
        // 1 s. The limit turns an action that does not end into a failed check instead of an
        // endless loop.
        for (int i = 0; i < 200 && n->runningActionCount() > 0; ++i) director().frame(1.0f / 61 + 0.0003f);
        EXPECT_EQ(n->runningActionCount(), 0u);
        c.expect(n);
    }
}

TEST_F(Actions, ZeroDurationStepsRunInTheFrameThatReachesThem) {
    Node* n = node();
    int calls = 0;
    n->run(sequence(place({5, 5}), hide(), call([&] { ++calls; }), delay(0.05f), show(), call([&] { ++calls; })));
    // The node runs its action from the moment it is given one, but time only passes in frames.
    EXPECT_EQ(calls, 0);
    // One frame carries out place, hide and the first call together, then stops at the delay, so
    // the node is still hidden and the second call has not run.
    frames(1);
    EXPECT_EQ(n->position(), Vec2(5, 5));
    EXPECT_FALSE(n->visible());
    EXPECT_EQ(calls, 1);
    frames(2);  // 2/60 s > 0.05 s: the delay ends in this frame and the steps after it run at once
    EXPECT_TRUE(n->visible());
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(n->runningActionCount(), 0u);
}

TEST_F(Actions, LeftOverTimeCarriesIntoTheNextStep) {
    Node* n = node();
    n->setPosition(0, 0);
    n->run(sequence(moveTo(0.1f, {100, 0}), moveTo(1.0f, {100, 100})));
    director().frame(0.35f);  // 0.25 s into the second move
    EXPECT_EQ(n->x(), 100.0f);
    // The first move uses 0.1 s of the 0.35 s frame, and the remaining 0.25 s is a quarter of the
    // second move: 25 of 100 units. Dropping the remainder at the step's end would leave y at 0.
    EXPECT_NEAR(n->y(), 25.0f, 0.01f);
}

TEST_F(Actions, CallBackRunsExactlyOnceHoweverLongTheFrame) {
    Node* n = node();
    int calls = 0;
    n->run(sequence(delay(0.1f), call([&] { ++calls; })));
    // The frame is a thousand times longer than the delay, and the further frames show that the
    // finished sequence does not fire again.
    director().frame(100.0f);
    frames(5);
    EXPECT_EQ(calls, 1);
    // A repeat runs its call-back once a run, and carries the frame's left-over time from run to run.
    calls = 0;
    n->run(repeat(sequence(delay(0.1f), call([&] { ++calls; })), 5));
    // 0.35 s holds three runs of 0.1 s and leaves 0.05 s over. The 10 s frame after it has time
    // for many more runs, but the repeat stops at its count of 5.
    director().frame(0.35f);
    EXPECT_EQ(calls, 3);
    director().frame(10.0f);
    EXPECT_EQ(calls, 5);
}

TEST_F(Actions, CallBackMayStopItsOwnSequenceOrRemoveItsNode) {
    Node* n = node();
    int after = 0;
    // The call-back stops the very sequence that is calling it, so the sequence has to cope with
    // being stopped in the middle of its own step and must not go on to the next.
    n->run(sequence(call([n] { n->stopAllActions(); }), call([&] { ++after; })));
    frames(2);
    EXPECT_EQ(after, 0);

    Node* child = Node::create();
    n->addChild(child);
    // The node is removed by a step of its own action, which puts the same strain on the sequence
    // as the case above, with the node leaving the tree as well.
    child->run(sequence(delay(0.01f), removeSelf(), call([&] { ++after; })));
    frames(3);
    EXPECT_EQ(n->childCount(), 0u);
    EXPECT_EQ(after, 0);  // removal cleans the node up, so the rest of its sequence never runs
}

TEST_F(Actions, HugeRepeatKeepsItsPace) {
    Node* n = node();
    // Sets the size the first run starts from; later runs start from the 1.0 that the run before
    // them ended on.
    n->setScale(1.0f);
    // The title's drops: 4,294,967,295 runs of 1.2 s; folded into one float duration the pace would be lost.
    n->run(repeat(sequence(scaleTo(0.6f, 2.0f), scaleTo(0.6f, 1.0f)), 4294967295u));
    // The total would be about 5.15 billion seconds, where neighbouring floats lie 512 s apart, so
    // a run of 1.2 s could not be told from none. Three runs, each checked at its peak and its
    // end, show that the pace holds.
    for (int run = 0; run < 3; ++run) {
        wait(0.6f);
        EXPECT_NEAR(n->scaleX(), 2.0f, 1e-4f) << "run " << run;
        wait(0.6f);
        EXPECT_NEAR(n->scaleX(), 1.0f, 1e-4f) << "run " << run;
    }
    EXPECT_EQ(n->runningActionCount(), 1u);
}

TEST_F(Actions, RepeatForeverOfNothingDoesNotHang) {
    Node* n = node();
    int calls = 0;
    // The body takes no time, so a repeat that kept starting runs until the frame's time was used
    // up would never leave the frame.
    n->run(repeatForever(sequence(call([&] { ++calls; }))));
    frames(3);
    EXPECT_EQ(calls, 3);  // one run of a timeless body per frame
}

TEST_F(Actions, TagsFindAndStopActions) {
    Node* n = node();
    // The tag belongs to the outer repeat. The sequence and its two scalings inside count as part
    // of that one action, which is why the node reports two running actions below and not more.
    n->run(tagged(repeatForever(sequence(scaleTo(0.5f, 1.1f), scaleTo(0.5f, 1.0f))), 5556));
    n->run(moveTo(1, {1, 1}));
    EXPECT_EQ(n->runningActionCount(), 2u);
    ASSERT_NE(n->actionByTag(5556), nullptr);
    n->stopActionByTag(5556);
    EXPECT_EQ(n->actionByTag(5556), nullptr);
    // The untagged move must survive the stop.
    EXPECT_EQ(n->runningActionCount(), 1u);
}

TEST_F(Actions, MoveToOverridesAPositionSetWhileItRuns) {
    Node* n = node();
    n->setPosition(-179, 110);
    n->run(moveTo(0.5f, {79, 62}));
    wait(0.3f);
    // Set 0.3 s into a move of 0.5 s. The move aims at a fixed point, so this jump must not shift
    // where it ends; a move that added steps to the current position would miss the target.
    n->setPosition(50, 2);
    wait(0.3f);
    EXPECT_EQ(n->position(), Vec2(79, 62));
}

TEST_F(Actions, SpawnEndsWithItsLongestStep) {
    Node* n = node();
    n->setPosition(0, 0);
    n->setRotation(0);
    n->run(spawn(rotateBy(0.5f, 360), moveBy(1.0f, {0, -2000})));
    wait(0.5f);
    // The turn is complete at 0.5 s, but the spawn still counts as one running action until the 1
    // s move is done as well.
    EXPECT_EQ(n->rotation(), 360.0f);
    EXPECT_EQ(n->runningActionCount(), 1u);
    wait(0.5f);
    EXPECT_EQ(n->position(), Vec2(0, -2000));
    EXPECT_EQ(n->runningActionCount(), 0u);
}

TEST_F(Actions, ActionsWaitForTheirNodeToRun) {
    Scene* s = runScene();
    Node* parked = Node::create();
    parked->run(moveTo(0.1f, {10, 10}));
    // Ten frames are about 0.17 s, longer than the 0.1 s move, so the move would have finished if
    // time had passed for it. The same ten frames suffice once the node is in the scene.
    frames(10);
    EXPECT_EQ(parked->position(), Vec2(0, 0));  // not in the running scene yet
    s->addChild(parked);
    frames(10);
    EXPECT_EQ(parked->position(), Vec2(10, 10));
}

// A custom timed action as the game writes them: hooks on start, update and stop.
class Probe : public IntervalAction {
public:
    // Keeps a reference to the caller's log, so the log must outlive the action. The duration may
    // be 0, which makes it an instant step.
    explicit Probe(float d, std::vector<std::string>& log) : log_(log) { initWithDuration(d); }
    void start(Node* t) override {
        IntervalAction::start(t);
        log_.emplace_back("start");
    }
    // Logs "update 1" for a progress of exactly 1, so the log shows whether the action was brought
    // to its very end or cut short.
    void update(float p) override { log_.emplace_back(p == 1.0f ? "update 1" : "update"); }
    void stop() override {
        IntervalAction::stop();
        log_.emplace_back("stop");
    }

private:
    std::vector<std::string>& log_;
};

TEST_F(Actions, CustomActionHooksRunInOrderAndStopOnce) {
    Node* n = node();
    std::vector<std::string> log;
    // The probe has no duration and sits between two delays. It still gets its start, one update
    // at full progress and its stop, and the stop comes while the last delay is running, not at
    // the end of the sequence.
    n->run(sequence(delay(0.1f), autoreleased(new Probe(0, log)), delay(1)));
    wait(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update 1", "stop"}));
    log.clear();
    n->run(sequence(autoreleased(new Probe(2, log))));
    frames(1);
    // Cuts the 2 s probe off after one frame. How many updates came before is left open; what
    // counts is that the stop comes last and just once, though both the sequence and the probe are
    // being ended.
    n->stopAllActions();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "start");
    EXPECT_EQ(log.back(), "stop");
    EXPECT_EQ(std::count(log.begin(), log.end(), "stop"), 1);
}

TEST(Easing, CurvesPassThroughBothEnds) {
    using Curve = float (*)(float);
    const Curve curves[] = {ease::sineIn,      ease::sineOut,   ease::sineInOut, ease::expoIn,
                            ease::expoOut,     ease::expoInOut, ease::bounceIn,  ease::bounceOut,
                            ease::bounceInOut, ease::backIn,    ease::backOut,   ease::backInOut};
    for (Curve c : curves) {
        // Exact on purpose: an eased action lands on its target only if its curve gives exactly 1
        // at the end.
        EXPECT_EQ(c(0.0f), 0.0f);
        EXPECT_EQ(c(1.0f), 1.0f);
    }
    // The elastic curves take a second number besides the progress, so they do not fit the table
    // above. Each is tried with three values of it, at one end of the curve.
    for (float p : {0.3f, 0.5f, 0.8f}) {
        EXPECT_EQ(ease::elasticOut(1.0f, p), 1.0f);
        EXPECT_EQ(ease::elasticIn(0.0f, p), 0.0f);
        EXPECT_EQ(ease::elasticInOut(1.0f, p), 1.0f);
    }
    // The board's rise overshoots before it settles.
    EXPECT_GT(ease::elasticOut(0.2f, 0.5f), 1.0f);
}

}  // namespace
}  // namespace velmora
