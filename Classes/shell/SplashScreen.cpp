/*
 * Shows one centred picture, then moves on by a single timer set in init; no input is involved.
 */
#include "Classes/shell/SplashScreen.h"

#include "Classes/shell/Create.h"
#include "Classes/shell/Kit.h"
#include "Classes/shell/Navigation.h"
#include "Classes/shell/demoClass.h"
#include "engine/scene/Director.h"

namespace velmora {

Scene* SplashScreen::createScene() {
    return sceneHolding<SplashScreen>();
}

SplashScreen* SplashScreen::create() {
    return createInitialised<SplashScreen>();
}

bool SplashScreen::init() {
    if (!Layer::init()) return false;
    demoClass::QoviPromotion_HideMoreButton();
    Size window = winSize();
    // Being a child of this layer, the picture also takes the layout scale, separately on each
    // axis.
    splash_ = createSprite(this, "Splash.png", window.width / 2, window.height / 2);
    scheduleOnce(&SplashScreen::RunMyScene, kShowSeconds);
    return true;
}

void SplashScreen::RunMyScene(float) {
    navigation::leaveTo(Destination::Title, Change::Direct);
}

}  // namespace velmora
