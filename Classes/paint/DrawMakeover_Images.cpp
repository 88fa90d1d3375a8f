// The painted-face images: each face layer drawn alone into a canvas-sized picture and written for the later
// levels, which rebuild the made-up girl from them.

#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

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

    // The captures need the GL thread, one after the other.
    Image faces[kMakeupToolCount + 1];
    if (RenderTarget* target = RenderTarget::create(W, H)) {
        UnsqueezedScene unsqueezed;
        for (int tool = kLips; tool <= kEyeBrow; ++tool)
            if (tools_[tool].sprite != nullptr)
                faces[tool] = renderAndRead(tools_[tool].sprite, target, Squeeze::AsItIs);
    }

    // The six encodings are the bulk of the work and share nothing, so they run side by side.
    Bytes encoded[kMakeupToolCount + 1];
    std::vector<std::thread> encoders;
    for (int tool = kLips; tool <= kEyeBrow; ++tool) {
        auto encode = [&faces, &encoded, tool] { encoded[tool] = faces[tool].encodePng(true); };
        try {
            encoders.emplace_back(encode);
        } catch (const std::system_error&) {
            encode();  // no thread to spare: encode here
        }
    }
    for (std::thread& encoder : encoders) encoder.join();

    for (int tool = kLips; tool <= kEyeBrow; ++tool) {
        const char* file = kPaintedFaceFiles[tool];
        const bool written = !encoded[tool].empty() && files().write(file, encoded[tool]);
        setPaintedFaceWritten(tool, written);
        if (!written) {
            logError("cannot write the painted face %s; the later levels go without it", file);
            discardStale(file);
        }
    }
    logDebug("%s", (files().writableDir() + kPaintedFaceFiles[kEyeBrow]).c_str());
}

}  // namespace velmora
