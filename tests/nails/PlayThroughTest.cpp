// The whole salon replayed with velmora-replay, as a child plays it from the title on: the trace says what was heard
// and asked of the host, and the photo that the gallery is handed shows five nails decorated alike, each cut to its
// shape.

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "engine/render/Image.h"
#include "hosts/probe/Programs.h"
#include "hosts/probe/TraceLines.h"
#include "support/EngineTest.h"

#ifdef VELMORA_REPLAY

namespace {

using probe::linesOf;
using probe::fs::path;
using velmora::Image;
using velmora::Vec2;
using velmora::test::Rgba;

// The nails as the hand view shows them: each finger layer's corner, scale and turn on the hand layer, which is drawn
// at 0.48 about the window's centre.
struct Finger {
    Vec2 corner;
    float scale, turn;
};
constexpr Finger kFingers[] = {
    {{-618, 522}, 0.4f, -14}, {{-185, 821}, 0.48f, 5}, {{128, 865}, 0.5f, 9},
    {{417, 668}, 0.5f, 14},   {{610, -80}, 0.4f, 40},
};
constexpr int kDecorated = 2;  // the finger the script decorates

// Where a point of finger i's nail, counted from the nail's centre in the nail's own pixels, is in the photo.
Vec2 inPhoto(int i, Vec2 local) {
    const Finger& f = kFingers[i - 1];
    const double a = f.turn * M_PI / 180;  // clockwise
    Vec2 turned{static_cast<float>(local.x * std::cos(a) + local.y * std::sin(a)),
                static_cast<float>(-local.x * std::sin(a) + local.y * std::cos(a))};
    Vec2 onHand = f.corner + Vec2{384, 512} + turned * f.scale;
    Vec2 drawn = Vec2{384, 512} + (onHand - Vec2{384, 512}) * 0.48f;
    return {drawn.x, 1024 - drawn.y};
}

Rgba at(const Image& photo, int i, Vec2 local) {
    Vec2 p = inPhoto(i, local);
    return velmora::test::pixel(photo, static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
}

class PlayThrough : public testing::Test {
protected:
    // Runs the script up to the line that holds `stopAt` (all of it when empty) and then `tail`; the trace.
    std::string replay(const std::string& stopAt = "", const std::string& tail = "") {
        std::string text = probe::readFile(path(VELMORA_NAIL_SCRIPTS) / "playthrough.replay");
        if (!stopAt.empty()) text = text.substr(0, text.find(stopAt));
        text = std::regex_replace(text + tail, std::regex("SHOTS"), (dir_ / "shots").string());
        std::ofstream(dir_ / "script") << text;
        probe::fs::remove_all(dir_ / "data");
        probe::fs::create_directories(dir_ / "data");
        probe::Ran ran = probe::run({VELMORA_REPLAY, "--assets", std::string(VELMORA_SOURCE_DIR) + "/assets", "--data",
                                     (dir_ / "data").string(), "--window", "768x1024", (dir_ / "script").string()},
                                    probe::environmentWith({}), dir_.path());
        EXPECT_NE(ran.status, 2) << ran.err;
        return ran.out;
    }
    Image photo() const { return Image::load((dir_ / "data" / "Image_Save.png").string()); }

    static bool has(const std::vector<std::string>& lines, const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }

    probe::ScratchDir dir_{"salon-trip"};
};

TEST_F(PlayThrough, ShapesPaintsPatternsDecoratesWipesAppliesToAllAndSavesTheHand) {
    const std::string photoNow = "tap 706 960\nwait 1\n";
    replay("mark finger 2", photoNow);
    Image before = photo();
    ASSERT_EQ(before.width(), 768);

    std::string trace = replay();
    EXPECT_EQ(linesOf(trace, "error"), std::vector<std::string>{});
    std::vector<std::string> host = linesOf(trace, "host");
    EXPECT_TRUE(has(host, "sendScreen Velmora : NailView"));
    EXPECT_TRUE(has(host, "multitouchon") && has(host, "multitouchoff")) << "a sticker was held and let go";
    std::vector<std::string> log = linesOf(trace, "log");
    EXPECT_TRUE(has(log, "Touchcounter=2")) << "and turned and pinched with two fingers";
    std::vector<std::string> sounds = linesOf(trace, "sound");
    for (const char* heard : {"color paint.mp3", "eraser.mp3", "particle 1.mp3", "camera click.mp3"})
        EXPECT_TRUE(has(sounds, heard)) << heard;
    EXPECT_EQ(std::count(host.begin(), host.end(), "SaveImageToGallery Image_Save.png"), 1);
    auto lastScreen = std::find_if(host.rbegin(), host.rend(),
                                   [](const std::string& call) { return call.rfind("sendScreen ", 0) == 0; });
    ASSERT_NE(lastScreen, host.rend());
    EXPECT_EQ(*lastScreen, "sendScreen Velmora : LevelScreen") << "and back to the village";

    Image after = photo();
    ASSERT_EQ(after.width(), 768);
    ASSERT_EQ(after.height(), 1024);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        // Inside the nail: decorated, and as the decorated finger is.
        int points = 0, changed = 0, alike = 0;
        for (int across = -80; across <= 80; across += 20) {
            for (int along = -200; along <= 200; along += 25) {
                const auto x = static_cast<float>(across), y = static_cast<float>(along);
                ++points;
                changed += velmora::test::near(at(before, i, {x, y}), at(after, i, {x, y}), 12) ? 0 : 1;
                alike += velmora::test::near(at(after, i, {x, y}), at(after, kDecorated, {x, y}), 24) ? 1 : 0;
            }
        }
        EXPECT_GT(changed, points / 2) << "of " << points;
        EXPECT_GT(alike, points * 2 / 3) << "of " << points;
        // The corners of the polish picture lie outside every nail shape: nothing spills there.
        for (Vec2 corner : {Vec2{-116, -258}, Vec2{116, -258}, Vec2{-116, 258}, Vec2{116, 258}})
            EXPECT_TRUE(velmora::test::near(at(before, i, corner), at(after, i, corner), 12)) << corner.x << corner.y;
    }
}

}  // namespace

#endif
