/*
 * Checks loadAtlas and loadSkeletonData against real files, including what they log on failure.
 * The fixture gives each test a temporary folder holding the doll rig, points the engine's global
 * file access at it, and diverts the global log so that error lines can be counted. Both globals
 * must be put back before the fixture goes away.
 */
#include "engine/skeleton/SkeletonFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/skeleton/DollRig.h"

namespace {

// An assets folder of its own and the error lines logged while the test runs.
class SkeletonFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "skeleton-files-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so it needs a writable buffer, and
        // the path is valid only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        velmora::setFiles(std::make_unique<velmora::Files>(dir, dir));
        // The line is copied into a string because a view need not outlive the call. The sink
        // captures this, so TearDown has to remove it.
        oldSink = velmora::setLogSink([this](velmora::LogLevel level, std::string_view line) {
            if (level == velmora::LogLevel::Error) errors.emplace_back(line);
        });
        write("doll.atlas", doll::kAtlas);
        write("doll.json", doll::kSkeleton);
    }
    void TearDown() override {
        velmora::setLogSink(oldSink);
        velmora::setFiles(nullptr);
        std::filesystem::remove_all(dir);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before any
    // load.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir + "/" + name) << text; }

    std::string dir;
    velmora::LogSink oldSink;
    std::vector<std::string> errors;
};

}  // namespace

using velmora::skeleton::loadAtlas;
using velmora::skeleton::loadSkeletonData;

TEST_F(SkeletonFiles, LoadsARigFromTheAssetsByBareName) {
    auto data = loadSkeletonData("doll.json", loadAtlas("doll.atlas"), 2);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->fileName, "doll.json");
    // The torso's x of 10, doubled by the load scale.
    EXPECT_FLOAT_EQ(data->bones[1].x, 20);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SkeletonFiles, MissingOrDamagedFilesGiveOneErrorLineNamingThem) {
    std::string skeleton = doll::kSkeleton;
    write("cut.json", skeleton.substr(0, 200));
    // This replace alters the string itself, so cut.json has to be written first. The header's
    // width is 60, so the first match is the body picture.
    write("mesh.json", skeleton.replace(skeleton.find("\"width\": 40"), 0, "\"type\": \"mesh\", "));
    std::string atlas = doll::kAtlas;
    write("cut.atlas", atlas.substr(0, atlas.find("xy: 40, 0") + 6));  // cut inside the hand's corner
    struct Case {
        const char *skeleton, *atlas, *line;
    } cases[] = {
        {"doll.json", "nope.atlas", "cannot load nope.atlas"},
        {"nope.json", "doll.atlas", "cannot load nope.json"},
        {"cut.json", "doll.atlas", "cannot load cut.json: not valid JSON"},
        {"mesh.json", "doll.atlas", "cannot load mesh.json: unsupported skeleton feature attachment type \"mesh\""},
        {"doll.json", "cut.atlas", "cannot load cut.atlas: line 16: bad \"xy\" of region \"hand\""},
    };
    for (const Case& c : cases) {
        errors.clear();
        EXPECT_EQ(loadSkeletonData(c.skeleton, loadAtlas(c.atlas)), nullptr);
        // A failed atlas load is passed straight on, and the skeleton load must then fail without
        // adding a second line.
        ASSERT_EQ(errors.size(), 1u) << c.line;
        EXPECT_EQ(errors[0].rfind(c.line, 0), 0u) << errors[0];
    }
}
