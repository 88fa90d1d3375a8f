/*
 * Draws one node into a cleared target and reads it back; the scene guard, when asked for, lasts
 * until the read-back is done.
 */
#include "Classes/paint/RenderAndRead.h"

#include <optional>

#include "engine/render/RenderTarget.h"

namespace velmora {

Image renderAndRead(Node* node, RenderTarget* target, Squeeze squeeze) {
    if (target == nullptr) return {};
    std::optional<UnsqueezedScene> unsqueezed;
    if (squeeze == Squeeze::Unsqueeze) unsqueezed.emplace();
    target->beginWithClear({0, 0, 0, 0});
    target->drawNode(node);
    target->end();
    return target->readImage();
}

}  // namespace velmora
