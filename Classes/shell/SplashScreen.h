#pragma once
// The first scene of every run: "Splash.png" for one second, then the title without a transition. It hears no
// touch and no key.

#include "engine/scene/Scene.h"

namespace velmora {

class Sprite;

class SplashScreen : public Layer {
public:
    static constexpr float kShowSeconds = 1.0f;

    static Scene* createScene();
    static SplashScreen* create();  // autoreleased; null when it cannot be built
    bool init() override;
    void RunMyScene(float elapsed);

private:
    Sprite* splash_ = nullptr;
};

}  // namespace velmora
