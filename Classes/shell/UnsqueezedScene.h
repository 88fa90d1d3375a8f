#pragma once
// While it lives, the running scene is drawn at full height: the banner squeeze is for the screen only, so photos and
// the painting layers' read-backs are taken unsqueezed.

namespace velmora {

class Scene;

class UnsqueezedScene {
public:
    UnsqueezedScene();
    ~UnsqueezedScene();
    UnsqueezedScene(const UnsqueezedScene&) = delete;
    UnsqueezedScene& operator=(const UnsqueezedScene&) = delete;

private:
    Scene* scene_ = nullptr;
    float scaleY_ = 1;
};

}  // namespace velmora
