/*
 * Sets the running scene's vertical scale to 1 and puts the saved value back on destruction. The
 * scene is held by plain pointer and must outlive this object.
 */
#include "Classes/shell/UnsqueezedScene.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace velmora {

UnsqueezedScene::UnsqueezedScene() {
    Director* director = Director::get();
    scene_ = director ? director->runningScene() : nullptr;
    if (scene_ == nullptr) return;
    scaleY_ = scene_->scaleY();
    scene_->setScaleY(1);
}

UnsqueezedScene::~UnsqueezedScene() {
    if (scene_ != nullptr) scene_->setScaleY(scaleY_);
}

}  // namespace velmora
