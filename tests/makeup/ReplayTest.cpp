// A whole visit of the makeup table with velmora-replay: the real game, its pictures and its timing, from the title
// through house 2, played by touch. The six painted-face images it leaves must hold each layer where it was painted
// and nothing else, and a second visit must show the same face.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "engine/render/Image.h"
#include "hosts/probe/Programs.h"
#include "hosts/probe/TraceLines.h"

#ifdef VELMORA_REPLAY

namespace {

using probe::linesOf;
using probe::fs::path;

struct Box {
    int left, right, bottom, top;  // in the canvas, y counted upward
};

// Where each layer may hold paint: around the feature it belongs to.
struct PaintedFace {
    const char* file;
    Box allowed;
    int atLeast;  // pixels
};
const PaintedFace kPaintedFaces[] = {
    {"Makeup_Photo_Lips.png", {230, 410, 440, 530}, 1000},
    {"Makeup_Photo_Blush.png", {120, 520, 460, 610}, 5000},
    {"Makeup_Photo_EyeLash.png", {120, 520, 550, 690}, 2000},
    {"Makeup_Photo_EyeLiner.png", {140, 500, 580, 680}, 300},
    {"Makeup_Photo_EyeShadow.png", {120, 520, 540, 710}, 5000},
    {"Makeup_Photo_EyeBrow.png", {140, 500, 640, 730}, 1000},
};

class MakeupReplay : public testing::Test {
protected:
    std::string play(const std::string& script) {
        std::string text = probe::readFile(path(VELMORA_MAKEUP_SCRIPTS) / script);
        text = std::regex_replace(text, std::regex("SHOTS"), (dir_ / "shots").string());
        std::ofstream(dir_ / "script") << text;
        probe::Ran ran = probe::run({VELMORA_REPLAY, "--assets", std::string(VELMORA_SOURCE_DIR) + "/assets", "--data",
                                     (dir_ / "data").string(), (dir_ / "script").string()},
                                    probe::environmentWith({}), dir_.path());
        EXPECT_NE(ran.status, 2) << ran.err;
        return ran.out;
    }
    velmora::Image shot(const std::string& name) const {
        return velmora::Image::load((dir_ / "shots" / name).string());
    }
    probe::ScratchDir dir_{"makeup-visit"};
};

TEST_F(MakeupReplay, APlayThroughPaintsEachLayerWearsEachAccessoryAndASecondVisitShowsTheSameFace) {
    std::filesystem::create_directories(dir_ / "data");
    std::string trace = play("play_through.replay");
    EXPECT_EQ(linesOf(trace, "error"), std::vector<std::string>{});

    std::vector<std::string> screens;
    for (const std::string& call : linesOf(trace, "host"))
        if (call.rfind("sendScreen ", 0) == 0) screens.push_back(call.substr(11));
    EXPECT_EQ(std::vector<std::string>(screens.end() - 4, screens.end()),
              (std::vector<std::string>{"Velmora : Makeup", "Velmora : LevelScreen", "Velmora : Makeup",
                                        "Velmora : LevelScreen"}));
    std::vector<std::string> sounds = linesOf(trace, "sound");
    for (const char* prompt : {"pick a nice shape of eye brows.mp3", "choose a nice head piece.mp3"})
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), prompt), 1) << prompt;
    EXPECT_GE(std::count(sounds.begin(), sounds.end(), "particle 1.mp3"), 7) << "a sparkle for each item worn";

    for (const PaintedFace& face : kPaintedFaces) {
        SCOPED_TRACE(face.file);
        velmora::Image image = velmora::Image::load((dir_ / "data" / face.file).string(), velmora::Premultiply::No);
        ASSERT_EQ(image.width(), 768);
        ASSERT_EQ(image.height(), 1024);
        int inside = 0, outside = 0;
        for (int row = 0; row < image.height(); ++row) {
            for (int x = 0; x < image.width(); ++x) {
                if ((image.pixelAt(x, row) & 0xff) == 0) continue;
                int y = image.height() - row;
                const Box& b = face.allowed;
                bool within = x >= b.left && x <= b.right && y >= b.bottom && y <= b.top;
                (within ? inside : outside) += 1;
            }
        }
        EXPECT_GE(inside, face.atLeast) << "what was painted";
        EXPECT_EQ(outside, 0) << "and nothing else";
    }

    // The face where the player left it and where she finds it again: same pixels around the eyes, cheeks and lips.
    velmora::Image left = shot("leaving.png"), back = shot("second_visit.png");
    ASSERT_FALSE(left.empty());
    ASSERT_EQ(left.width(), back.width());
    int differing = 0, compared = 0;
    for (int row = 330; row < 560; ++row) {
        for (int x = 140; x < 420; ++x) {
            ++compared;
            if (left.pixelAt(x, row) != back.pixelAt(x, row)) ++differing;
        }
    }
    EXPECT_LT(differing, compared / 100);
}

}  // namespace

#endif
