/*
 * Turns a rig's shared setup data into placed, coloured quads, by way of one pose that callers may
 * change in between. Local bone values go in first, updateWorldTransforms() then chains them from
 * parent to child, and collectQuads() reads the results of that pass. After a change to a bone the
 * transforms must be worked out again before quads are collected, or the old placement is drawn.
 */
#include "engine/skeleton/SkeletonPose.h"

#include <cmath>

namespace velmora::skeleton {

namespace {
constexpr float kDegrees = 3.14159265358979323846f / 180.0f;
}

// `data` must not be null. data_ is declared before the two vectors, so it is already set when
// their sizes are read; `data` itself has been moved from by then.
SkeletonPose::SkeletonPose(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), bones_(data_->bones.size()), slots_(data_->slots.size()) {
    setToSetupPose();
    updateWorldTransforms();
}

void SkeletonPose::setToSetupPose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& setup = data_->bones[i];
        BonePose& bone = bones_[i];
        bone.x = setup.x, bone.y = setup.y, bone.rotation = setup.rotation;
        bone.scaleX = setup.scaleX, bone.scaleY = setup.scaleY;
    }
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].attachment = data_->slots[i].setupAttachment;
        slots_[i].color = data_->slots[i].color;
    }
}

void SkeletonPose::updateWorldTransforms() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        BonePose& bone = bones_[i];
        float cosR = std::cos(bone.rotation * kDegrees), sinR = std::sin(bone.rotation * kDegrees);
        // Scale acts before rotation: rotation 90 with scaleX 2 gives la 0 and lc 2, so the bone's
        // x axis points up at twice its length.
        float la = cosR * bone.scaleX, lb = -sinR * bone.scaleY;
        float lc = sinR * bone.scaleX, ld = cosR * bone.scaleY;
        int parentIndex = data_->bones[i].parent;
        if (parentIndex < 0) {
            bone.a = la, bone.b = lb, bone.c = lc, bone.d = ld;
            bone.worldX = bone.x, bone.worldY = bone.y;
            continue;
        }
        const BonePose& p = bones_[parentIndex];
        // With an unscaled parent at (10, 0) turned by 90 degrees, a child at local x 5 lands at
        // (10, 5). The parent's values must already be from this pass, so its index must be the
        // lower one.
        bone.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
        bone.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
        bone.a = p.a * la + p.b * lc;
        bone.b = p.a * lb + p.b * ld;
        bone.c = p.c * la + p.d * lc;
        bone.d = p.c * lb + p.d * ld;
    }
}

void SkeletonPose::collectQuads(std::vector<PosedQuad>& out) const {
    out.clear();
    const Atlas& atlas = *data_->atlas;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const SlotPose& slot = slots_[i];
        if (slot.attachment < 0) continue;
        const SlotData& slotData = data_->slots[i];
        const RegionAttachment& attachment = slotData.attachments[slot.attachment];
        // A slot at no alpha costs no draw.
        if (slot.color.a * attachment.color.a <= 0) continue;
        const BonePose& bone = bones_[slotData.bone];
        PosedQuad quad;
        quad.page = atlas.regions[attachment.region].page;
        for (int k = 0; k < 8; k += 2) {
            float px = attachment.corners[k], py = attachment.corners[k + 1];
            quad.xy[k] = bone.a * px + bone.b * py + bone.worldX;
            quad.xy[k + 1] = bone.c * px + bone.d * py + bone.worldY;
            quad.uv[k] = attachment.uvs[k];
            quad.uv[k + 1] = attachment.uvs[k + 1];
        }
        const Rgba& s = slot.color;
        const Rgba& a = attachment.color;
        quad.color = {s.r * a.r, s.g * a.g, s.b * a.b, s.a * a.a};
        out.push_back(quad);
    }
}

}  // namespace velmora::skeleton
