// Whole visits of the wardrobe in velmora-replay, by touch: once after a makeover at the makeup table, whose face
// she must wear here, and once with nothing made over. Set VELMORA_WARDROBE_SHOTS to a folder to keep the shots.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>

#include "WardrobeStandIns.h"
#include "engine/render/Image.h"
#include "hosts/probe/Programs.h"
#include "hosts/probe/TraceLines.h"

#ifdef VELMORA_REPLAY

namespace {

using probe::linesOf;
using probe::fs::path;

class WardrobeReplay : public testing::Test {
protected:
    // Runs the scripts one after another, SHOTS standing for the folder of `tag`'s shots; the trace.
    std::string replay(const std::string& tag, const std::string& script) {
        shots_ = keep_ != nullptr ? path(keep_) / tag : dir_ / tag;
        std::string text = std::regex_replace(script, std::regex("SHOTS"), shots_.string());
        std::ofstream(dir_ / (tag + ".replay")) << text;
        probe::Ran ran = probe::run(
            {VELMORA_REPLAY, "--assets", velmora::test::wardrobeAssets(), (dir_ / (tag + ".replay")).string()},
            probe::environmentWith({}), dir_.path());
        EXPECT_NE(ran.status, 2) << ran.err;
        return ran.out;
    }
    static std::string script(const std::string& folder, const std::string& name) {
        return probe::readFile(path(folder) / name);
    }
    // The makeup table's own play-through up to its return to the village: a whole makeover by touch.
    static std::string makeover() {
        std::string visit = script(std::string(VELMORA_SOURCE_DIR) + "/tests/makeup", "play_through.replay");
        size_t second = visit.find("mark second visit");
        EXPECT_NE(second, std::string::npos) << "the makeup play-through no longer marks its second visit";
        return visit.substr(0, second);
    }
    static int count(const std::vector<std::string>& lines, const std::string& text) {
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }
    // Mean difference per channel over her nose, lips and cheeks, inside any hair, between two shots (600 x 1000).
    double faceDifference(const std::string& a, const std::string& b) const {
        velmora::Image first = velmora::Image::load((shots_.parent_path() / a).string());
        velmora::Image second = velmora::Image::load((shots_.parent_path() / b).string());
        if (first.empty() || second.empty()) return -1;
        double sum = 0;
        int n = 0;
        for (int y = 215; y < 244; ++y) {
            for (int x = 285; x < 323; ++x, ++n) {
                uint32_t p = first.pixelAt(x, y), q = second.pixelAt(x, y);
                for (int shift = 8; shift < 32; shift += 8)
                    sum += std::abs(static_cast<int>((p >> shift) & 255) - static_cast<int>((q >> shift) & 255));
            }
        }
        return sum / (n * 3);
    }

    probe::ScratchDir dir_{"wardrobe-replay"};
    const char* keep_ = std::getenv("VELMORA_WARDROBE_SHOTS");
    path shots_;
};

TEST_F(WardrobeReplay, TheMadeUpFaceIsWornHereAndWhatSheWearsIsThereOnTheNextVisit) {
    std::string scripts = std::string(VELMORA_WARDROBE_SCRIPTS);
    std::string trace = replay("made_up", makeover() + script(scripts, "wardrobe_visit.replay"));
    std::string plain =
        replay("plain", script(scripts, "to_the_board.replay") + script(scripts, "wardrobe_visit.replay"));

    for (const std::string& whole : {trace, plain}) {
        EXPECT_EQ(linesOf(whole, "error"), std::vector<std::string>{});
        std::string t = whole.substr(whole.find("mark house 4"));
        std::vector<std::string> screens;
        for (const std::string& call : linesOf(t, "host"))
            if (call.rfind("sendScreen ", 0) == 0) screens.push_back(call.substr(11));
        EXPECT_EQ(screens, (std::vector<std::string>{"Velmora : dressupView", "Velmora : LevelScreen",
                                                     "Velmora : dressupView", "Velmora : LevelScreen"}));
        std::vector<std::string> sounds = linesOf(t, "sound");
        EXPECT_EQ(count(sounds, "its time for dresup can you help me.mp3"), 2);
        EXPECT_EQ(count(sounds, "particle 1.mp3"), 9 + 2) << "a burst for each item put on, and each house tap";
        EXPECT_EQ(count(sounds, "choose a nice hair style.mp3"), 1);
        // The second visit rebuilds what the first left: necklace 5, hair 4, head piece 3.
        std::vector<std::string> log = linesOf(t, "log");
        EXPECT_EQ(count(log, "neck=>5 hair=>4 crown=>3"), 1);
        int slid = 0;
        for (const std::string& line : log) slid += line.rfind("Slide Method Value St", 0) == 0;
        EXPECT_GT(slid, 10) << "the slider was dragged";
    }
    std::vector<std::string> plainLog = linesOf(plain, "log");  // the first visit: nothing chosen yet
    EXPECT_EQ(count(plainLog, "neck=>0 hair=>0 crown=>0"), 1);

    // Her lips and cheeks: the same on both visits after the makeover, and not the plain face.
    EXPECT_LT(faceDifference("made_up/open.png", "made_up/second_visit.png"), 1.0);
    EXPECT_LT(faceDifference("plain/open.png", "plain/second_visit.png"), 1.0);
    EXPECT_GT(faceDifference("made_up/second_visit.png", "plain/second_visit.png"), 8.0);
}

TEST_F(WardrobeReplay, EveryItemOfEveryCategoryIsPutOnByTouch) {
    std::string scripts = std::string(VELMORA_WARDROBE_SCRIPTS);
    std::string trace =
        replay("every_item", script(scripts, "to_the_board.replay") + script(scripts, "every_item.replay"));
    EXPECT_EQ(linesOf(trace, "error"), std::vector<std::string>{});
    std::string visit = trace.substr(trace.find("sendScreen Velmora : dressupView"));
    constexpr int kChoosable = 10 + 9 + 11 + 11 + 14 + 10 + 10 + 11;  // head pieces 10-12 are not offered here
    EXPECT_EQ(count(linesOf(visit, "sound"), "particle 1.mp3"), kChoosable);
    int shots = 0;
    for (const auto& shot : probe::fs::directory_iterator(shots_)) shots += shot.path().extension() == ".png";
    EXPECT_EQ(shots, kChoosable);
}

}  // namespace

#endif
