#include "Classes/engine_ext/SkeletonCache.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/skeleton/SkeletonFiles.h"
#include "engine/skeleton/SkeletonNode.h"

namespace velmora {

std::shared_ptr<const skeleton::SkeletonData> mydata[kSkeletonSlots];

namespace skeleton_cache {
namespace {

constexpr int kFirstIndex = 1;
constexpr int kFirstJournalEntry = 1000;

std::string flagKey(std::string_view atlas) {
    return "SpineDataFlag_" + std::string(atlas);
}
std::string indexKey(std::string_view atlas) {
    return "SpineDataIndexNumber_" + std::string(atlas);
}

// A flag is only as good as the slot it points at: a record left by an interrupted run, or naming a slot this
// process never filled, is a miss.
std::shared_ptr<const skeleton::SkeletonData> cached(std::string_view atlas) {
    const Settings& settings = Settings::shared();
    if (!settings.getBool(flagKey(atlas), false)) return nullptr;
    int index = settings.getInt(indexKey(atlas), 0);
    if (index < kFirstIndex || index >= kSkeletonSlots) return nullptr;
    return mydata[index];
}

// The journal entry goes first and the flag last, so a run cut short between the writes never leaves a flag that
// the next start-up would not clear.
void enter(std::string_view atlas, std::shared_ptr<const skeleton::SkeletonData> data) {
    Settings& settings = Settings::shared();
    int index = settings.getInt("SpineIndex", kFirstIndex);
    if (index < kFirstIndex || index >= kSkeletonSlots) {
        logError("skeleton cache is full; %.*s is read again at every load", static_cast<int>(atlas.size()),
                 atlas.data());
        return;
    }
    int entry = settings.getInt("SpineResetData", kFirstJournalEntry);
    settings.setString(std::to_string(entry), atlas);
    settings.setInt("SpineResetData", entry + 1);
    settings.flush();
    mydata[index] = std::move(data);
    settings.setInt(indexKey(atlas), index);
    settings.setInt("SpineIndex", index + 1);
    settings.flush();
    settings.setBool(flagKey(atlas), true);
    settings.flush();
}

}  // namespace

void resetStoredFlags() {
    Settings& settings = Settings::shared();
    for (int entry = kFirstJournalEntry; entry < settings.getInt("SpineResetData", 0); ++entry) {
        settings.setBool(flagKey(settings.getString(std::to_string(entry))), false);
        settings.flush();
    }
    settings.setInt("SpineIndex", kFirstIndex);
    settings.flush();
    settings.setBool("IsAppOpenFirsTime_Spine", false);
    settings.flush();
    settings.setInt("SpineResetData", kFirstJournalEntry);
    settings.flush();
}

SkeletonNode* load(std::string_view skeletonFile, std::string_view atlasFile, float scale) {
    if (auto data = cached(atlasFile)) {
        logDebug("%.*s Created From Cache Animations ", static_cast<int>(atlasFile.size()), atlasFile.data());
        return SkeletonNode::createWithData(std::move(data));
    }
    auto data = skeleton::loadSkeletonData(skeletonFile, skeleton::loadAtlas(atlasFile), scale);
    if (data == nullptr) return SkeletonNode::createWithData(nullptr);
    enter(atlasFile, data);
    return SkeletonNode::createWithData(std::move(data));
}

}  // namespace skeleton_cache
}  // namespace velmora
