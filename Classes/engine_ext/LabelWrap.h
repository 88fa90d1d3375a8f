#pragma once
// The game's addition to the engine's label: shrink the font until the text fits a width. It never grows.

#include "engine/core/Types.h"

namespace velmora {

class Label;

// Sets the system-font size to floor(width / text width x size) when that is smaller; the height is not used.
void wrapText(Label* label, Size size);

}  // namespace velmora
