/*
 * Reports calls through the subclass's called and leaves the language answer, storing and sharing
 * to its hooks.
 */
#include "proj.desktop/NamedCallHost.h"

#include "engine/scene/Director.h"

namespace velmora::hostkit {

std::string NamedCallHost::languageCode() {
    std::string code = language();
    // The language is asked first so that the report can carry the answer.
    called("getCurrentLanguage", code);
    return code;
}

void NamedCallHost::saveToGallery(const std::string& file) {
    called("SaveImageToGallery", file);
    storeInGallery(file);
}

void NamedCallHost::share(const std::string& file) {
    called("SaveImageAndroidJNI", file);
    sharePicture(file);
}

void NamedCallHost::setMultiTouch(bool on) {
    called(on ? "multitouchon" : "multitouchoff");
    // Until a director exists the switch is only reported, not applied.
    if (Director* director = Director::get()) director->setMultiTouch(on);
}

void NamedCallHost::showMessageBox(const std::string& title, const std::string& message) {
    called("showDialog", title + " | " + message);
}

}  // namespace velmora::hostkit
