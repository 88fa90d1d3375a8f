#pragma once
// The skeleton-data cache: a rig's data is read once per run, keyed by its atlas file name alone, and every later
// node that names the same atlas shares it. The stored settings record which atlases the cache holds
// ("SpineDataFlag_<atlas>", "SpineDataIndexNumber_<atlas>", "SpineIndex", and a journal of names under "1000",
// "1001", ... up to "SpineResetData"), and start-up clears that record, since the data dies with the process.

#include <memory>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

namespace velmora {

class SkeletonNode;

// The cached data by index; slot 0 is never used, so 199 atlases fit in one run.
constexpr int kSkeletonSlots = 200;
extern std::shared_ptr<const skeleton::SkeletonData> mydata[kSkeletonSlots];

namespace skeleton_cache {

// Start-up, before any rig loads: clears the flag of every atlas in the last run's journal and restarts the
// counters ("SpineIndex" 1, "SpineResetData" 1000).
void resetStoredFlags();

// A node for the rig: from the cache when this run already read the atlas (the JSON file and scale are then not
// looked at), else read from the two files and entered in the cache. A rig that cannot be read gives the engine's
// empty stand-in and leaves the record as it was; so does a full cache, after an error line, though the node then
// still shows the rig.
SkeletonNode* load(std::string_view skeletonFile, std::string_view atlasFile, float scale);

}  // namespace skeleton_cache
}  // namespace velmora
