/*
 * Passes static calls from the scenes on to the host, the application, the director or the banner
 * code, keeping no state itself.
 */
#include "Classes/shell/demoClass.h"

#include "Classes/engine_ext/BannerSqueeze.h"
#include "Classes/shell/GameApplication.h"
#include "Classes/shell/Host.h"
#include "engine/scene/Director.h"

namespace velmora {

void demoClass::getInstance() {
    host().raiseActivity();
}

void demoClass::QoviPromotion_ShowMoreButton() {
    host().showPromotion(true);
}

void demoClass::QoviPromotion_HideMoreButton() {
    host().showPromotion(false);
}

void demoClass::QoviPromotion_ShowHomeScreenPopup(bool on) {
    host().showHomeScreenPopup(on);
}

void demoClass::My_LanguageCodeIs(int id) {
    host().tellLanguageId(id);
}

void demoClass::setMultiTouchOn(bool on) {
    // The director may be absent; the host is told in either case.
    if (Director* director = Director::get()) director->setMultiTouch(on);
    host().setMultiTouch(on);
}

void demoClass::ShowFullScreenAd() {
    // Without an application object the request is dropped silently.
    if (auto* app = GameApplication::get()) app->ShowFullScreenAd();
}

void demoClass::saveToGallry(const std::string& file) {
    host().saveToGallery(file);
}

void demoClass::Open_Share_Sheet() {
    // Shares the fixed kPhotoFile, whatever name was last given to saveToGallry.
    host().share(kPhotoFile);
}

void demoClass::ScaleMyView_Global() {
    banner::squeezeRunningScene();
}

}  // namespace velmora
