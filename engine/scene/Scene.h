#pragma once
// Layers and scenes: window-sized nodes whose position moves them as a whole and which scale and turn about their
// anchor. A layer's anchor starts at its centre, a scene's at its top centre (so a squeezed scene frees the bottom).

#include "engine/scene/Node.h"

namespace velmora {

class Layer : public Node {
public:
    static Layer* create();  // autoreleased
    Layer();
};

class Scene : public Node {
public:
    static Scene* create();  // autoreleased
    Scene();
    // Scenes draw themselves; a transition draws the scenes it holds.
    virtual bool isTransition() const { return false; }
};

// A scene that takes the screen from the running scene to an incoming one over a duration. While it runs, input is
// held (neither scene gets touches or keys). It enters the incoming scene at its start, so that scene's timers and
// actions start with it; `swap` hides the outgoing scene and shows the incoming one; `finish` makes the incoming
// scene the running one. A derived transition draws its own children over both scenes.
class TransitionScene : public Scene {
public:
    bool initWithDuration(float seconds, Scene* incoming);

    Scene* inScene() const { return in_; }
    Scene* outScene() const { return out_; }
    float duration() const { return duration_; }
    bool isTransition() const override { return true; }

    void onEnter() override;  // holds input, enters the incoming scene
    void onExit() override;   // releases the hold
    void cleanup() override;
    void visit(Renderer& renderer, const Affine& parent) override;

    void swap();    // the outgoing scene hidden, the incoming one shown
    void finish();  // hands the screen to the incoming scene

private:
    Ptr<Scene> in_, out_;
    float duration_ = 0;
    bool holding_ = false;
    friend class Director;
};

}  // namespace velmora
