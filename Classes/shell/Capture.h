#pragma once
// The photo that the share sheet and the gallery are handed: what the given nodes show, drawn alone in this order
// into a window-sized picture with the running scene unsqueezed, written as "Image_Save.png" (RGB, no alpha) in
// the writable directory. The write replaces the file whole or not at all.

#include <initializer_list>

namespace velmora {

class Node;

// True when the new picture is in the file. False, after an error line, when it could not be drawn or written:
// the file then still holds an older photo, which the caller must not share, save or show as the new one.
bool capturePhoto(std::initializer_list<Node*> nodes);

}  // namespace velmora
