#include "Classes/paint/RenderAndRead.h"

#include <optional>

#include "engine/render/RenderTarget.h"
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

Image renderAndRead(Node* node, RenderTarget* target, Squeeze squeeze) {
    if (target == nullptr) return {};
    std::optional<UnsqueezedScene> unsqueezed;
    if (squeeze == Squeeze::Unsqueeze) unsqueezed.emplace();
    target->beginWithClear({0, 0, 0, 0});
    target->drawNode(node);
    target->end();
    return target->readImage();
}

}  // namespace velmora
