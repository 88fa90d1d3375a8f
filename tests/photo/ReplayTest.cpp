// Whole play-throughs in velmora-replay, by touch: a makeover at the makeup table, the wardrobe, then the studio,
// whose saved photo must carry her face; and the same studio visit with nothing made over. Set
// VELMORA_STUDIO_SHOTS to a folder to keep the shots and photos.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>

#include "engine/render/Image.h"
#include "hosts/probe/Programs.h"
#include "hosts/probe/TraceLines.h"
#include "support/Pictures.h"

#ifdef VELMORA_REPLAY

namespace {

using probe::linesOf;
using probe::fs::path;

class StudioReplay : public testing::Test {
protected:
    // Runs the script with SHOTS standing for the folder of `tag`'s shots, its writable folder kept; the trace.
    std::string replay(const std::string& tag, const std::string& script) {
        path shots = folder(tag);
        std::string text = std::regex_replace(script, std::regex("SHOTS"), shots.string());
        std::ofstream(dir_ / (tag + ".replay")) << text;
        probe::Ran ran = probe::run({VELMORA_REPLAY, "--assets", std::string(VELMORA_SOURCE_DIR) + "/assets", "--data",
                                     (shots / "data").string(), (dir_ / (tag + ".replay")).string()},
                                    probe::environmentWith({}), dir_.path());
        EXPECT_NE(ran.status, 2) << ran.err;
        return ran.out;
    }
    path folder(const std::string& tag) const { return keep_ != nullptr ? path(keep_) / tag : dir_ / tag; }
    static std::string script(const std::string& folder, const std::string& name) {
        return probe::readFile(path(folder) / name);
    }
    static std::string tests() { return std::string(VELMORA_SOURCE_DIR) + "/tests"; }
    // The makeup table's play-through up to its return to the village, then the wardrobe's visit.
    static std::string madeUpAndDressed() {
        std::string makeup = script(tests() + "/makeup", "play_through.replay");
        size_t second = makeup.find("mark second visit");
        EXPECT_NE(second, std::string::npos) << "the makeup play-through no longer marks its second visit";
        return makeup.substr(0, second) + script(tests() + "/dressup", "wardrobe_visit.replay");
    }
    // The part of the trace from one mark to the next.
    static std::string between(const std::string& trace, const std::string& mark) {
        size_t from = trace.find("mark " + mark + "\n");
        if (from == std::string::npos) return {};
        size_t to = trace.find(" mark ", from + 6);
        return trace.substr(from, to == std::string::npos ? std::string::npos : to - from);
    }
    static int count(const std::vector<std::string>& lines, const std::string& text) {
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }
    static std::vector<std::string> screens(const std::string& trace) {
        std::vector<std::string> shown;
        for (const std::string& call : linesOf(trace, "host"))
            if (call.rfind("sendScreen ", 0) == 0) shown.push_back(call.substr(11));
        return shown;
    }
    velmora::Image picture(const std::string& tag, const std::string& name) const {
        return velmora::Image::load((folder(tag) / name).string(), velmora::Premultiply::No);
    }

    probe::ScratchDir dir_{"studio-replay"};
    const char* keep_ = std::getenv("VELMORA_STUDIO_SHOTS");
};

TEST_F(StudioReplay, TheMadeUpDressedGirlPosesAndHerFaceIsInTheSavedPhoto) {
    std::string visit = script(VELMORA_STUDIO_SCRIPTS, "studio_visit.replay");
    std::string madeUp = replay("made_up", madeUpAndDressed() + visit);
    std::string plain = replay("plain", script(tests() + "/dressup", "to_the_board.replay") + visit);

    for (const std::string& whole : {madeUp, plain}) {
        EXPECT_EQ(linesOf(whole, "error"), std::vector<std::string>{});
        std::string t = whole.substr(std::min(whole.find("mark house 5"), whole.size()));
        EXPECT_EQ(screens(t), (std::vector<std::string>{"Velmora : cameraView", "Velmora : LevelScreen"}));
        EXPECT_EQ(count(linesOf(t, "sound"), "take a good picture.mp3"), 1);
        EXPECT_EQ(count(linesOf(between(t, "set 2"), "sound"), "tap button.mp3"), 1);
        EXPECT_EQ(count(linesOf(between(t, "effects"), "sound"), "Sparkle 1.mp3") +
                      count(linesOf(between(t, "effects"), "sound"), "Sparkle 2.mp3") +
                      count(linesOf(between(t, "effects"), "sound"), "Sparkle 3.mp3") +
                      count(linesOf(between(t, "effects"), "sound"), "Sparkle 4.mp3"),
                  3);
        // Folded, a tap where the first set's thumbnail lay takes hold of Emma and leaves the set as it is.
        std::vector<std::string> folded = linesOf(between(t, "where set 1 lay"), "sound");
        EXPECT_EQ(folded, std::vector<std::string>{"Other button sound.mp3"});
        EXPECT_EQ(count(linesOf(t, "sound"), "camera click.mp3"), 2);
        EXPECT_EQ(count(linesOf(between(t, "save"), "host"), "SaveImageToGallery Image_Save.png"), 2);
        EXPECT_EQ(count(linesOf(t, "host"), "SaveImageToGallery Image_Save.png"), 3);
        EXPECT_EQ(screens(between(t, "back shuts")), std::vector<std::string>{}) << "the first back shuts the popup";
        EXPECT_EQ(screens(between(t, "back leaves")), std::vector<std::string>{"Velmora : LevelScreen"});
    }
    EXPECT_EQ(count(linesOf(madeUp, "log"), "neck=>5 hair=>4 crown=>3"), 2) << "the wardrobe's second visit, then here";
    EXPECT_EQ(count(linesOf(plain, "log"), "neck=>0 hair=>0 crown=>0"), 1);

    // The two photos differ (the dark stage, then the pink one), and the popup showed each.
    EXPECT_GT(velmora::meanDifference(picture("made_up", "studio_popup1.png"), picture("made_up", "studio_popup2.png"),
                                      100, 200, 500, 700),
              20);
    // The photo saved last: Emma dragged to her bottom-left corner, her painted face there and not the plain one.
    velmora::Image photo = picture("made_up", "data/Image_Save.png");
    velmora::Image plainPhoto = picture("plain", "data/Image_Save.png");
    ASSERT_EQ(photo.width(), 768);
    ASSERT_EQ(photo.height(), 1024);
    EXPECT_GT(velmora::meanDifference(photo, plainPhoto, 180, 340, 225, 366), 8.0) << "lips and cheeks";
    EXPECT_LT(velmora::meanDifference(photo, plainPhoto, 400, 40, 560, 160), 6.0) << "the same set around them";
}

}  // namespace

#endif
