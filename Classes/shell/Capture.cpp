#include "Classes/shell/Capture.h"

#include "Classes/shell/UnsqueezedScene.h"
#include "Classes/shell/demoClass.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace velmora {
namespace {

Image drawAlone(std::initializer_list<Node*> nodes) {
    Size window = winSize();
    RenderTarget* target = RenderTarget::create(static_cast<int>(window.width), static_cast<int>(window.height));
    if (target == nullptr) return {};
    UnsqueezedScene unsqueezed;
    target->beginWithClear({0, 0, 0, 0});
    for (Node* node : nodes) {
        if (node != nullptr) target->drawNode(node);
    }
    target->end();
    return target->readImage();
}

}  // namespace

bool capturePhoto(std::initializer_list<Node*> nodes) {
    if (Director::get() == nullptr) {
        logError("cannot take the photo %s without a running game", kPhotoFile);
        return false;
    }
    Image photo = drawAlone(nodes);
    if (photo.empty()) {
        logError("cannot draw the photo %s", kPhotoFile);
        return false;
    }
    if (!photo.savePng(kPhotoFile, false)) {
        logError("cannot write the photo %s; the last one is kept and not handed on", kPhotoFile);
        return false;
    }
    // A scene that shows the photo loads it by name: the cache must not answer with the last one. The studio shows it
    // at once by its full path, so the cache is handed what the file now holds (stored without alpha) rather than
    // reading it back.
    textures().remove(kPhotoFile);
    std::vector<uint8_t>& pixels = photo.pixels();
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    textures().put(files().writableDir() + kPhotoFile, std::move(photo));
    return true;
}

}  // namespace velmora
