#pragma once
// The fixture of the menus' tests: the shell's fixture with start-up's layout values, a scene of the menus run as
// the first scene, and a finger that taps and drags in the design space.

#include <string>

#include "Classes/shell/Navigation.h"
#include "engine/Engine.h"
#include "engine/skeleton/SkeletonNode.h"
#include "shell/ShellTest.h"

namespace velmora::test {

class MenusTest : public ShellTest {
protected:
    MenusTest();
    ~MenusTest() override;

    // Runs the scene as the first one and returns its layer, once the scene's first frame has run.
    template <class L>
    L* run(Scene* (*createScene)()) {
        banner::installSceneChangeSteps(director());
        director().runWithScene(createScene());
        frames(1);
        return layerOf<L>();
    }
    // The layer of that class in the running scene, or null (while a fade runs, or another scene runs).
    template <class L>
    L* layerOf() const {
        Scene* running = Director::get()->runningScene();
        if (running == nullptr || running->isTransition() || running->childCount() == 0) return nullptr;
        return dynamic_cast<L*>(running->children()[0]);
    }

    // One finger in the design space (origin bottom left); each event is followed by a frame.
    void down(Vec2 at);
    void moveTo(Vec2 at);
    void up(Vec2 at);
    void tap(Vec2 at);
    void drag(Vec2 from, Vec2 to, int steps = 6);
    void backKey();

    // Where a node's centre is drawn, in the design space.
    static Vec2 drawnAt(const Node* node);
    // How many of the sounds started so far have that name.
    int played(const std::string& file) const;

    // A scene that stands in for `to`, made by the navigation in place of its row.
    void standInFor(Destination to);

public:
    // How many stand-ins have been made, and for which destination the last one was.
    static int standInsMade;
    static Destination lastStandIn;
};

}  // namespace velmora::test
