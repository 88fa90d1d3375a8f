// Whole trips through the menus with velmora-replay: the real game, its assets and its timing, from the splash on.

#include <gtest/gtest.h>

#include <regex>

#include "engine/render/Image.h"
#include "hosts/probe/Programs.h"
#include "hosts/probe/TraceLines.h"

#ifdef VELMORA_REPLAY

namespace {

using probe::linesOf;
using probe::fs::path;

class ReplayTrip : public testing::Test {
protected:
    // Runs the script with its placeholders filled in; the trace.
    std::string replay(const std::string& script, const std::vector<std::pair<std::string, std::string>>& fill) {
        std::string text = probe::readFile(path(VELMORA_MENU_SCRIPTS) / script);
        for (const auto& [name, value] : fill) text = std::regex_replace(text, std::regex(name), value);
        std::ofstream(dir_ / "script") << text;
        probe::Ran ran = probe::run(
            {VELMORA_REPLAY, "--assets", std::string(VELMORA_SOURCE_DIR) + "/assets", (dir_ / "script").string()},
            probe::environmentWith({}), dir_.path());
        EXPECT_NE(ran.status, 2) << ran.err;
        return ran.out;
    }
    static std::vector<std::string> screens(const std::string& trace) {
        std::vector<std::string> shown;
        for (const std::string& call : linesOf(trace, "host")) {
            if (call.rfind("sendScreen ", 0) == 0) shown.push_back(call.substr(11));
        }
        return shown;
    }
    probe::ScratchDir dir_{"menus-trip"};
};

TEST_F(ReplayTrip, SplashTitleWholeStoryBoardHomeThenSkipAndTheBackKeysOfBoardAndStory) {
    std::string trace = replay("whole_trip.replay", {{"SHOTS", (dir_ / "shots").string()}});
    EXPECT_EQ(linesOf(trace, "error"), std::vector<std::string>{});
    EXPECT_EQ(screens(trace),
              (std::vector<std::string>{"Velmora : MainScreen", "Velmora : StoryView", "Velmora : LevelScreen",
                                        "Velmora : MainScreen", "Velmora : StoryView", "Velmora : LevelScreen",
                                        "Velmora : MainScreen", "Velmora : StoryView", "Velmora : MainScreen"}));
    std::vector<std::string> music = linesOf(trace, "music");
    EXPECT_EQ(std::vector<std::string>(music.begin(), music.begin() + 3),
              (std::vector<std::string>{"main screen.mp3", "dj music.mp3", "level  music.mp3"}));
    std::vector<std::string> sounds = linesOf(trace, "sound");
    std::vector<std::string> dial = {"Number Dial 4.mp3", "Number Dial 8.mp3", "Number Dial 0.mp3", "Number Dial 7.mp3",
                                     "Number Dial 0.mp3", "Number Dial 8.mp3", "Dial Ring tone.mp3"};
    EXPECT_NE(std::search(sounds.begin(), sounds.end(), dial.begin(), dial.end()), sounds.end());

    int shots = 0;
    for (const auto& shot : probe::fs::directory_iterator(dir_ / "shots")) {
        velmora::Image picture = velmora::Image::load(shot.path().string());
        EXPECT_EQ(picture.width(), 600) << shot.path();
        ++shots;
    }
    EXPECT_EQ(shots, 25);
}

struct House {
    int number;
    const char* x;
    const char* y;
    const char* drag;   // the finger's end of the drag from y 800
    const char* level;  // the level's screen name, or the name the navigation gives it while it is not built
    const char* pending;
};

// The village after the glide shows houses 1 to 4; the photo studio is at the top, reached by dragging.
const House kHouses[] = {
    {1, "326", "243", "800", "Velmora : Spa", "spa"},
    {2, "624", "795", "800", "Velmora : Makeup", "makeup"},
    {3, "214", "553", "800", "Velmora : NailView", "nails"},
    {4, "179", "963", "800", "Velmora : dressupView", "dress-up"},
    {5, "570", "894", "400", "Velmora : cameraView", "photo"},
};

TEST_F(ReplayTrip, EachHouseOpensItsLevelAndTheBackKeyLeavesIt) {
    for (const House& house : kHouses) {
        SCOPED_TRACE(house.number);
        std::string trace = replay("to_a_house.replay", {{"HOUSE", std::to_string(house.number)},
                                                         {"DRAG", house.drag},
                                                         {"\\bX Y\\b", std::string(house.x) + " " + house.y}});
        std::vector<std::string> shown = screens(trace);
        ASSERT_GE(shown.size(), 3u);
        EXPECT_EQ(shown[2], "Velmora : LevelScreen");
        std::vector<std::string> sounds = linesOf(trace, "sound");
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), "particle 1.mp3"), sounds.end()) << "the burst at the finger";
        std::vector<std::string> errors = linesOf(trace, "error");
        bool built = shown.size() >= 4 && shown[3] == house.level;
        bool asked = !errors.empty() &&
                     errors[0] == std::string("there is no ") + house.pending + " scene yet; the running scene stays";
        EXPECT_TRUE(built || asked) << trace;
        // Back from the level to the board; from a board whose level is missing, to the title.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), built ? "Velmora : LevelScreen" : "Velmora : MainScreen");
    }
}

}  // namespace

#endif
