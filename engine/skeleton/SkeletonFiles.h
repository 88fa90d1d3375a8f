#pragma once
// Reading rigs from the assets, by bare file name. A file that is missing, damaged or uses what the runtime does not
// support gives null and one error line that names it; nothing is kept of it.

#include <memory>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

namespace velmora::skeleton {

std::shared_ptr<const Atlas> loadAtlas(std::string_view atlasFile);
// Null without a line of its own when `atlas` is null (its load has already said why).
std::shared_ptr<const SkeletonData> loadSkeletonData(std::string_view skeletonFile, std::shared_ptr<const Atlas> atlas,
                                                     float scale = 1);

}  // namespace velmora::skeleton
