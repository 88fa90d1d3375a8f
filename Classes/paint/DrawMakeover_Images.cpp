// The painted-face images: each face layer drawn alone into a canvas-sized picture and written for the later
// levels, which rebuild the made-up girl from them.

#include <filesystem>
#include <system_error>

#include "Classes/paint/DrawMakeover.h"
#include "Classes/paint/RenderAndRead.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace velmora {

namespace {

// An image that could not be replaced must not pass for this makeover's: take the old one away as well.
void discardStale(const char* file) {
    std::error_code ignored;
    std::filesystem::remove(files().writableDir() + file, ignored);
}

}  // namespace

void DrawMakeover::Take_ScreenShot(const std::string&) {
    Director* director = Director::get();
    if (director == nullptr) return;
    director->textures().clear();
    const int W = static_cast<int>(canvasSize_.width), H = static_cast<int>(canvasSize_.height);
    RenderTarget* target = RenderTarget::create(W, H);
    UnsqueezedScene unsqueezed;
    const char* last = nullptr;
    for (int tool = kLips; tool <= kEyeBrow; ++tool) {
        const char* file = kPaintedFaceFiles[tool];
        setPaintedFaceWritten(tool, false);
        last = file;
        Image face;
        if (target != nullptr && tools_[tool].sprite != nullptr) face = renderAndRead(tools_[tool].sprite, target, Squeeze::AsItIs);
        if (face.empty() || !face.savePng(file, true)) {
            logError("cannot write the painted face %s; the later levels go without it", file);
            discardStale(file);
            continue;
        }
        setPaintedFaceWritten(tool, true);
    }
    if (last != nullptr) logDebug("%s", (files().writableDir() + last).c_str());
}

}  // namespace velmora
