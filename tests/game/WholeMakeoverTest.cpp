// One whole makeover in velmora-replay, as a new player plays it: the splash, the title and the whole story without a
// touch, the village, then every level by its own play-through (the spa's sixteen treatments, a makeover at the
// makeup table, the nail salon's decorations and photo, the wardrobe, the studio) to the photo saved last. The levels'
// scripts stay the one source of their touches: this test only cuts them at their marks and chains them. A plain
// studio visit, with nothing made over, is the photo to compare against. Set VELMORA_GAME_SHOTS to a folder to keep
// the shots, the composed scripts and the data folders.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <set>

#include "engine/render/Image.h"
#include "game/MakeoverScript.h"
#include "hosts/probe/Programs.h"
#include "support/Pictures.h"

#ifdef VELMORA_REPLAY

namespace {

using makeover::commands;
using makeover::script;
using makeover::wholeMakeover;
using probe::fs::path;

class WholeMakeover : public testing::Test {
protected:
    // Runs the script in a data folder of its own; the trace. Shots are drawn only when they are to be kept.
    std::string replay(const std::string& tag, const std::string& text) {
        path shots = probe::fs::absolute(folder(tag));
        std::string played;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("shot ", 0) == 0 && keep_ == nullptr) continue;
            played += std::regex_replace(line, std::regex("SHOTS"), shots.string()) + '\n';
        }
        probe::fs::create_directories(shots / "data");
        std::ofstream(shots / "game.replay") << played;
        probe::Ran ran = probe::run({VELMORA_REPLAY, "--assets", std::string(VELMORA_SOURCE_DIR) + "/assets", "--data",
                                     (shots / "data").string(), (shots / "game.replay").string()},
                                    probe::environmentWith({}), dir_.path());
        EXPECT_EQ(ran.status, 0) << tag << ": " << ran.err;
        // Every touch made sense where the cuts put it: no finger left down or lifted twice across a seam.
        EXPECT_EQ(ran.err, "") << tag;
        return ran.out;
    }
    path folder(const std::string& tag) const { return keep_ != nullptr ? path(keep_) / tag : dir_ / tag; }

    static std::vector<std::string> linesOf(const std::string& trace, const std::string& kind) {
        std::vector<std::string> found;
        std::istringstream lines(trace);
        for (std::string line; std::getline(lines, line);) {
            size_t space = line.find(' ');
            if (space != std::string::npos && line.compare(space + 1, kind.size() + 1, kind + " ") == 0)
                found.push_back(line.substr(space + kind.size() + 2));
        }
        return found;
    }
    // The trace of one level, from its mark to the next level's.
    static std::string level(const std::string& trace, const std::string& name) {
        size_t from = trace.find(" mark level " + name + "\n");
        if (from == std::string::npos) return {};
        size_t to = trace.find(" mark level ", from + 1);
        return trace.substr(from, to == std::string::npos ? std::string::npos : to - from);
    }
    // The screens the host is told of; the salon's fingers, which each report their own, left out.
    static std::vector<std::string> screens(const std::string& trace) {
        std::vector<std::string> shown;
        for (const std::string& call : linesOf(trace, "host"))
            if (call.rfind("sendScreen ", 0) == 0 && call != "sendScreen Velmora : Clipping_finger")
                shown.push_back(call.substr(11));
        return shown;
    }
    static int count(const std::vector<std::string>& lines, const std::string& text) {
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }

    probe::ScratchDir dir_{"whole-makeover"};
    const char* keep_ = std::getenv("VELMORA_GAME_SHOTS");
};

TEST_F(WholeMakeover, FromTheSplashThroughEveryLevelToHerSavedPhoto) {
    std::string trace = replay("whole", wholeMakeover());
    std::string plain =
        replay("plain", commands(script("dressup", "to_the_board.replay")) + script("photo", "studio_visit.replay"));

    for (const std::string& run : {trace, plain}) EXPECT_EQ(linesOf(run, "error"), std::vector<std::string>{});
    EXPECT_EQ(screens(trace), (std::vector<std::string>{
                                  "Velmora : MainScreen", "Velmora : StoryView", "Velmora : LevelScreen",
                                  "Velmora : Spa", "Velmora : LevelScreen", "Velmora : Makeup", "Velmora : LevelScreen",
                                  "Velmora : NailView", "Velmora : LevelScreen", "Velmora : dressupView",
                                  "Velmora : LevelScreen", "Velmora : cameraView", "Velmora : LevelScreen"}));
    // Each level is left for the village from inside its own part of the run, not later.
    for (const char* name : {"spa", "makeup", "nails", "wardrobe", "studio"}) {
        std::vector<std::string> shown = screens(level(trace, name));
        EXPECT_EQ(shown.empty() ? std::string() : shown.back(), "Velmora : LevelScreen") << name;
    }
    EXPECT_EQ(count(linesOf(level(trace, "spa"), "log"), "phasecomplete16"), 1)
        << "every treatment of the spa finished";

    const std::string saved = "SaveImageToGallery Image_Save.png";
    EXPECT_EQ(count(linesOf(level(trace, "nails"), "host"), saved), 1) << "the salon's photo";
    EXPECT_GE(count(linesOf(level(trace, "studio"), "host"), saved), 1) << "the studio's photo";
    for (const char* name : {"title", "spa", "makeup", "wardrobe"})
        EXPECT_EQ(count(linesOf(level(trace, name), "host"), saved), 0) << name;
    // She walks into the studio wearing what the wardrobe left on her.
    EXPECT_EQ(count(linesOf(level(trace, "studio"), "log"), "neck=>5 hair=>4 crown=>3"), 1);

    // The photo saved last is a picture of the whole design space, and her painted face is in it.
    std::string file = probe::readFile(folder("whole") / "data" / "Image_Save.png");
    ASSERT_GE(file.size(), 8U);
    EXPECT_EQ(file.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    velmora::Image photo =
        velmora::Image::load((folder("whole") / "data" / "Image_Save.png").string(), velmora::Premultiply::No);
    velmora::Image plainPhoto =
        velmora::Image::load((folder("plain") / "data" / "Image_Save.png").string(), velmora::Premultiply::No);
    ASSERT_EQ(photo.width(), 768);
    ASSERT_EQ(photo.height(), 1024);
    ASSERT_EQ(plainPhoto.width(), 768);
    ASSERT_EQ(plainPhoto.height(), 1024);
    // Emma stands in her bottom-left corner in both: lips and cheeks painted, the set around them the same.
    EXPECT_GT(velmora::meanDifference(photo, plainPhoto, 180, 340, 225, 366), 8.0) << "lips and cheeks";
    EXPECT_LT(velmora::meanDifference(photo, plainPhoto, 400, 40, 560, 160), 6.0) << "the same set around them";
}

// The same makeover with a data folder the game cannot write: one it may not write to and one that is a file. The
// system's own user writes anywhere, so under it the run is made as nobody, or, where nobody cannot reach the
// program, with the folder mounted read-only in a mount namespace of the run's own. It still plays from the splash to
// the studio's photo; every save it loses is an error naming the file and why; and no photo, not even the one an
// earlier run left in the folder, is handed to the gallery.
TEST_F(WholeMakeover, WithADataFolderItCannotWriteItPlaysThroughAndNamesEveryLostSave) {
    struct Case {
        const char* tag;
        std::string why;
    } cases[] = {{"read-only", "Permission denied"}, {"a-file", "Not a directory"}};
    const bool root = ::geteuid() == 0;
    const std::vector<std::string> asNobody = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    const std::string old = probe::readFile(path(VELMORA_SOURCE_DIR) / "assets/Splash.png");
    std::string played;
    std::istringstream lines(wholeMakeover());
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("shot ", 0) != 0) played += line + '\n';
    std::ofstream(dir_ / "unwritable.replay") << played;
    probe::fs::permissions(dir_.path(), probe::fs::perms::owner_all | probe::fs::perms::group_read |
                                            probe::fs::perms::group_exec | probe::fs::perms::others_read |
                                            probe::fs::perms::others_exec);

    std::vector<std::unique_ptr<probe::Program>> runs;
    for (const Case& c : cases) {
        path data = dir_ / c.tag;
        std::vector<std::string> command;
        if (std::string(c.tag) == "read-only") {
            probe::fs::create_directories(data);
            std::ofstream(data / "Image_Save.png") << old;  // an earlier run's photo
            probe::fs::permissions(data, probe::fs::perms::owner_read | probe::fs::perms::owner_exec);
            if (root) {
                std::vector<std::string> reach = asNobody;
                reach.insert(reach.end(), {"test", "-x", VELMORA_REPLAY, "-a", "-r",
                                           std::string(VELMORA_SOURCE_DIR) + "/assets/Splash.png", "-a", "-r",
                                           (dir_ / "unwritable.replay").string()});
                if (probe::run(reach, probe::environmentWith({}), dir_.path()).status == 0) {
                    EXPECT_EQ(::chown(data.c_str(), 65534, 65534), 0);
                    command = asNobody;
                } else {
                    command = {"unshare",
                               "-m",
                               "--propagation",
                               "private",
                               "sh",
                               "-c",
                               "mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" && exec \"$@\"",
                               data.string()};
                    cases[0].why = "Read-only file system";
                }
            }
        } else {
            std::ofstream(data) << "not a folder";
        }
        for (const std::string& arg :
             {std::string(VELMORA_REPLAY), std::string("--assets"), std::string(VELMORA_SOURCE_DIR) + "/assets",
              std::string("--data"), data.string(), (dir_ / "unwritable.replay").string()})
            command.push_back(arg);
        runs.push_back(std::make_unique<probe::Program>(command, probe::environmentWith({}), dir_.path()));
    }

    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        path data = dir_ / c.tag;
        EXPECT_EQ(runs[i]->wait(std::chrono::minutes(10)), 1) << c.tag << ": errors, not a crash\n" << runs[i]->err();
        EXPECT_EQ(runs[i]->err(), "") << c.tag;
        std::string trace = runs[i]->out();

        EXPECT_EQ(screens(trace),
                  (std::vector<std::string>{"Velmora : MainScreen", "Velmora : StoryView", "Velmora : LevelScreen",
                                            "Velmora : Spa", "Velmora : LevelScreen", "Velmora : Makeup",
                                            "Velmora : LevelScreen", "Velmora : NailView", "Velmora : LevelScreen",
                                            "Velmora : dressupView", "Velmora : LevelScreen", "Velmora : cameraView",
                                            "Velmora : LevelScreen"}))
            << c.tag;
        EXPECT_EQ(count(linesOf(level(trace, "spa"), "log"), "phasecomplete16"), 1) << c.tag;

        // Every error is a save that failed, named with its reason, or the scene's word on what it goes without.
        std::set<std::string> lost;
        const std::string prefix = "cannot write " + data.string() + "/";
        for (const std::string& error : linesOf(trace, "error")) {
            if (error.rfind(prefix, 0) == 0) {
                std::string rest = error.substr(prefix.size());
                size_t colon = rest.find(": ");
                EXPECT_EQ(rest.substr(colon + 2), c.why) << c.tag << ": " << error;
                lost.insert(rest.substr(0, colon));
            } else {
                EXPECT_TRUE(error.rfind("cannot write the photo Image_Save.png", 0) == 0 ||
                            error.rfind("cannot write the painted face Makeup_Photo_", 0) == 0)
                    << c.tag << ": " << error;
            }
        }
        EXPECT_EQ(lost, (std::set<std::string>{"Image_Save.png", "Makeup_Photo_Blush.png", "Makeup_Photo_EyeBrow.png",
                                               "Makeup_Photo_EyeLash.png", "Makeup_Photo_EyeLiner.png",
                                               "Makeup_Photo_EyeShadow.png", "Makeup_Photo_Lips.png", "settings.json"}))
            << c.tag;
        for (const std::string& call : linesOf(trace, "host"))
            EXPECT_TRUE(call.rfind("SaveImage", 0) != 0) << c.tag << ": a photo was handed on: " << call;
    }
    EXPECT_EQ(probe::readFile(dir_ / "read-only/Image_Save.png"), old) << "the earlier photo stays as it was";
    probe::fs::permissions(dir_ / "read-only", probe::fs::perms::owner_all);
}

}  // namespace

#endif
