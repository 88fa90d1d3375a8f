// Running, replacing and transitions: when scenes start, what input gets through, what the game's hook sees.

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace velmora {
namespace {

class Fade : public TransitionScene {
public:
    static Fade* create(float d, Scene* in) {
        auto* f = new Fade();
        f->initWithDuration(d, in);
        return autoreleased(f);
    }
    void onEnter() override {
        TransitionScene::onEnter();
        Node* mask = Node::create();
        addChild(mask, 2, 77);
        mask->run(sequence(delay(duration() / 2), call([this] { swap(); }), delay(duration() / 2),
                           call([this] { finish(); })));
    }
    void onExit() override {
        TransitionScene::onExit();
        removeChildByTag(77, false);
    }
};

class Scenes : public test::EngineTest {};

TEST_F(Scenes, AnIncomingScenesTimersStartWithTheFadeThatBringsItIn) {
    Ptr<Scene> first = runScene();
    Ptr<Scene> next = Scene::create();  // held: it waits across frames before it is used
    Node* n = Node::create();
    next->addChild(n);
    int fired = 0;
    n->scheduleOnce(
        "step", [&](float) { ++fired; }, 0.3f);
    frames(30);  // next is not running yet: its timer waits
    EXPECT_EQ(fired, 0);
    director().replaceScene(Fade::create(1.0f, next));
    wait(0.35f);
    EXPECT_EQ(fired, 1);  // 0.3 s into the fade, not after it
    EXPECT_TRUE(first->isRunning());
    wait(0.7f);
    EXPECT_EQ(director().runningScene(), next);
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(next->childByTag(77), nullptr);
}

TEST_F(Scenes, TouchesDuringATransitionReachNeitherSceneAndItsEndKeepsTheGamesSwitch) {
    Scene* first = runScene();
    int touches = 0;
    auto* l = TouchListener::create();
    l->onBegan = [&](Touch*, Event*) {
        ++touches;
        return true;
    };
    director().dispatcher().add(l, first);
    Scene* next = Scene::create();
    auto* l2 = TouchListener::create();
    l2->onBegan = [&](Touch*, Event*) {
        ++touches;
        return true;
    };
    director().dispatcher().add(l2, next);

    director().dispatcher().setEnabled(false);  // the game's own switch, off across the change
    director().replaceScene(Fade::create(1.0f, next));
    frames(2);
    director().dispatcher().setEnabled(true);
    director().touchBegan(0, 100, 100);
    director().touchEnded(0, 100, 100);
    EXPECT_EQ(touches, 0);
    director().dispatcher().setEnabled(false);
    wait(1.1f);
    EXPECT_FALSE(director().dispatcher().open());  // the end of the fade does not undo the switch
    director().dispatcher().setEnabled(true);
    director().touchBegan(0, 100, 100);
    director().touchEnded(0, 100, 100);
    EXPECT_EQ(touches, 1);
}

TEST_F(Scenes, TheSceneHookSeesEveryReplacementOnceAfterTheEnginesWork) {
    Scene* first = Scene::create();
    std::vector<std::string> seen;
    director().setSceneHook([&](SceneChange kind, Scene* running, Scene* incoming, bool alreadyNext) {
        EXPECT_EQ(director().nextScene(), incoming);
        seen.push_back(std::string(kind == SceneChange::Push ? "push" : "replace") + (running ? " over" : " first") +
                       (alreadyNext ? " again" : "") + (incoming->isTransition() ? " transition" : ""));
    });
    director().runWithScene(first);
    frames(1);
    Scene* next = Scene::create();
    director().replaceScene(Fade::create(0.5f, next));
    wait(0.6f);
    EXPECT_EQ(seen, (std::vector<std::string>{"push first", "replace over transition", "replace over"}));
    EXPECT_EQ(director().runningScene(), next);
}

TEST_F(Scenes, ReplacingTwiceInAFrameRunsTheLastAndCleansUpTheOld) {
    Scene* first = runScene();
    Ptr<Node> n = Node::create();  // held, to look at it after its scene is gone
    first->addChild(n);
    n->run(repeatForever(rotateBy(1, 90)));
    Ptr<Scene> a = Scene::create();
    Scene* b = Scene::create();
    director().replaceScene(a);
    director().replaceScene(b);
    frames(1);
    EXPECT_EQ(director().runningScene(), b);
    EXPECT_EQ(n->runningActionCount(), 0u);
    EXPECT_FALSE(a->isRunning());
}

TEST_F(Scenes, ASqueezedTransitionSqueezesBothScenesItShows) {
    Scene* first = runScene();
    std::string red = solidPng("red.png", 768, 1024, {255, 0, 0, 255});
    Sprite* wall = Sprite::create(red);
    wall->setPosition(384, 512);
    first->addChild(wall);
    Ptr<Scene> next = Scene::create();
    Fade* fade = Fade::create(1.0f, next);
    fade->setScaleY(0.5f);  // anchored at its top centre, as the banner squeeze leaves it
    director().replaceScene(fade);
    frames(2);
    EXPECT_EQ(screenPixel(384, 1000).r, 255);  // the top half still shows the outgoing scene
    EXPECT_EQ(screenPixel(384, 100).r, 0);     // the bottom is left to the banner
}

}  // namespace
}  // namespace velmora
