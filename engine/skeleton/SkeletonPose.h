#pragma once
// One rig's current pose: each bone's local values and world transform, each slot's picture and colour.
// Many poses share one SkeletonData. World space here is the rig's own: the node that draws it places it.

#include <memory>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace velmora::skeleton {

struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // local, as keyed
    // World transform: a point (px, py) in the bone's space lies at (a px + b py + worldX, c px + d py + worldY).
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
};

struct SlotPose {
    int attachment = -1;  // index into the slot's attachments, -1 shows nothing
    Rgba color;
};

// A textured quad ready to draw: corners lower-left, lower-right, upper-right, upper-left of the attachment.
struct PosedQuad {
    int page = 0;
    float xy[8];
    float uv[8];
    Rgba color;  // slot colour times attachment colour, not premultiplied
};

class SkeletonPose {
public:
    explicit SkeletonPose(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

    void setToSetupPose();
    // Works out every bone's world transform from the local values; parents come before children.
    void updateWorldTransforms();
    // The quads of the visible slots in draw order, from the world transforms as last updated.
    void collectQuads(std::vector<PosedQuad>& out) const;

    std::vector<BonePose>& bones() { return bones_; }
    const std::vector<BonePose>& bones() const { return bones_; }
    std::vector<SlotPose>& slots() { return slots_; }
    const std::vector<SlotPose>& slots() const { return slots_; }

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<BonePose> bones_;
    std::vector<SlotPose> slots_;
};

}  // namespace velmora::skeleton
