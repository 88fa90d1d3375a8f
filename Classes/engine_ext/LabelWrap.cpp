/*
 * Scales the font by the ratio of available to laid-out width, in one step without measuring
 * again.
 */
#include "Classes/engine_ext/LabelWrap.h"

#include "engine/render/Label.h"

namespace velmora {

void wrapText(Label* label, Size size) {
    if (label == nullptr) return;
    float fontSize = label->systemFontSize();
    float textWidth = label->contentSize().width;
    if (textWidth <= 0) return;  // nothing laid out, nothing to fit
    // Width 200 for a 300-wide text at size 40 gives 26.67, cut to 26.
    auto fitting = static_cast<int>(size.width / textWidth * fontSize);
    if (static_cast<float>(fitting) < fontSize) label->setSystemFontSize(static_cast<float>(fitting));
}

}  // namespace velmora
