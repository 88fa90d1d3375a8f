#pragma once
// The six persistent face layers of the makeover and the first-drawn copies of the default lips, lashes and brows:
// fixed-size pixel arrays that live for the whole run, transparent at start. Pixels are RGBA as rendered (colour
// already multiplied by alpha), stored column by column: pixel (x, y), y counted upward from the bottom of the
// 768 x 1024 canvas, is element x * 1250 + y. Only the makeup painting layer writes them; the later levels read
// `Blush_Buffer` for x < 768, y < 1024.

#include <array>
#include <cstddef>

#include "engine/core/Types.h"

namespace velmora {

constexpr int kFaceColumns = 770;
constexpr int kFaceRows = 1250;
using FacePixels = std::array<Color4B, static_cast<size_t>(kFaceColumns) * kFaceRows>;

constexpr size_t faceIndex(int x, int y) {
    return static_cast<size_t>(x) * kFaceRows + static_cast<size_t>(y);
}

extern FacePixels Lips_Buffer, Blush_Buffer, EyeLash_Buffer, EyeLiner_Buffer, EyeShadow_Buffer, EyeBrow_Buffer;
extern FacePixels Lips_Buffer_Orgnl, EyeLash_Buffer_Orgnl, EyeBrow_Buffer_Orgnl;

// The makeup tools, numbered as the painting layer's `drawMode` arms them; also the order the face images are
// written in.
enum MakeupTool { kNoMakeupTool = 0, kLips = 1, kBlush, kEyeLash, kEyeLiner, kEyeShadow, kEyeBrow };
constexpr int kMakeupToolCount = 6;

// The painted-face images in the writable directory, by tool: each the full canvas with only that layer, PNG with
// alpha, premultiplied, top row first.
constexpr const char* kPaintedFaceFiles[kMakeupToolCount + 1] = {
    nullptr,
    "Makeup_Photo_Lips.png",
    "Makeup_Photo_Blush.png",
    "Makeup_Photo_EyeLash.png",
    "Makeup_Photo_EyeLiner.png",
    "Makeup_Photo_EyeShadow.png",
    "Makeup_Photo_EyeBrow.png",
};

// Whether the tool's image in the writable directory is this makeover's. False before the makeup level was first
// left in this run and after a write that failed: the file is then absent or an earlier makeover's, and the later
// levels show nothing of that layer rather than an old face.
bool paintedFaceWritten(int tool);
void setPaintedFaceWritten(int tool, bool written);

}  // namespace velmora
