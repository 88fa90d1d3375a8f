#pragma once

#include "engine/render/Image.h"

// The window's icon: her face in the gold ring of the splash picture, drawn round again (the picture is baked
// squeezed to four fifths of its height) on a square with clear corners.
namespace velmora::hostkit {

inline constexpr int kIconSide = 128;

// The icon from the splash picture, straight alpha; empty when the picture is.
Image windowIcon(const Image& splash, int side = kIconSide);

}  // namespace velmora::hostkit
