#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/skeleton/SkeletonFiles.h"
#include "support/EngineTest.h"

using velmora::skeleton::loadAtlas;
using velmora::skeleton::loadSkeletonData;

namespace {

struct ShippedRig {
    const char* name;  // NAME.json and NAME.atlas
    std::vector<const char*> animations;
};

// Every rig the game loads, with the animations its scenes ask for by name.
const ShippedRig kRigs[] = {
    {"Main", {"Kiss"}},
    {"View 2", {"Entry", "Idle", "Idle_EB", "Phone"}},
    {"View 3", {"Dial"}},
    {"View 4", {"Call"}},
    {"boy-1 body - ani",
     {"Happy_EB", "Idle_EB", "Happy", "Idle", "Idle_Smile_EB", "Idle_Smile", "Laugh_EB", "Laugh", "Left", "Lookaround",
      "Random", "Right"}},
};

class ShippedRigs : public velmora::test::EngineTest {};

}  // namespace

TEST_F(ShippedRigs, LoadWithEveryAnimationTheScenesName) {
    for (const ShippedRig& rig : kRigs) {
        std::string name = rig.name;
        auto data = loadSkeletonData(name + ".json", loadAtlas(name + ".atlas"));
        ASSERT_NE(data, nullptr) << (errors().empty() ? name : errors().back());
        for (const char* animation : rig.animations) {
            const auto* found = data->findAnimation(animation);
            ASSERT_NE(found, nullptr) << name << " lacks " << animation;
            EXPECT_GT(found->duration, 0) << name << " " << animation;
        }
    }
}

TEST_F(ShippedRigs, StoryTimingsFitTheirAnimations) {
    auto girl = loadSkeletonData("View 2.json", loadAtlas("View 2.atlas"));
    auto dial = loadSkeletonData("View 3.json", loadAtlas("View 3.atlas"));
    ASSERT_TRUE(girl && dial);
    // An idle is queued every second, and six digits sound 0.3 s apart while the number is dialled.
    EXPECT_FLOAT_EQ(girl->findAnimation("Idle")->duration, 1);
    EXPECT_FLOAT_EQ(girl->findAnimation("Idle_EB")->duration, 1);
    EXPECT_GE(dial->findAnimation("Dial")->duration, 1.8f);
}
