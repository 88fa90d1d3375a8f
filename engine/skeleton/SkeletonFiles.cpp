/*
 * Turns bare asset names into shared, read-only rig data in two steps: the file's bytes are copied
 * into a string, then a parser builds the object from that text. The loaded atlas goes into the
 * skeleton load, so it must come first. Each failure is logged here once and ends in a null
 * pointer.
 */
#include "engine/skeleton/SkeletonFiles.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace velmora::skeleton {

namespace {

bool readText(std::string_view name, std::string& text) {
    auto bytes = files().read(name);
    if (!bytes) {
        // A string_view need not end in a zero byte, so its length is passed with it.
        logError("cannot load %.*s", static_cast<int>(name.size()), name.data());
        return false;
    }
    text.assign(bytes->begin(), bytes->end());
    return true;
}

}  // namespace

std::shared_ptr<const Atlas> loadAtlas(std::string_view atlasFile) {
    std::string text, error;
    if (!readText(atlasFile, text)) return nullptr;
    auto atlas = std::make_shared<Atlas>();
    if (!parseAtlas(text, std::string(atlasFile), *atlas, error)) {
        logError("cannot load %s", error.c_str());
        return nullptr;
    }
    return atlas;
}

std::shared_ptr<const SkeletonData> loadSkeletonData(std::string_view skeletonFile, std::shared_ptr<const Atlas> atlas,
                                                     float scale) {
    if (!atlas) return nullptr;
    std::string text, error;
    if (!readText(skeletonFile, text)) return nullptr;
    auto data = parseSkeletonData(text, std::string(skeletonFile), std::move(atlas), scale, error);
    // The parser's message already names the file, so only the prefix is added.
    if (!data) logError("cannot load %s", error.c_str());
    return data;
}

}  // namespace velmora::skeleton
