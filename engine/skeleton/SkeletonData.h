#pragma once
// The read-only description of a rig: bones, slots, the region attachments of its one skin and its animations,
// read from skeleton JSON against an atlas. One SkeletonData serves any number of posed skeletons.
// docs/skeleton-format.md lists every field that is read; anything else is refused with an error.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Atlas.h"

namespace velmora::skeleton {

struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Rgba&) const = default;
};

struct BoneData {
    std::string name;
    int parent = -1;  // index of a bone listed earlier; -1 for the root
    float length = 0;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

// A picture fixed to a bone: its centre, turn and scale in the bone's space, and where it lies in the atlas.
struct RegionAttachment {
    std::string name;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    Rgba color;
    int region = 0;  // index into Atlas::regions
    // The packed part's corners in attachment space (lower-left, lower-right, upper-right, upper-left) and their
    // texture coordinates; worked out once at load.
    float corners[8] = {};
    float uvs[8] = {};
};

struct SlotData {
    std::string name;
    int bone = 0;
    int setupAttachment = -1;  // index into attachments, -1 for none
    Rgba color;
    std::vector<RegionAttachment> attachments;  // this slot's part of the default skin

    int findAttachment(std::string_view attachmentName) const;
};

// How a timeline moves from one key to the next.
struct Curve {
    enum Kind { kLinear, kStepped, kBezier };
    Kind kind = kLinear;
    float c1 = 0, c2 = 0, c3 = 1, c4 = 1;

    // The fraction of the way to the next key's value at `t`, the fraction of the time between the keys.
    float at(float t) const;
};

struct Key {
    float time = 0;
    float value[4] = {};  // angle; x, y; or r, g, b, a
    Curve curve;
};

struct Timeline {
    enum Kind { kRotate, kTranslate, kScale, kAttachment, kColor };
    Kind kind = kRotate;
    int target = 0;                // bone index, or slot index for attachment and colour
    std::vector<Key> keys;         // rising time
    std::vector<int> attachments;  // attachment keys: the slot's attachment index per key, -1 hides the slot
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
};

struct SkeletonData {
    std::string fileName;
    std::shared_ptr<const Atlas> atlas;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;        // in draw order, back to front
    std::vector<Animation> animations;  // in the file's order

    const Animation* findAnimation(std::string_view animationName) const;
    int findBone(std::string_view boneName) const;
    int findSlot(std::string_view slotName) const;
};

// Reads skeleton JSON text (the file `fileName`) against `atlas`, with every length multiplied by `scale`.
// On failure returns null and sets `error` to a line naming the file and the fault or unsupported feature.
std::shared_ptr<const SkeletonData> parseSkeletonData(std::string_view text, const std::string& fileName,
                                                      std::shared_ptr<const Atlas> atlas, float scale,
                                                      std::string& error);

}  // namespace velmora::skeleton
