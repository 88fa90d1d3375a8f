/*
 * Holds the face layers' storage and one written flag per tool; numbers outside 1 to 6 read as
 * false and are ignored when set, so slot 0 stays false.
 */
#include "Classes/paint/FaceLayers.h"

namespace velmora {

FacePixels Lips_Buffer, Blush_Buffer, EyeLash_Buffer, EyeLiner_Buffer, EyeShadow_Buffer, EyeBrow_Buffer;
FacePixels Lips_Buffer_Orgnl, EyeLash_Buffer_Orgnl, EyeBrow_Buffer_Orgnl;

namespace {
bool written[kMakeupToolCount + 1] = {};
}

bool paintedFaceWritten(int tool) {
    return tool >= kLips && tool <= kEyeBrow && written[tool];
}

void setPaintedFaceWritten(int tool, bool on) {
    if (tool >= kLips && tool <= kEyeBrow) written[tool] = on;
}

}  // namespace velmora
