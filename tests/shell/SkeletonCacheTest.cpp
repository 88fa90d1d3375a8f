// The skeleton-data cache: a rig is read once per run, its bookkeeping in the stored settings, the reset at the
// next start-up, and the records that must never send a load to an empty slot.

#include <gtest/gtest.h>

#include <memory>

#include "Classes/engine_ext/SkeletonCache.h"
#include "Classes/shell/Kit.h"
#include "ShellTest.h"
#include "engine/skeleton/SkeletonNode.h"

namespace velmora {
namespace {

// The rig's one region, an 8 by 8 square, is named like the attachment in the skeleton below; the
// two texts must keep that name in common.
constexpr const char* kAtlasText = R"(
rig.png
size: 32,32
format: RGBA8888
filter: Linear,Linear
repeat: none
dot
  rotate: false
  xy: 0, 0
  size: 8, 8
  orig: 8, 8
  offset: 0, 0
  index: -1
)";

// "Wave" before "Call" in the file, with different lengths.
constexpr const char* kSkeletonText = R"({
  "skeleton": {"spine": "3.8.99"},
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "length": 10}],
  "slots": [{"name": "dot", "bone": "arm", "attachment": "dot"}],
  "skins": [{"name": "default", "attachments": {"dot": {"dot": {"width": 8, "height": 8}}}}],
  "animations": {
    "Wave": {"bones": {"arm": {"rotate": [{"time": 0}, {"time": 0.75, "angle": 30}]}}},
    "Call": {"bones": {"arm": {"rotate": [{"time": 0}, {"time": 2.5, "angle": 90}]}}}
  }
})";

// Files that count what is read and can be told to refuse writes after a number of them, as a run that ends
// part-way through its bookkeeping.
class WatchedFiles final : public Files {
public:
    using Files::Files;
    int reads = 0;
    // Counts down with each write let through. At 0 writes are refused, and a negative value never
    // reaches 0, so it stands for no limit.
    int writesLeft = -1;  // -1: no limit
    std::optional<Bytes> read(std::string_view name) const override {
        // read is const in the base class, so the count has to be raised through a cast.
        ++const_cast<WatchedFiles*>(this)->reads;
        return Files::read(name);
    }
    bool write(std::string_view path, const void* data, size_t size) override {
        if (writesLeft == 0) return false;
        if (writesLeft > 0) --writesLeft;
        return Files::write(path, data, size);
    }
};

class SkeletonCache : public test::ShellTest {
protected:
    // The rig is written first, and the new files are then opened on the same directories.
    // Dropping the shared settings makes the next use read them anew through the watched files,
    // and the reset of the stored flags does what a start-up does.
    SkeletonCache() {
        atlas = writeScratch("Main.atlas", kAtlasText);
        json = writeScratch("Main.json", kSkeletonText);
        auto owned = std::make_unique<WatchedFiles>(files().assetsDir(), writableDir());
        watched = owned.get();
        setFiles(std::move(owned));
        Settings::resetShared();
        skeleton_cache::resetStoredFlags();
    }
    // The next run: the data is gone with the process, the stored record is what the disk holds.
    void restart() {
        // The order is that of a real restart. Emptying the slots stands for the lost memory, and
        // lifting the write limit lets the start-up save again. The settings are then dropped, so
        // that only what reached the disk counts, before the flags are reset from that record.
        for (auto& slot : mydata) slot.reset();
        watched->writesLeft = -1;
        Settings::resetShared();
        skeleton_cache::resetStoredFlags();
    }
    Settings& settings() { return Settings::shared(); }
    std::string atlas, json;
    WatchedFiles* watched = nullptr;
};

TEST_F(SkeletonCache, TheFirstLoadReadsTheFilesAndTheNextComesFromMemory) {
    Ptr<SkeletonNode> first = skeleton_cache::load(json, atlas, 1.0f);
    ASSERT_TRUE(first->hasData());
    // The first rig goes into slot 1, and the next free index becomes 2. The journal works alike:
    // its first entry is stored under the key 1000 and holds the atlas name, and the next number
    // is 1001.
    EXPECT_EQ(mydata[1], first->data());
    EXPECT_TRUE(settings().getBool("SpineDataFlag_" + atlas));
    EXPECT_EQ(settings().getInt("SpineDataIndexNumber_" + atlas), 1);
    EXPECT_EQ(settings().getInt("SpineIndex"), 2);
    EXPECT_EQ(settings().getString("1000"), atlas);
    EXPECT_EQ(settings().getInt("SpineResetData"), 1001);

    // The first node goes; the data stays for the next, which reads nothing and ignores its own scale.
    first.reset();
    // The node may still be held by the autorelease pool, so the pool is drained as well; after
    // that the data has to live through the cache's own reference.
    AutoreleasePool::current().drain();
    int reads = watched->reads;
    // No such skeleton file was written, and the scale differs too. Neither matters, because the
    // atlas name alone is the key.
    SkeletonNode* again = skeleton_cache::load("Other.json", atlas, 3.0f);
    EXPECT_EQ(watched->reads, reads);
    EXPECT_EQ(again->data(), mydata[1]);
    EXPECT_EQ(countLogged(atlas + " Created From Cache Animations "), 1);
    EXPECT_EQ(settings().getInt("SpineIndex"), 2);
}

TEST_F(SkeletonCache, TheNextStartUpClearsExactlyTheAtlasesOfTheJournal) {
    std::string others[] = {writeScratch("View 2.atlas", kAtlasText), writeScratch("View 3.atlas", kAtlasText)};
    skeleton_cache::load(json, atlas, 1);
    for (const std::string& other : others) skeleton_cache::load(json, other, 1);
    // A flag set by hand, without a journal entry. It must survive the restart, since the reset
    // follows the journal and does not sweep every flag.
    settings().setBool("SpineDataFlag_Unjournalled.atlas", true);
    settings().flush();
    restart();
    // The default passed here is true, so the check succeeds only if false was really stored; a
    // missing key would fail it.
    EXPECT_FALSE(settings().getBool("SpineDataFlag_" + atlas, true));
    for (const std::string& other : others) EXPECT_FALSE(settings().getBool("SpineDataFlag_" + other, true));
    EXPECT_TRUE(settings().getBool("SpineDataFlag_Unjournalled.atlas"));
    EXPECT_EQ(settings().getInt("SpineIndex"), 1);
    EXPECT_EQ(settings().getInt("SpineResetData"), 1000);
}

TEST_F(SkeletonCache, AFlagWhoseSlotIsEmptyOrOutOfRangeIsAMiss) {
    // The record claims a cached rig, but 5 is a slot nothing was loaded into, 0 lies below the
    // first slot used, and 200 and -3 are outside the table. Trusting any of them would give a
    // node without data or read past the array.
    for (int index : {5, 0, 200, -3}) {
        SCOPED_TRACE(index);
        settings().setBool("SpineDataFlag_" + atlas, true);
        settings().setInt("SpineDataIndexNumber_" + atlas, index);
        int reads = watched->reads;
        SkeletonNode* node = skeleton_cache::load(json, atlas, 1);
        EXPECT_TRUE(node->hasData());
        EXPECT_GT(watched->reads, reads) << "read from the files";
        // Emptied again so that rigs loaded in earlier rounds cannot turn a later index into a
        // hit.
        for (auto& slot : mydata) slot.reset();
    }
}

TEST_F(SkeletonCache, ARunCutShortAnywhereInAMissLeavesNoFlagThatOutlivesTheNextStartUp) {
    // Each round lets one more write through before the disk refuses, so the run is cut short at a
    // different step of the bookkeeping. Were a flag saved before its journal entry, one of these
    // rounds would leave a flag that the next start-up cannot find.
    for (int writes = 0; writes <= 3; ++writes) {
        SCOPED_TRACE(writes);
        watched->writesLeft = writes;
        skeleton_cache::load(json, atlas, 1);
        restart();
        // Here the default is false, so a flag never written and one that was cleared are equally
        // good.
        EXPECT_FALSE(settings().getBool("SpineDataFlag_" + atlas, false));
        int reads = watched->reads;
        EXPECT_TRUE(skeleton_cache::load(json, atlas, 1)->hasData());
        EXPECT_GT(watched->reads, reads);
        // The load just before saved a complete record; restarting clears it, so the next round
        // begins from the same state.
        restart();
    }
}

TEST_F(SkeletonCache, AFullTableOrAnUnreadableRigLeavesTheRecordAsItWas) {
    // An index equal to the number of slots means that none is free. The rig is still loaded for
    // its node but not kept, so there is one error, no flag and no new journal entry.
    settings().setInt("SpineIndex", kSkeletonSlots);
    SkeletonNode* full = skeleton_cache::load(json, atlas, 1);
    EXPECT_TRUE(full->hasData()) << "the rig still shows";
    EXPECT_EQ(errors().size(), 1u);
    EXPECT_FALSE(settings().has("SpineDataFlag_" + atlas));
    EXPECT_EQ(settings().getInt("SpineResetData"), 1000);

    // Back to a free slot, so that the failure below comes from the missing files and not from the
    // full table.
    settings().setInt("SpineIndex", 1);
    clearLog();
    SkeletonNode* missing = skeleton_cache::load("Nothing.json", "Nothing.atlas", 1);
    EXPECT_FALSE(missing->hasData());
    EXPECT_FALSE(errors().empty());
    EXPECT_FALSE(settings().has("SpineDataFlag_Nothing.atlas"));
    EXPECT_EQ(settings().getInt("SpineIndex"), 1);
}

TEST_F(SkeletonCache, SkeletonNodesAreScaledAfterLoadingAndKnowTheirAnimationsByExactName) {
    Scene* scene = runGameScene();
    SkeletonNode* node = createSkeletonAnimation(scene, json, atlas, 0.5f, {100, 200}, 7);
    EXPECT_EQ(node->parent(), scene);
    EXPECT_EQ(node->z(), 7);
    EXPECT_EQ(node->position(), Vec2(100, 200));
    EXPECT_EQ(node->scale(), 0.5f);
    // The scale belongs to the node and not to the shared data: read at 0.5 the bone would have
    // length 5, and every later user of the cached rig would get it that way.
    EXPECT_FLOAT_EQ(node->data()->bones[1].length, 10.0f) << "read at scale 1";
    // The two lengths differ, and Wave stands first in the file, so an answer taken by position
    // and not by name would be wrong for at least one of them.
    EXPECT_FLOAT_EQ(GetAnimationDuration(node, "Call"), 2.5f);
    EXPECT_FLOAT_EQ(GetAnimationDuration(node, "Wave"), 0.75f);
    // Names are matched with their case, so "call" is as unknown as "Jump", and an unknown name
    // gives a duration of 0.
    EXPECT_EQ(GetAnimationDuration(node, "call"), 0.0f);
    EXPECT_EQ(GetAnimationDuration(node, "Jump"), 0.0f);
}

}  // namespace
}  // namespace velmora
