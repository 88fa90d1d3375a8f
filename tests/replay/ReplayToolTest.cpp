// velmora-replay as tests and bug reports use it, running the probe application in place of the game.

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "tests/hosts/probe/Programs.h"

using namespace probe;

namespace {

// Each test gets its own scratch folder and starts the tool as a separate program, so it is judged
// by what a caller sees: exit status, trace on standard output, complaints on standard error, and
// files left behind.
class ReplayTool : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir_ / "assets");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the tool starts. It holds plain text, so runs can depend on its being there but not on
        // its decoding.
        std::ofstream(dir_ / "assets/Splash.png") << "stand-in";
    }

    // Options go between the default assets folder and the script, which stays the last argument.
    Ran replay(const std::string& script, std::vector<std::string> options = {}) {
        std::ofstream(dir_ / "script") << script;
        std::vector<std::string> args{VELMORA_REPLAY_PROBE, "--assets", (dir_ / "assets").string()};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back((dir_ / "script").string());
        return run(args, environmentWith({}), dir_.path());
    }

    static bool has(const std::string& trace, const std::string& line) {
        // The line break is part of the search, so "mark end" is not found in a longer line that
        // merely begins that way.
        return trace.find(line + "\n") != std::string::npos;
    }

    ScratchDir dir_{"replay"};
};

}  // namespace

// Time is the frame count over 60. Waiting 0.5 s is 30 frames, so the tap begins at 0.500 and ends
// a frame later at 0.517. It fills two frames, and 60 more bring the banner to frame 92, or 1.533.
// Banner and pause take a frame each, giving 1.567 for the last mark; marks take none.
TEST_F(ReplayTool, TracesHostCallsInputAndMarksOnSimulatedTime) {
    Ran ran = replay(
        "# the probe hears a tap, a banner and the trip to the background\n"
        "wait 0.5\n"
        "mark start\n"
        "tap 384 512\n"
        "wait 1\n"
        "banner 89\n"
        "pause\n"
        "mark end\n");
    EXPECT_EQ(ran.status, 0) << ran.err;
    const char* lines[] = {
        "0.000 host setTrackerWithTrackingId UA-00000000-0",
        "0.000 host call_multilang 13",
        "0.000 host multitouchon",
        "0.000 host getCurrentLanguage en",
        "0.000 host sendScreen Velmora : Probe",
        "0.500 mark start",
        "0.500 log probe began 0 384 512",
        "0.517 log probe ended 0 384 512",
        "1.533 log probe banner 89",
        "1.550 log probe background",
        "1.567 mark end",
    };
    for (const char* line : lines) EXPECT_TRUE(has(ran.out, line)) << line << "\n--- trace:\n" << ran.out;
    EXPECT_EQ(ran.out.find("error"), std::string::npos) << ran.out;
}

TEST_F(ReplayTool, TheSameScriptAndSeedGiveTheSameTrace) {
    const char* script = "wait 0.1\ndown 100 100\nglide 600 900 30\nup\nwait 0.5\nback\n";
    Ran first = replay(script, {"--seed", "7"});
    Ran second = replay(script, {"--seed", "7"});
    EXPECT_EQ(first.out, second.out);
    // Shows that the glide reached its target, so the two traces are not equal merely for being
    // empty.
    EXPECT_NE(first.out.find("log probe moved 0 600 900"), std::string::npos) << first.out;
}

TEST_F(ReplayTool, AnErrorInTheTraceGivesStatusOne) {
    // The probe's back key asks for a missing picture, its return from the background for a missing sound.
    Ran back = replay("wait 0.1\nback\n");
    EXPECT_EQ(back.status, 1);
    EXPECT_NE(back.out.find(" error "), std::string::npos) << back.out;
    EXPECT_NE(back.out.find("Missing.png"), std::string::npos) << back.out;

    Ran sound = replay("wait 0.1\npause\nresume\n");
    EXPECT_EQ(sound.status, 1);
    // Six frames of waiting and one for the pause put the return at frame 7, or 0.117. The sound
    // is traced even though its file is missing.
    EXPECT_TRUE(has(sound.out, "0.117 sound Welcome back.mp3")) << sound.out;
}

TEST_F(ReplayTool, ABadScriptRunsNothingAndNamesItsLine) {
    Ran ran = replay("wait 1\n# fine so far\ntap 10\nwait 1\n");
    EXPECT_EQ(ran.status, 2);
    EXPECT_NE(ran.err.find(":3: "), std::string::npos) << ran.err;
    EXPECT_EQ(ran.out, "") << "nothing ran";

    EXPECT_EQ(replay("wait 1\n", {"--window", "tall"}).status, 2);
    EXPECT_EQ(replay("wait 1\n", {"--assets", (dir_ / "none").string()}).status, 2);
    // Calls the program directly, because replay() would write the script file first.
    Ran missing = run({VELMORA_REPLAY_PROBE, "--assets", (dir_ / "assets").string(), (dir_ / "no script").string()},
                      environmentWith({}), dir_.path());
    EXPECT_EQ(missing.status, 2);
}

TEST_F(ReplayTool, MeaninglessTouchesAreDroppedButKeepTheirFrame) {
    Ran ran = replay("move 10 10\nup\nmark after\n");
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.out.find("probe moved"), std::string::npos) << ran.out;
    // Two dropped commands still take two frames, 2/60 = 0.033, so the timing of what follows does
    // not depend on whether a touch made sense. The complaint goes to standard error and the
    // status stays 0.
    EXPECT_TRUE(has(ran.out, "0.033 mark after")) << ran.out;
    EXPECT_NE(ran.err.find("line 1"), std::string::npos) << ran.err;
}

TEST_F(ReplayTool, ReadsTheScriptFromStandardInput) {
    Ran ran = run({VELMORA_REPLAY_PROBE, "--assets", (dir_ / "assets").string(), "-"}, environmentWith({}), dir_.path(),
                  "mark piped\n");
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_TRUE(has(ran.out, "0.000 mark piped")) << ran.out;
}

// Design Y grows upwards and image rows grow downwards. Y 896 is 128 below the top of 1024, so in
// a 300 by 500 window the finger lands at 300/8 = 37 and 500/8 = 62, fractions cut. A picture
// stored bottom row first would have the square near row 437.
TEST_F(ReplayTool, AShotIsTheFrameAtTheSurfaceSizeTopRowFirst) {
    // The probe draws pink with a blue square where the last finger was: here near the top left.
    std::string file = (dir_ / "shots/probe.png").string();
    // Nothing here creates the shots folder; the tool has to do it.
    Ran ran = replay("wait 0.1\ntap 96 896\nshot " + file + "\n", {"--window", "300x500"});
    ASSERT_EQ(ran.status, 0) << ran.out << ran.err;
    velmora::Image shot = velmora::Image::load(file, velmora::Premultiply::No);
    ASSERT_EQ(shot.width(), 300);
    ASSERT_EQ(shot.height(), 500);
    // Design (96, 896) is an eighth in from the left and from the top.
    EXPECT_EQ(shot.pixelAt(37, 62), 0x283cdcffu);
    EXPECT_EQ(shot.pixelAt(250, 450), 0xf078b4ffu);
}

// The tap begins at frame 6 and ends at frame 7, when the share is asked for (0.117); its
// completion arrives at frame 8 (0.133). The closing wait supplies the frames for that.
TEST_F(ReplayTool, AGivenDataFolderIsKeptAndAShareIsDoneInTheNextFrame) {
    // A tap in the top-left corner makes the probe write its picture and share it.
    Ran ran = replay("wait 0.1\ntap 20 1004\nwait 0.1\n", {"--data", (dir_ / "data").string(), "--draw"});
    EXPECT_EQ(ran.status, 0) << ran.out << ran.err;
    EXPECT_TRUE(has(ran.out, "0.117 host SaveImageAndroidJNI Image_Save.png")) << ran.out;
    EXPECT_TRUE(has(ran.out, "0.133 log probe share done")) << ran.out;
    EXPECT_TRUE(fs::exists(dir_ / "data/Image_Save.png"));
}
