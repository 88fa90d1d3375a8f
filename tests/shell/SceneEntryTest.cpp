// What every scene does as it is built and as it leaves, written once.

#include <gtest/gtest.h>

#include "Classes/shell/SceneEntry.h"
#include "ShellTest.h"

namespace velmora {
namespace {

// A layer that counts what its entry passes on to it. Its handlers are ordinary methods, which
// SceneInput::of picks up from the layer's own type.
class Entered : public Layer {
public:
    SceneEntry entry;
    int began = 0, moved = 0, ended = 0, backKeys = 0;
    bool onTouchesBegan(Touch*, Event*) {
        ++began;
        return false;  // the scene claims the touch all the same
    }
    void onTouchesMoved(Touch*, Event*) { ++moved; }
    void onTouchesEnded(Touch*, Event*) { ++ended; }
    void onKeyReleased(KeyCode code, Event*) {
        if (code == KeyCode::Back) ++backKeys;
    }
};

Scene* plainScene() {
    return Scene::create();
}
// Stands in for a way out that cannot be built.
Scene* noScene() {
    return nullptr;
}

class SceneEntries : public test::ShellTest {
protected:
    SceneEntries() {
        Scene* scene = runGameScene();
        // The order matters: the layer is initialised and hung in the running scene first, and
        // only then does its entry attach the input. Autorelease gives up the reference from new,
        // so the scene becomes the owner and the raw pointer stays good while that scene lives.
        layer = new Entered();
        layer->init();
        scene->addChild(autoreleased(layer));
        layer->entry.enter(layer, "Velmora : MainScreen", SceneInput::of(layer));
    }
    // A frame passes after each step, so that began, moved and ended arrive one by one.
    void tap() {
        director().touchBegan(0, 300, 300);
        frames(1);
        director().touchMoved(0, 320, 300);
        frames(1);
        director().touchEnded(0, 320, 300);
        frames(1);
    }
    void back() {
        director().keyPressed(KeyCode::Back);
        director().keyReleased(KeyCode::Back);
        frames(1);
    }
    Entered* layer = nullptr;
};

TEST_F(SceneEntries, SendTheScreenNameAndWithdrawThePromotionAsTheyAreBuilt) {
    // The list is compared whole, so the order is part of the rule: the screen's name first, then
    // the two calls that withdraw the promotion.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"sendScreen Velmora : MainScreen", "mainScreenFalse", "hideMore"}));
    EXPECT_EQ(countLogged("GoogleAnalyticsJni: called"), 1);
}

TEST_F(SceneEntries, HearEveryTouchAndTheBackKeyOnlyFromTheirFirstSecond) {
    tap();
    EXPECT_EQ(layer->began, 1);
    // A listener whose began returns false gets no further events for that touch. The layer's
    // handler does return false, so this count shows that the entry claims the touch for it.
    EXPECT_EQ(layer->moved, 1) << "began claimed the touch";
    EXPECT_EQ(layer->ended, 1);
    // Only a few frames have passed since the scene was built, so the key is ignored, although the
    // touches just before were heard.
    back();
    EXPECT_EQ(layer->backKeys, 0);
    wait(1.0f);
    back();
    EXPECT_EQ(layer->backKeys, 1);
}

TEST_F(SceneEntries, LeaveOnceAndGoDeafAsTheyGo) {
    navigation::overrideScene(Destination::Board, &plainScene);
    // Waits until the back key is live, so that the disabled key listener below is the result of
    // leaving and not of the first second.
    wait(1.0f);
    EXPECT_TRUE(layer->entry.leave(Destination::Board));
    // The refused second call names another destination, so leaving once holds for the screen as a
    // whole and not for each target.
    EXPECT_FALSE(layer->entry.leave(Destination::Title));
    EXPECT_FALSE(layer->entry.touchListener()->enabled());
    EXPECT_FALSE(layer->entry.keyListener()->enabled());
}

TEST_F(SceneEntries, StayAwakeWhenTheirWayOutCannotBeMade) {
    navigation::overrideScene(Destination::Photo, &noScene);
    wait(1.0f);
    EXPECT_FALSE(layer->entry.leave(Destination::Photo));
    // The listeners may be switched off only when the change really starts. Otherwise a failed
    // exit would leave the player on a screen that answers nothing, so the back key is tried once
    // more here.
    EXPECT_TRUE(layer->entry.touchListener()->enabled());
    back();
    EXPECT_EQ(layer->backKeys, 1);
}

}  // namespace
}  // namespace velmora
