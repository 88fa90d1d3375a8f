#pragma once
// The creation every layer and scene class shares: construct, run its `init`, hand it to the autorelease pool; null
// (and nothing left behind) when `init` fails. And a scene's `createScene`: a new scene holding one new layer.

#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"

namespace velmora {

template <class T>
T* createInitialised() {
    auto* made = new T();
    if (!made->init()) {
        made->release();
        return nullptr;
    }
    return autoreleased(made);
}

// The scene is empty when the layer cannot be made.
template <class T>
Scene* sceneHolding() {
    Scene* scene = Scene::create();
    if (T* layer = T::create()) scene->addChild(layer);
    return scene;
}

}  // namespace velmora
