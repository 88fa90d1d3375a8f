/*
 * Builds window-sized layers and scenes, and runs the hand-over between two scenes. A transition
 * picks up the running scene when initialised, holds input and enters the incoming scene on entry,
 * and draws both until finish asks the director for the change. Its exit then retires the outgoing
 * scene.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace velmora {

namespace {
Size windowSize() {
    Director* d = Director::get();
    return d ? d->winSize() : Size{768, 1024};
}
}  // namespace

Layer* Layer::create() {
    auto* l = new Layer();
    l->init();
    return autoreleased(l);
}

Layer::Layer() {
    setIgnoreAnchorForPosition(true);
    setAnchor({0.5f, 0.5f});
    setContentSize(windowSize());
}

Scene* Scene::create() {
    auto* s = new Scene();
    s->init();
    return autoreleased(s);
}

Scene::Scene() {
    setIgnoreAnchorForPosition(true);
    // At scaleY 0.5 and height 1024, ty is 1024 - 512 = 512, so the scene keeps the upper half.
    setAnchor({0.5f, 1.0f});
    setContentSize(windowSize());
}

bool TransitionScene::initWithDuration(float seconds, Scene* incoming) {
    if (!check(incoming != nullptr, "a transition needs an incoming scene")) return false;
    Director* d = Director::get();
    duration_ = seconds;
    in_ = incoming;
    out_ = d ? d->runningScene() : nullptr;
    // Otherwise the same scene would be drawn twice, then exited and cleaned up in onExit.
    if (out_ == in_) out_ = nullptr;
    return true;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (Director* d = Director::get()) {
        d->dispatcher().hold();
        holding_ = true;
    }
    // The incoming scene starts running now: its timers and actions begin with the transition.
    if (in_ && !in_->isRunning()) in_->onEnter();
}

void TransitionScene::onExit() {
    Scene::onExit();
    if (holding_) {
        if (Director* d = Director::get()) d->dispatcher().release();
        // The flag pairs each hold with one release.
        holding_ = false;
    }
    if (out_) {
        if (out_->isRunning()) out_->onExit();
        out_->cleanup();
        out_.reset();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
}

void TransitionScene::visit(Renderer& renderer, const Affine& parent) {
    // Both scenes are drawn inside the transition, so a squeeze of the transition squeezes what it shows.
    if (!visible() || scaleX() == 0 || scaleY() == 0) return;
    const Affine world = nodeToParent().then(parent);
    if (out_) out_->visit(renderer, world);
    if (in_) in_->visit(renderer, world);
    // Gets parent, not world, because the base applies this node's own map itself.
    Scene::visit(renderer, parent);
}

void TransitionScene::swap() {
    if (out_) out_->setVisible(false);
    if (in_) in_->setVisible(true);
}

void TransitionScene::finish() {
    swap();
    if (Director* d = Director::get()) d->replaceScene(in_);
}

}  // namespace velmora
