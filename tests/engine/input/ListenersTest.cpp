// Who hears a touch: front to back by drawing order, swallowing, switched-off listeners and the host's fingers.

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace velmora {
namespace {

// Registers listeners that write to one shared list, so a test can compare the exact order in
// which several of them were called.
class Listeners : public test::EngineTest {
protected:
    // A listener on a node that records what it hears under its name.
    TouchListener* listen(Node* node, const std::string& name, bool claims = true, bool swallows = false) {
        auto* l = TouchListener::create();
        l->setSwallowTouches(swallows);
        // Name and claims are captured by copy because the handler runs long after listen() has
        // returned; heard is reached through this and so is shared by all the listeners. The
        // returned value tells the dispatcher whether this listener claims the touch.
        l->onBegan = [=, this](Touch*, Event*) {
            heard.push_back(name + " began");
            return claims;
        };
        l->onMoved = [=, this](Touch*, Event*) { heard.push_back(name + " moved"); };
        l->onEnded = [=, this](Touch*, Event*) { heard.push_back(name + " ended"); };
        director().dispatcher().add(l, node);
        return l;
    }
    // Finger 0 goes down and up at one point with no frame run between: began and ended reach the
    // listeners at once, while moves wait for a frame.
    void tap() {
        director().touchBegan(0, 300, 500);
        director().touchEnded(0, 300, 500);
    }
    std::vector<std::string> heard;
};

TEST_F(Listeners, ServedFrontToBackInDrawingOrder) {
    Scene* s = runScene();
    Node* back = Node::create();
    Node* front = Node::create();
    Node* behindParent = Node::create();
    s->addChild(front, 5);
    s->addChild(back, 1);
    // A child with a negative order is drawn before its parent, so "under" lies behind "back" and
    // hears the touch after it. The scene is drawn first and hears last. Nodes and listeners are
    // added in other orders, so neither order can explain the result.
    back->addChild(behindParent, -1);
    listen(back, "back");
    listen(front, "front");
    listen(behindParent, "under");
    listen(s, "scene");
    director().touchBegan(0, 300, 500);
    EXPECT_EQ(heard, (std::vector<std::string>{"front began", "back began", "under began", "scene began"}));
}

TEST_F(Listeners, OnlyASwallowingClaimHidesATouchFromThoseBehind) {
    Scene* s = runScene();
    Node* menu = Node::create();
    Node* layer = Node::create();
    s->addChild(layer, 0);
    s->addChild(menu, 1);
    listen(layer, "layer");
    TouchListener* m = listen(menu, "menu", true, true);
    tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"menu began", "menu ended"}));
    heard.clear();
    // Changed on a listener already registered; the next touch obeys it. The claim alone then no
    // longer hides the touch, and both listeners get began and ended.
    m->setSwallowTouches(false);
    tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"menu began", "layer began", "menu ended", "layer ended"}));
}

TEST_F(Listeners, AListenerThatIsOffGetsNothingAndLeavesNoStaleClaim) {
    Scene* s = runScene();
    TouchListener* l = listen(s, "scene");
    director().touchBegan(0, 300, 500);
    // Switched off while it holds a claimed touch: neither the move nor the end below reaches it.
    // The finger is lifted during that time, so switching it on again must not revive the old
    // claim.
    l->setEnabled(false);
    director().touchMoved(0, 310, 500);
    frames(1);
    director().touchEnded(0, 310, 500);
    EXPECT_EQ(heard, (std::vector<std::string>{"scene began"}));
    heard.clear();
    l->setEnabled(true);
    director().touchMoved(0, 320, 500);  // no finger down: nothing
    frames(1);
    tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"scene began", "scene ended"}));
}

TEST_F(Listeners, TheGamesSwitchSilencesTouchesAndTheBackKey) {
    Scene* s = runScene();
    listen(s, "scene");
    int backs = 0;
    auto* keys = KeyListener::create();
    keys->onReleased = [&](KeyCode code, Event*) { backs += code == KeyCode::Back; };
    director().dispatcher().add(keys, s);
    director().dispatcher().setEnabled(false);
    tap();
    // Sent while the dispatcher is off, and not kept for later: after the switch goes back on,
    // backs counts just the one new release.
    director().keyReleased(KeyCode::Back);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(backs, 0);
    director().dispatcher().setEnabled(true);
    director().keyReleased(KeyCode::Back);
    EXPECT_EQ(backs, 1);
}

TEST_F(Listeners, AtMostOneMovePerFingerPerFrameAndOnlyTheFirstFingerWithoutMultiTouch) {
    Scene* s = runScene();
    listen(s, "scene");
    director().touchBegan(0, 100, 500);
    // Five moves, from x 110 to 150, come before the frame runs and arrive as a single "scene
    // moved".
    for (int i = 1; i <= 5; ++i) director().touchMoved(0, 100.0f + i * 10, 500);
    director().touchBegan(1, 400, 400);  // ignored: multi-touch is off
    frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"scene began", "scene moved"}));
    heard.clear();

    auto* all = MultiTouchListener::create();
    size_t widest = 0;
    all->onMoved = [&](const std::vector<Touch*>& t, Event*) { widest = std::max(widest, t.size()); };
    director().dispatcher().add(all, s);
    // The finger is lifted before multi-touch goes on, so both fingers below start as new touches.
    director().touchEnded(0, 150, 500);
    director().setMultiTouch(true);
    director().touchBegan(0, 100, 500);
    director().touchBegan(1, 400, 400);
    director().touchMoved(0, 120, 500);
    director().touchMoved(1, 420, 400);
    frames(1);
    EXPECT_EQ(widest, 2u);  // a pinch arrives as one event

    // A turn about a finger held still: the still finger comes with the moving one, where it stays.
    widest = 0;
    Vec2 pivot;
    // Replaces the handler above and also notes where finger 1 is. That finger last moved to (420,
    // 400) and is not touched again, so the pivot must still be that point in design space.
    all->onMoved = [&](const std::vector<Touch*>& t, Event*) {
        widest = std::max(widest, t.size());
        for (Touch* touch : t)
            if (touch->id() == 1) pivot = touch->location();
    };
    director().touchMoved(0, 140, 520);
    frames(1);
    EXPECT_EQ(widest, 2u);
    EXPECT_EQ(pivot, director().surfaceToDesign({420, 400}));
}

TEST_F(Listeners, TouchesArriveInDesignSpaceWithYUp) {
    Scene* s = runScene();
    Vec2 at;
    auto* l = TouchListener::create();
    l->onBegan = [&](Touch* t, Event*) {
        at = t->location();
        return true;
    };
    director().dispatcher().add(l, s);
    // Surface y grows downwards and design y upwards, so the surface's lowest row, 1024, becomes
    // design 0, and surface row 0 further down becomes 1024.
    director().touchBegan(0, 0, 1024);  // bottom-left corner of a 768 x 1024 surface
    EXPECT_EQ(at, Vec2(0, 0));
    director().touchEnded(0, 0, 1024);
    director().touchBegan(0, 384, 0);
    EXPECT_EQ(at, Vec2(384, 1024));
}

TEST_F(Listeners, ANodeRemovedInsideAHandlerDoesNotBreakTheDispatch) {
    Scene* s = runScene();
    Node* front = Node::create();
    s->addChild(front, 1);
    auto* l = TouchListener::create();
    l->onBegan = [&](Touch*, Event*) {
        // The node is removed while its own listener is being called. The touch is not claimed, so
        // it must still go on to the scene behind, and the frame after the tap must run without
        // trouble.
        front->removeFromParent();
        return false;
    };
    director().dispatcher().add(l, front);
    listen(s, "scene");
    tap();
    frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"scene began", "scene ended"}));
}

}  // namespace
}  // namespace velmora
