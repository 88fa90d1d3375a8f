/*
 * Reads a rig from JSON against an already parsed atlas and looks up its parts by name.
 * parseSkeletonData() screens the text for depth, parses it and hands the tree to SkeletonParser,
 * which reads bones, slots, skins and animations in that order because the later parts refer to
 * earlier ones. Names become indices, and attachment corners and texture coordinates are worked
 * out while loading, so timelines address bones and slots directly. Fields and options the reader
 * does not handle are refused with an error that names them. Curve::at() serves playback, giving
 * the share of the way between two keys.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>

namespace velmora::skeleton {

namespace {

// Ordered, so that animations keep the order the file gives them.
using Json = nlohmann::ordered_json;

constexpr float kDegrees = 3.14159265358979323846f / 180.0f;

// Takes RRGGBB or RRGGBBAA; without the last pair alpha stays 1. "80" is 8 * 16 + 0 = 128 and
// gives 128 / 255, about 0.5. `out` is written only when the whole text is good, so a refused
// colour leaves the caller's value alone.
bool readHexColor(const std::string& text, Rgba& out) {
    if (text.size() != 8 && text.size() != 6) return false;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < text.size(); i += 2) {
        int value = 0;
        for (size_t j = i; j < i + 2; ++j) {
            char c = text[j];
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0) return false;
            value = value * 16 + digit;
        }
        channels[i / 2] = value / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// A value as an error line shows it; containers only by kind, so that a hostile file cannot make the line huge.
std::string describe(const Json& value) {
    if (value.is_array()) return "(an array)";
    if (value.is_object()) return "(an object)";
    std::string text = value.dump();
    return text.size() > 60 ? text.substr(0, 60) + "...\"" : text;
}

// Reads one file and is then done with: `setupAttachmentNames` fills up as it goes and is not
// emptied. The reading methods return false with `error` set, and callers pass the false straight
// up, so the first error is the one reported.
class SkeletonParser {
public:
    SkeletonParser(const std::string& fileName, const Atlas& atlas, float scale, std::string& error)
        : fileName(fileName), atlas(atlas), scale(scale), error(error) {}

    bool parse(const Json& root, SkeletonData& data) {
        if (!root.is_object()) return fail("the file", "is not a JSON object");
        if (!onlyKeys(root, "the file", {"skeleton", "bones", "slots", "skins", "animations"})) return false;
        // The header is checked for its type only; nothing in it is read. contains() comes first
        // because a const object may not be indexed with a missing key.
        if (root.contains("skeleton") && !root["skeleton"].is_object()) return fail("\"skeleton\"", "is not an object");
        // && stops at the first failure and fixes the order: slots look up bones, skins look up
        // slots, and animations look up bones, slots and attachments.
        return readBones(root, data) && readSlots(root, data) && readSkins(root, data) && readAnimations(root, data);
    }

private:
    bool fail(const std::string& where, const std::string& what) {
        error = fileName + ": " + where + " " + what;
        return false;
    }
    bool unsupported(const std::string& where, const std::string& feature) {
        error = fileName + ": unsupported skeleton feature " + feature + " in " + where;
        return false;
    }

    // Refuses any field that the runtime does not read, naming it.
    bool onlyKeys(const Json& object, const std::string& where, std::initializer_list<const char*> allowed) {
        // A field that is listed by the caller but not read would be dropped silently, so extend a
        // list only together with the code that reads the new field.
        for (const auto& item : object.items()) {
            bool known = std::any_of(allowed.begin(), allowed.end(), [&](const char* k) { return item.key() == k; });
            if (!known) return unsupported(where, "\"" + item.key() + "\"");
        }
        return true;
    }

    // A missing key gives `fallback`, while a value of another type, null included, is an error.
    bool number(const Json& object, const char* key, float fallback, float& out, const std::string& where) {
        auto it = object.find(key);
        if (it == object.end()) {
            out = fallback;
            return true;
        }
        if (!it->is_number()) return fail(where, std::string("has a \"") + key + "\" that is not a number");
        out = it->get<float>();
        // A JSON number may be too large for a float: 1e300 becomes infinity here and is refused,
        // so later arithmetic starts from finite values.
        if (!std::isfinite(out)) return fail(where, std::string("has a \"") + key + "\" out of range");
        return true;
    }

    bool text(const Json& object, const char* key, std::string& out, const std::string& where) {
        auto it = object.find(key);
        if (it == object.end() || !it->is_string()) return fail(where, std::string("lacks the text \"") + key + "\"");
        out = it->get<std::string>();
        return true;
    }

    bool color(const Json& object, const char* key, Rgba& out, const std::string& where) {
        auto it = object.find(key);
        // `out` keeps the value it came with, which thus serves as the default.
        if (it == object.end()) return true;
        if (!it->is_string() || !readHexColor(it->get<std::string>(), out))
            return fail(where, std::string("has a \"") + key + "\" that is not RRGGBBAA");
        return true;
    }

    // Null has two meanings, told apart by `ok`: true for a missing key, false for a value of the
    // wrong type, with the error already set. Callers therefore test `ok` before the pointer.
    const Json* array(const Json& object, const char* key, const std::string& where, bool& ok) {
        ok = true;
        auto it = object.find(key);
        if (it == object.end()) return nullptr;
        if (!it->is_array()) ok = fail(where, std::string("has a \"") + key + "\" that is not an array");
        return ok ? &*it : nullptr;
    }

    const Json* object(const Json& parent, const char* key, const std::string& where, bool& ok) {
        ok = true;
        auto it = parent.find(key);
        if (it == parent.end()) return nullptr;
        if (!it->is_object()) ok = fail(where, std::string("has a \"") + key + "\" that is not an object");
        return ok ? &*it : nullptr;
    }

    bool readBones(const Json& root, SkeletonData& data) {
        bool ok;
        const Json* bones = array(root, "bones", "the file", ok);
        if (!ok) return false;
        if (!bones || bones->empty()) return fail("the file", "has no bones");
        for (const Json& entry : *bones) {
            const std::string where = "bone " + std::to_string(data.bones.size());
            if (!entry.is_object()) return fail(where, "is not an object");
            if (!onlyKeys(entry, where,
                          {"name", "parent", "length", "x", "y", "rotation", "scaleX", "scaleY", "shearX", "shearY",
                           "transform", "color"}))
                return false;
            BoneData bone;
            if (!text(entry, "name", bone.name, where)) return false;
            const std::string at = "bone \"" + bone.name + "\"";
            // Names must be unique because parents, slots and timelines find a bone by name and
            // would get the first.
            if (data.findBone(bone.name) >= 0) return fail(at, "is named twice");
            if (entry.contains("parent")) {
                std::string parent;
                if (!text(entry, "parent", parent, at)) return false;
                // The bone itself is not in the list yet, so its parent's index is lower than its
                // own. That rules out cycles and lets a single pass from the front meet parents
                // before their children.
                bone.parent = data.findBone(parent);
                if (bone.parent < 0) return fail(at, "names a parent \"" + parent + "\" not listed before it");
            } else if (!data.bones.empty()) {
                return fail(at, "has no parent, but only the first bone is the root");
            }
            float shearX, shearY;
            if (!number(entry, "length", 0, bone.length, at) || !number(entry, "x", 0, bone.x, at) ||
                !number(entry, "y", 0, bone.y, at) || !number(entry, "rotation", 0, bone.rotation, at) ||
                !number(entry, "scaleX", 1, bone.scaleX, at) || !number(entry, "scaleY", 1, bone.scaleY, at) ||
                !number(entry, "shearX", 0, shearX, at) || !number(entry, "shearY", 0, shearY, at))
                return false;
            if (shearX != 0 || shearY != 0) return unsupported(at, "shear");
            if (entry.contains("transform") && entry["transform"] != "normal")
                return unsupported(at, "transform mode " + describe(entry["transform"]));
            if (entry.contains("color") && !entry["color"].is_string()) return fail(at, "has a bad \"color\"");
            // `scale` changes distances alone; angles and scale factors have no unit of length and
            // stay as they are.
            bone.length *= scale;
            bone.x *= scale;
            bone.y *= scale;
            data.bones.push_back(std::move(bone));
        }
        return true;
    }

    bool readSlots(const Json& root, SkeletonData& data) {
        bool ok;
        const Json* slots = array(root, "slots", "the file", ok);
        if (!ok) return false;
        if (!slots) return true;
        for (const Json& entry : *slots) {
            const std::string where = "slot " + std::to_string(data.slots.size());
            if (!entry.is_object()) return fail(where, "is not an object");
            if (!onlyKeys(entry, where, {"name", "bone", "attachment", "color", "dark", "blend"})) return false;
            SlotData slot;
            std::string bone;
            if (!text(entry, "name", slot.name, where)) return false;
            const std::string at = "slot \"" + slot.name + "\"";
            if (data.findSlot(slot.name) >= 0) return fail(at, "is named twice");
            if (!text(entry, "bone", bone, at)) return false;
            slot.bone = data.findBone(bone);
            if (slot.bone < 0) return fail(at, "names a bone \"" + bone + "\" that does not exist");
            if (!color(entry, "color", slot.color, at)) return false;
            if (entry.contains("dark")) return unsupported(at, "two-colour tint (\"dark\")");
            if (entry.contains("blend") && entry["blend"] != "normal")
                return unsupported(at, "blend mode " + describe(entry["blend"]));
            if (entry.contains("attachment") && !entry["attachment"].is_null() && !entry["attachment"].is_string())
                return fail(at, "has an \"attachment\" that is not a name");
            data.slots.push_back(std::move(slot));
            // Kept by name, one per slot in the same order, as the attachments are not read yet. A
            // missing or null attachment becomes an empty string, which readSkins() takes as
            // showing nothing.
            setupAttachmentNames.push_back(
                entry.value("attachment", Json()).is_string() ? entry["attachment"].get<std::string>() : std::string());
        }
        return true;
    }

    // Only skins named "default" are taken, and a file without skins passes as long as no slot
    // asks for an attachment.
    bool readSkins(const Json& root, SkeletonData& data) {
        if (root.contains("skins")) {
            const Json& skins = root["skins"];
            if (!skins.is_array()) return fail("\"skins\"", "is not an array of skins");
            for (const Json& skin : skins) {
                if (!skin.is_object()) return fail("a skin", "is not an object");
                std::string name;
                if (!text(skin, "name", name, "a skin")) return false;
                const std::string at = "skin \"" + name + "\"";
                if (name != "default") return unsupported(at, "skins other than \"default\"");
                if (!onlyKeys(skin, at, {"name", "attachments"})) return false;
                bool ok;
                const Json* attachments = object(skin, "attachments", at, ok);
                if (!ok) return false;
                if (attachments && !readSkinAttachments(*attachments, data)) return false;
            }
        }
        // Runs even without a "skins" entry, so a slot that names an attachment it does not have
        // is caught at load. The index is into that slot's own list: with attachments "open" and
        // "shut", the name "shut" becomes 1.
        for (size_t i = 0; i < data.slots.size(); ++i) {
            SlotData& slot = data.slots[i];
            const std::string& name = setupAttachmentNames[i];
            if (name.empty()) continue;
            slot.setupAttachment = slot.findAttachment(name);
            if (slot.setupAttachment < 0)
                return fail("slot \"" + slot.name + "\"", "shows \"" + name + "\", which the skin does not hold");
        }
        return true;
    }

    bool readSkinAttachments(const Json& attachments, SkeletonData& data) {
        for (const auto& [slotName, entries] : attachments.items()) {
            const std::string at = "skin slot \"" + slotName + "\"";
            int slotIndex = data.findSlot(slotName);
            if (slotIndex < 0) return fail(at, "is not a slot of the skeleton");
            if (!entries.is_object()) return fail(at, "is not an object");
            SlotData& slot = data.slots[slotIndex];
            for (const auto& [name, entry] : entries.items()) {
                // Several entries named "default" would add to the same slots, so a name can turn
                // up again here; findAttachment() would only reach the first.
                if (slot.findAttachment(name) >= 0) return fail(at, "holds \"" + name + "\" twice");
                RegionAttachment attachment;
                attachment.name = name;
                if (!readRegion(entry, "attachment \"" + name + "\" of slot \"" + slotName + "\"", attachment))
                    return false;
                slot.attachments.push_back(std::move(attachment));
            }
        }
        return true;
    }

    bool readRegion(const Json& entry, const std::string& at, RegionAttachment& attachment) {
        if (!entry.is_object()) return fail(at, "is not an object");
        if (entry.contains("type") && entry["type"] != "region")
            return unsupported(at, "attachment type " + describe(entry["type"]));
        if (!onlyKeys(entry, at,
                      {"type", "name", "path", "x", "y", "rotation", "scaleX", "scaleY", "width", "height", "color"}))
            return false;
        // The atlas name is the attachment's key unless "name" replaces it, and "path" wins over
        // both: key "eye" with name "eye2" and path "face/eye" looks for "face/eye".
        std::string path = attachment.name;
        if (entry.contains("name") && !text(entry, "name", path, at)) return false;
        if (entry.contains("path") && !text(entry, "path", path, at)) return false;
        RegionAttachment& a = attachment;
        if (!number(entry, "x", 0, a.x, at) || !number(entry, "y", 0, a.y, at) ||
            !number(entry, "rotation", 0, a.rotation, at) || !number(entry, "scaleX", 1, a.scaleX, at) ||
            !number(entry, "scaleY", 1, a.scaleY, at) || !number(entry, "width", 0, a.width, at) ||
            !number(entry, "height", 0, a.height, at) || !color(entry, "color", a.color, at))
            return false;
        // number() has already turned a missing size into 0, so presence is tested separately.
        if (!entry.contains("width") || !entry.contains("height")) return fail(at, "lacks its width and height");
        const AtlasRegion* region = atlas.findRegion(path);
        if (!region) return fail(at, "names the region \"" + path + "\", which the atlas does not hold");
        a.region = static_cast<int>(region - atlas.regions.data());
        // Scaling has to come before placeCorners(), which builds the corners from these fields.
        // The texture coordinates are fractions of the page and do not depend on it.
        a.x *= scale;
        a.y *= scale;
        a.width *= scale;
        a.height *= scale;
        placeCorners(*region, a);
        region->cornerUVs(atlas.pages[region->page], a.uvs);
        return true;
    }

    // The whole original picture spans width x height about the attachment's centre; a trimmed region covers
    // only its packed part of that.
    static void placeCorners(const AtlasRegion& region, RegionAttachment& a) {
        // Along x, a width of 100 for an original 50 pixels wide is 2 per pixel. A packed part 30
        // wide at offset 5 then starts at -50 + 10 = -40 and ends at -40 + 60 = 20. The atlas
        // parser keeps the original size above zero, so the division is defined.
        float perPixelX = a.width / region.origWidth, perPixelY = a.height / region.origHeight;
        float left = -a.width / 2 + region.offsetX * perPixelX;
        float bottom = -a.height / 2 + region.offsetY * perPixelY;
        float right = left + region.width * perPixelX;
        float top = bottom + region.height * perPixelY;
        // The corners run in the same order as those of cornerUVs(), so that each pairs with its
        // texture coordinate.
        const float local[8] = {left, bottom, right, bottom, right, top, left, top};
        // Scale is applied before the turn and the offset last; another order would skew a rotated
        // picture with unequal scales or swing its offset round.
        float c = std::cos(a.rotation * kDegrees), s = std::sin(a.rotation * kDegrees);
        for (int i = 0; i < 8; i += 2) {
            float x = local[i] * a.scaleX, y = local[i + 1] * a.scaleY;
            a.corners[i] = c * x - s * y + a.x;
            a.corners[i + 1] = s * x + c * y + a.y;
        }
    }

    bool readAnimations(const Json& root, SkeletonData& data) {
        bool ok;
        const Json* animations = object(root, "animations", "the file", ok);
        if (!ok) return false;
        if (!animations) return true;
        for (const auto& [name, entry] : animations->items()) {
            const std::string at = "animation \"" + name + "\"";
            if (!entry.is_object()) return fail(at, "is not an object");
            if (!onlyKeys(entry, at, {"bones", "slots"})) return false;
            Animation animation;
            animation.name = name;
            if (!readTimelines(entry, at, false, data, animation) || !readTimelines(entry, at, true, data, animation))
                return false;
            // Keys are in time order, so the last one is the latest of its timeline: timelines
            // ending at 0.5 and 1.2 raise the duration to 1.2.
            for (const Timeline& timeline : animation.timelines)
                if (!timeline.keys.empty())
                    animation.duration = std::max(animation.duration, timeline.keys.back().time);
            data.animations.push_back(std::move(animation));
        }
        return true;
    }

    // The timelines of one animation's "bones" or "slots" group: per target, the channels that group allows.
    bool readTimelines(const Json& entry, const std::string& at, bool ofSlots, const SkeletonData& data,
                       Animation& animation) {
        struct Channel {
            const char* name;
            Timeline::Kind kind;
        };
        static constexpr Channel kBoneChannels[] = {
            {"rotate", Timeline::kRotate}, {"translate", Timeline::kTranslate}, {"scale", Timeline::kScale}};
        static constexpr Channel kSlotChannels[] = {{"attachment", Timeline::kAttachment}, {"color", Timeline::kColor}};
        const char* group = ofSlots ? "slots" : "bones";
        const char* targetKind = ofSlots ? "slot" : "bone";
        bool ok;
        const Json* targets = object(entry, group, at, ok);
        if (!ok) return false;
        if (!targets) return true;
        for (const auto& [targetName, channels] : targets->items()) {
            const std::string where = at + ", " + targetKind + " \"" + targetName + "\"";
            int target = ofSlots ? data.findSlot(targetName) : data.findBone(targetName);
            if (target < 0) return fail(where, std::string("is not a ") + targetKind + " of the skeleton");
            if (!channels.is_object()) return fail(where, "is not an object");
            for (const auto& item : channels.items()) {
                const Channel* begin = ofSlots ? std::begin(kSlotChannels) : std::begin(kBoneChannels);
                const Channel* end = ofSlots ? std::end(kSlotChannels) : std::end(kBoneChannels);
                const Channel* channel =
                    std::find_if(begin, end, [&](const Channel& c) { return item.key() == c.name; });
                if (channel == end) return unsupported(where, "\"" + item.key() + "\"");
                Timeline timeline;
                timeline.kind = channel->kind;
                timeline.target = target;
                // Attachment keys need the slot to turn names into its indices; bone timelines
                // pass null, and their kinds do not touch it.
                const SlotData* slot = ofSlots ? &data.slots[target] : nullptr;
                if (!readKeys(item.value(), where + ", " + channel->name, timeline, slot)) return false;
                animation.timelines.push_back(std::move(timeline));
            }
        }
        return true;
    }

    bool readKeys(const Json& keys, const std::string& at, Timeline& timeline, const SlotData* slot = nullptr) {
        if (!keys.is_array()) return fail(at, "is not an array of keys");
        for (const Json& entry : keys) {
            const std::string where = at + " key " + std::to_string(timeline.keys.size());
            if (!entry.is_object()) return fail(where, "is not an object");
            Key key;
            if (!number(entry, "time", 0, key.time, where)) return false;
            // Equal times are allowed and make a jump, which sample() settles in favour of the
            // later key. A missing time counts as 0, so it suits only keys at the very start:
            // after one at 0.5 it is out of order.
            if (key.time < 0 || (!timeline.keys.empty() && key.time < timeline.keys.back().time))
                return fail(where, "is out of time order");
            bool read = false;
            switch (timeline.kind) {
                case Timeline::kRotate:
                    read = onlyKeys(entry, where, {"time", "angle", "curve", "c2", "c3", "c4"}) &&
                           number(entry, "angle", 0, key.value[0], where);
                    break;
                case Timeline::kTranslate:
                case Timeline::kScale: {
                    // The value that changes nothing: translations are added to the set-up pose,
                    // scales multiply it.
                    float fallback = timeline.kind == Timeline::kScale ? 1.0f : 0.0f;
                    read = onlyKeys(entry, where, {"time", "x", "y", "curve", "c2", "c3", "c4"}) &&
                           number(entry, "x", fallback, key.value[0], where) &&
                           number(entry, "y", fallback, key.value[1], where);
                    if (timeline.kind == Timeline::kTranslate) key.value[0] *= scale, key.value[1] *= scale;
                    break;
                }
                case Timeline::kColor: {
                    Rgba c;
                    read = onlyKeys(entry, where, {"time", "color", "curve", "c2", "c3", "c4"}) &&
                           color(entry, "color", c, where);
                    key.value[0] = c.r, key.value[1] = c.g, key.value[2] = c.b, key.value[3] = c.a;
                    break;
                }
                case Timeline::kAttachment:
                    // `slot` is not null here, as only the slot table holds this kind. "curve" is
                    // not an allowed field, so readCurve() below yields linear; playback picks the
                    // attachment by key index and does not blend it.
                    read = onlyKeys(entry, where, {"time", "name"}) && readAttachmentKey(entry, where, *slot, timeline);
                    break;
            }
            if (!read || !readCurve(entry, where, key.curve)) return false;
            timeline.keys.push_back(key);
        }
        // sample() reads the first key without asking whether there is one.
        if (timeline.keys.empty()) return fail(at, "has no keys");
        return true;
    }

    // Adds one index per key, so that `attachments` and `keys` stay in step. A missing or null
    // name gives -1; a name that the slot does not hold is an error.
    bool readAttachmentKey(const Json& entry, const std::string& where, const SlotData& slot, Timeline& timeline) {
        int index = -1;
        auto it = entry.find("name");
        if (it != entry.end() && !it->is_null()) {
            if (!it->is_string()) return fail(where, "has a \"name\" that is not text");
            index = slot.findAttachment(it->get<std::string>());
            if (index < 0) return fail(where, "shows " + it->dump() + ", which the skin does not hold");
        }
        timeline.attachments.push_back(index);
        return true;
    }

    bool readCurve(const Json& entry, const std::string& where, Curve& curve) {
        auto it = entry.find("curve");
        if (it == entry.end() || *it == "linear") {
            curve.kind = Curve::kLinear;
        } else if (*it == "stepped") {
            curve.kind = Curve::kStepped;
        } else if (it->is_number()) {
            // The number in "curve" is the first control time itself, with c2 to c4 in fields of
            // their own that default to 0, 1 and 1. c2 and c4 are control values and have no range
            // check, so a curve may overshoot its keys.
            curve.kind = Curve::kBezier;
            curve.c1 = it->get<float>();
            if (!number(entry, "c2", 0, curve.c2, where) || !number(entry, "c3", 1, curve.c3, where) ||
                !number(entry, "c4", 1, curve.c4, where))
                return false;
            // The control points' times must stay within the gap, or time would run backwards.
            if (curve.c1 < 0 || curve.c1 > 1 || curve.c3 < 0 || curve.c3 > 1)
                return fail(where, "has bezier control times outside 0 to 1");
        } else {
            return unsupported(where, "curve " + describe(*it));
        }
        return true;
    }

    const std::string& fileName;
    const Atlas& atlas;
    float scale;
    std::string& error;
    std::vector<std::string> setupAttachmentNames;  // per slot, until the skin is read
};

// Skeleton files nest about seven deep; refusing anything far deeper keeps a hostile file from exhausting the stack
// of the JSON reader.
constexpr int kMaxNesting = 64;

// Counts brackets outside strings without checking that they match; broken text is left to the
// JSON reader. 64 open brackets pass and the 65th is refused.
bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // A backslash covers exactly the next character: in "a\"[" the inner quote does not
            // end the string, so the bracket is not counted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// One axis of a cubic Bezier curve that starts at 0 and ends at 1, so the start term drops out and
// the end term is s cubed. For p1 = 0 and p2 = 1, s = 0.5 gives 0 + 0.375 + 0.125 = 0.5.
float bezierAxis(float s, float p1, float p2) {
    float r = 1 - s;
    return 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s;
}

}  // namespace

// Maps the share of time passed between two keys to the share of the change in value. Linear
// returns it unchanged, while stepped returns 0, so the earlier key's value holds until the later
// one's time is reached.
float Curve::at(float t) const {
    switch (kind) {
        case kLinear:
            return t;
        case kStepped:
            return 0;
        case kBezier:
            break;
    }
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // x(s) rises monotonically for control times in [0, 1], so halving finds the s where x(s) = t.
    float lo = 0, hi = 1;
    // Each round keeps the half that holds the answer, so 32 rounds narrow the gap to about 2 to
    // the power -32, unless floats run out of steps first.
    for (int i = 0; i < 32; ++i) {
        float mid = (lo + hi) / 2;
        (bezierAxis(mid, c1, c3) < t ? lo : hi) = mid;
    }
    // c1 and c3 are times, c2 and c4 values. With both times 0.5 and both values 0, t = 0.5 gives
    // s = 0.5 and a result of 0.125.
    return bezierAxis((lo + hi) / 2, c2, c4);
}

int SlotData::findAttachment(std::string_view attachmentName) const {
    for (size_t i = 0; i < attachments.size(); ++i)
        if (attachments[i].name == attachmentName) return static_cast<int>(i);
    return -1;
}

// The pointer reaches into `animations`, so it lasts only while this data is neither destroyed nor
// changed; AnimationPlayer keeps such pointers and holds a shared pointer to the data beside them.
const Animation* SkeletonData::findAnimation(std::string_view animationName) const {
    for (const Animation& animation : animations)
        if (animation.name == animationName) return &animation;
    return nullptr;
}

// While the file is being read this finds only bones already stored, which readBones() relies on
// for the order of parents.
int SkeletonData::findBone(std::string_view boneName) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

int SkeletonData::findSlot(std::string_view slotName) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slotName) return static_cast<int>(i);
    return -1;
}

// Returns null with `error` set on failure and drops what had been read, so a caller gets a
// complete rig or none.
std::shared_ptr<const SkeletonData> parseSkeletonData(std::string_view text, const std::string& fileName,
                                                      std::shared_ptr<const Atlas> atlas, float scale,
                                                      std::string& error) {
    if (!atlas) {
        error = fileName + ": no atlas to read it against";
        return nullptr;
    }
    if (nestsTooDeep(text)) {
        error = fileName + ": nested too deeply to be a skeleton";
        return nullptr;
    }
    // The last argument turns exceptions off; damaged text yields a discarded value instead.
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        error = fileName + ": not valid JSON (damaged or cut short)";
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    data->fileName = fileName;
    try {
        if (!SkeletonParser(fileName, *atlas, scale, error).parse(root, *data)) return nullptr;
    } catch (const nlohmann::json::exception& e) {
        // Every field is type-checked before use; this only guards against a check that was missed.
        error = fileName + ": " + e.what();
        return nullptr;
    }
    // Moved only now, since the parser works on `*atlas`. The rig keeps the atlas because its
    // attachments hold indices into the atlas's regions.
    data->atlas = std::move(atlas);
    return data;
}

}  // namespace velmora::skeleton
