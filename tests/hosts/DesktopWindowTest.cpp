// The desktop program as a player meets it: a real window on an Xvfb display, real mouse and key events from
// xdotool, and the probe application reporting what reached it.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/hosts/probe/Programs.h"

using namespace probe;

namespace {

// Gives an empty string when the variable is unset, because a std::string must not be built from a
// null pointer. SetUp appends its own option after a colon, so options the caller set stay in
// force beside it.
std::string asanOptions() {
    const char* given = std::getenv("ASAN_OPTIONS");
    return given != nullptr ? given : "";
}

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

// One X server for the whole suite, on a display number it picks itself.
class DisplayServer {
public:
    // With -displayfd 1 the server picks a free display number and writes it to its standard
    // output, so suites running side by side do not fight over one number.
    explicit DisplayServer(const fs::path& dir)
        : server_({"Xvfb", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-displayfd", "1"}, environmentWith({}),
                  dir) {
        // Polls for up to 500 x 10 ms, about five seconds. If no number comes, display_ stays
        // empty and each test's SetUp fails on that.
        for (int i = 0; i < 500 && display_.empty(); ++i) {
            std::string out = server_.out();
            // The newline shows that the number is complete; without this check a half-written
            // "12" could be taken as display 1. "99\n" becomes ":99".
            if (!out.empty() && out.back() == '\n') display_ = ":" + out.substr(0, out.size() - 1);
            std::this_thread::sleep_for(10ms);
        }
    }
    // The server is asked to stop and given up to five seconds to do so before the members are
    // destroyed.
    ~DisplayServer() {
        server_.signal(SIGTERM);
        server_.wait(5s);
    }
    const std::string& display() const { return display_; }

private:
    Program server_;
    std::string display_;
};

// Each test gets its own scratch folder and its own game process, while the X server is shared
// through the static pointers. SetUp leaves the window's id in window_, and the helpers below send
// their input and questions to that id.
class DesktopWindow : public testing::Test {
protected:
    // GoogleTest runs this once per suite, so the derived fixture at the end, being a suite of its
    // own, starts a second server after the first is torn down.
    static void SetUpTestSuite() {
        serverDir_ = new ScratchDir("xvfb");
        server_ = new DisplayServer(serverDir_->path());
    }
    static void TearDownTestSuite() {
        // The server goes before the folder it was started with.
        delete server_;
        delete serverDir_;
    }

    void SetUp() override {
        ASSERT_FALSE(server_->display().empty()) << "Xvfb did not start";
        fs::create_directories(dir_ / "assets");
        std::ofstream(dir_ / "assets/Splash.png") << "stand-in";
        fs::create_directories(dir_ / "bin");
        // The desktop's opener, replaced by one that notes what it was given.
        std::ofstream(dir_ / "bin/xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$OPENED\"\n";
        // PATH below lists bin first, but a search of PATH passes over a file that is not
        // executable and would go on to the system's own opener.
        fs::permissions(dir_ / "bin/xdg-open", fs::perms::owner_all);
        // The empty values blot out the tester's own session: without XDG folders the game falls
        // back to HOME, which lies in the scratch folder, and without LC_ALL and LC_MESSAGES the
        // language comes from LANG.
        env_ = environmentWith({{"DISPLAY", server_->display()},
                                {"HOME", (dir_ / "home").string()},
                                {"XDG_CONFIG_HOME", ""},
                                {"XDG_DATA_HOME", ""},
                                {"LC_ALL", ""},
                                {"LC_MESSAGES", ""},
                                {"LANG", "de_DE.UTF-8"},
                                {"OPENED", (dir_ / "opened").string()},
                                {"ALSOFT_DRIVERS", "null"},
                                // Under the sanitizers: SDL unloads the GL driver as it closes, and what the driver
                                // leaves behind can no longer be told apart, so leaks are checked in the replay only.
                                {"ASAN_OPTIONS", asanOptions() + ":detect_leaks=0"},
                                {"PATH", (dir_ / "bin").string() + ":" + std::getenv("PATH")}});
        // data_ is read here and not fixed earlier, so a derived fixture can point it elsewhere
        // before calling this SetUp.
        game_ =
            std::make_unique<Program>(std::vector<std::string>{VELMORA_DESKTOP_PROBE, "--verbose", "--assets",
                                                               (dir_ / "assets").string(), "--data", data_.string()},
                                      env_, dir_.path());
        // This line is both the sign that the probe is up and the proof that LANG=de_DE.UTF-8
        // arrived as "de".
        ASSERT_TRUE(game_->awaitErr("probe language de")) << game_->err();
        // --sync waits until such a window exists. The name is a regular expression, so the
        // anchors keep out windows whose title merely contains the word.
        window_ = xdo({"search", "--sync", "--onlyvisible", "--name", "^Velmora$"});
        ASSERT_FALSE(window_.empty()) << game_->err();
        // No window manager is started on this display, so nothing else gives the window the focus
        // that key events follow.
        xdo({"windowfocus", "--sync", window_});
    }

    // wait gives no value when the ten seconds run out, and that is not equal to 0 either, so a
    // game that hangs fails here just as one that exits with an error does.
    void TearDown() override {
        game_->signal(SIGTERM);
        std::optional<int> status = game_->wait(10s);
        EXPECT_EQ(status, 0) << "closing the window ends the game cleanly\n" << game_->err();
    }

    // Runs one xdotool command to its end and returns what it printed. The trailing newlines go
    // because SetUp passes the printed window id back as an argument.
    std::string xdo(const std::vector<std::string>& args) {
        std::vector<std::string> all{"xdotool"};
        all.insert(all.end(), args.begin(), args.end());
        Ran ran = run(all, env_, dir_.path());
        std::string out = ran.out;
        while (!out.empty() && out.back() == '\n') out.pop_back();
        return out;
    }

    // The --shell form prints KEY=value lines. Keys other than these four are ignored, and a key
    // that does not come leaves its field at 0.
    Geometry geometry() {
        std::istringstream shell(xdo({"getwindowgeometry", "--shell", window_}));
        Geometry g;
        for (std::string line; std::getline(shell, line);) {
            auto eq = line.find('=');
            if (eq == std::string::npos) continue;
            std::string key = line.substr(0, eq);
            int value = std::atoi(line.c_str() + eq + 1);
            if (key == "X") g.x = value;
            if (key == "Y") g.y = value;
            if (key == "WIDTH") g.width = value;
            if (key == "HEIGHT") g.height = value;
        }
        return g;
    }

    // A point of the design space (origin bottom left) in window pixels.
    std::vector<std::string> at(float x, float y) {
        // The size is asked for on each call, so points stay right after a resize. In a 300 x 500
        // window (384, 512) becomes pixel (150, 250), and y is turned over because window pixels
        // count from the top.
        Geometry g = geometry();
        return {std::to_string(std::lround(x * g.width / 768)),
                std::to_string(std::lround((1024 - y) * g.height / 1024))};
    }

    void mouseTo(float x, float y) {
        auto p = at(x, y);
        // With --window the pixels count from the window's corner; without it they would be places
        // on the screen.
        xdo({"mousemove", "--window", window_, p[0], p[1]});
    }

    static inline ScratchDir* serverDir_ = nullptr;
    static inline DisplayServer* server_ = nullptr;
    ScratchDir dir_{"desktop"};
    fs::path data_ = dir_ / "data";
    std::vector<std::string> env_;
    std::unique_ptr<Program> game_;
    std::string window_;
};

// Design units are whole numbers in the probe's lines, and one window pixel is more than one unit.
bool near(const std::string& log, const std::string& what, int x, int y) {
    for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            // The newline ends the number, so a search for "384 51" does not match "384 512". For
            // (384, 512) the loops try the 25 lines from "382 510" to "386 514".
            std::string line = what + " " + std::to_string(x + dx) + " " + std::to_string(y + dy) + "\n";
            if (log.find(line) != std::string::npos) return true;
        }
    }
    return false;
}

uint32_t bigEndian(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    // The cast matters where char is signed: a byte of 0x80 or more would otherwise widen to a
    // negative number and overwrite the higher bytes with ones. The bytes 0, 0, 3, 0 give 768. The
    // caller must make sure that four bytes follow `at`.
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
    return v;
}

}  // namespace

TEST_F(DesktopWindow, OpensAtThreeByFiveAndKeepsThatShapeWhenResized) {
    Geometry g = geometry();
    EXPECT_NEAR(g.width * 5.0 / 3.0, g.height, 2);
    EXPECT_LE(g.height, 1024);
    EXPECT_GE(g.height, 800) << "it fills most of the display's height";

    // A square is asked for on purpose: the largest 3:5 shape inside 500 x 500 is 300 x 500.
    xdo({"windowsize", "--sync", window_, "500", "500"});
    Geometry resized;
    // The correction to 3:5 may come after xdotool has returned, so the size is polled for up to
    // two seconds or so.
    for (int i = 0; i < 200; ++i) {
        resized = geometry();
        if (resized.width == 300 && resized.height == 500) break;
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(resized.width, 300);
    EXPECT_EQ(resized.height, 500);

    // The game keeps hearing the player at the new size: the centre is still the design space's centre.
    mouseTo(384, 512);
    xdo({"click", "1"});
    // The end of the touch is awaited because its beginning is logged earlier, so the log then
    // holds both.
    EXPECT_TRUE(game_->awaitErr("probe ended 0")) << game_->err();
    EXPECT_TRUE(near(game_->err(), "probe began 0", 384, 512)) << game_->err();
}

TEST_F(DesktopWindow, MouseDragAndEscapeReachTheGame) {
    mouseTo(384, 512);
    xdo({"mousedown", "1"});
    mouseTo(484, 312);
    xdo({"mouseup", "1"});
    xdo({"key", "Escape"});
    // The key is sent last, so once it is logged the whole drag before it is in the log too.
    ASSERT_TRUE(game_->awaitErr("probe key 6")) << game_->err();
    std::string log = game_->err();
    EXPECT_TRUE(near(log, "probe began 0", 384, 512)) << log;
    EXPECT_TRUE(near(log, "probe moved 0", 484, 312)) << log;
    EXPECT_TRUE(near(log, "probe ended 0", 484, 312)) << log;
    EXPECT_EQ(log.find("probe began 1"), std::string::npos) << "a plain drag is one finger";
    // The probe's back key asks for a picture that is not there: the host prints the engine's error as it is.
    EXPECT_TRUE(game_->awaitErr("Missing.png")) << log;
}

TEST_F(DesktopWindow, AButtonReleasedOutsideTheWindowStillEndsTheTouch) {
    mouseTo(384, 512);
    xdo({"mousedown", "1"});
    Geometry g = geometry();
    // The next move goes to screen point (5, 5), which is outside the window only if the window
    // starts further right than that.
    ASSERT_GT(g.x, 20) << "the window is centred, so its left is free";
    xdo({"mousemove", "5", "5"});
    xdo({"mouseup", "1"});
    EXPECT_TRUE(game_->awaitErr("probe ended 0")) << game_->err();
}

TEST_F(DesktopWindow, CtrlDragIsTheSecondFingerAroundTheFirst) {
    mouseTo(300, 500);
    xdo({"keydown", "ctrl"});
    // Ctrl is already down when the button is pressed, so both fingers begin at the same point and
    // only finger 1 follows the mouse.
    xdo({"mousedown", "1"});
    mouseTo(500, 700);
    xdo({"mouseup", "1"});
    xdo({"keyup", "ctrl"});
    ASSERT_TRUE(game_->awaitErr("probe ended 0")) << game_->err();
    std::string log = game_->err();
    EXPECT_TRUE(near(log, "probe began 0", 300, 500)) << log;
    EXPECT_TRUE(near(log, "probe began 1", 300, 500)) << log;
    EXPECT_TRUE(near(log, "probe moved 1", 500, 700)) << log;
    EXPECT_TRUE(near(log, "probe ended 0", 300, 500)) << "the first finger stayed where the drag began\n" << log;
    // A move carries every finger that is down, so the pivot comes with it, where it stays.
    EXPECT_TRUE(near(log, "probe moved 0", 300, 500)) << log;
}

TEST_F(DesktopWindow, HidingTheWindowPausesTheGameAndShowingItResumes) {
    xdo({"windowunmap", "--sync", window_});
    // The pause is awaited before the window is shown again, so the two changes cannot overtake
    // each other.
    EXPECT_TRUE(game_->awaitErr("probe background")) << game_->err();
    xdo({"windowmap", "--sync", window_});
    EXPECT_TRUE(game_->awaitErr("probe foreground")) << game_->err();
}

TEST_F(DesktopWindow, ShareStoresThePictureAsSeenAndHandsItToTheOpener) {
    mouseTo(20, 1004);
    xdo({"click", "1"});
    ASSERT_TRUE(game_->awaitErr("probe share done")) << game_->err();
    EXPECT_TRUE(game_->err().find("host SaveImageAndroidJNI Image_Save.png") != std::string::npos);

    fs::path gallery = dir_ / "home/Pictures/Velmora";
    std::vector<fs::path> pictures;
    for (const auto& entry : fs::directory_iterator(gallery)) pictures.push_back(entry.path());
    ASSERT_EQ(pictures.size(), 1u);
    std::string png = readFile(pictures[0]);
    // A PNG starts with an 8-byte signature, then the header chunk's length and type at 4 bytes
    // each. The width is therefore at byte 16 and the height at 20, which takes 24 bytes.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(bigEndian(png, 16), 768u);
    EXPECT_EQ(bigEndian(png, 20), 1280u) << "the 768 x 1024 picture is stored at the window's 3:5";

    std::string opened;
    // The opener is a process of its own and may write its note after the game has reported the
    // share as done.
    for (int i = 0; i < 200 && opened.empty(); ++i) {
        opened = readFile(dir_ / "opened");
        std::this_thread::sleep_for(10ms);
    }
    // The script appends one line per call, so equality with a single line also shows that it was
    // called just once.
    EXPECT_EQ(opened, pictures[0].string() + "\n");
}

// A data folder that is a file: the game plays all the same, and the player is told once, on start, what is lost.
class DesktopWindowWithoutADataFolder : public DesktopWindow {
protected:
    void SetUp() override {
        // The path and the file have to be in place before the base SetUp, which starts the game
        // with them.
        data_ = dir_ / "data-file";
        std::ofstream(data_) << "not a folder";
        DesktopWindow::SetUp();
    }
};

TEST_F(DesktopWindowWithoutADataFolder, PlaysAndSaysOnceWhereItCannotSave) {
    std::string said = "velmora: cannot save in " + data_.string() +
                       " (Not a directory): the game plays, but keeps no settings, no painted face and no photo\n";
    std::string log = game_->err();
    ASSERT_NE(log.find(said), std::string::npos) << log;
    EXPECT_EQ(log.find(said), log.rfind(said)) << "said once";

    // A picture the game cannot write is named, with the reason, and nothing reaches the gallery.
    mouseTo(20, 1004);
    xdo({"click", "1"});
    ASSERT_TRUE(game_->awaitErr("cannot put Image_Save.png in the gallery")) << game_->err();
    EXPECT_NE(game_->err().find("velmora: error: cannot write " + data_.string() + "/Image_Save.png: Not a directory"),
              std::string::npos)
        << game_->err();
    EXPECT_FALSE(fs::exists(dir_ / "home/Pictures/Velmora")) << "nothing was stored";
    // The file in the folder's place keeps its content, so the failed saves did not overwrite it.
    EXPECT_EQ(readFile(data_), "not a folder");
}

TEST(DesktopProgram, SaysClearlyWhyItCannotStart) {
    ScratchDir dir("desktop-fail");
    fs::create_directories(dir / "assets");
    std::ofstream(dir / "assets/Splash.png") << "stand-in";
    auto noDisplay = environmentWith({{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"HOME", dir.path().string()}});

    Ran headless = run({VELMORA_DESKTOP_PROBE, "--assets", (dir / "assets").string()}, noDisplay, dir.path());
    EXPECT_EQ(headless.status, 1);
    EXPECT_NE(headless.err.find("cannot open a window"), std::string::npos) << headless.err;
    // Exactly one newline means that the player gets one line and no trail of further errors.
    EXPECT_EQ(std::count(headless.err.begin(), headless.err.end(), '\n'), 1) << headless.err;

    // There is no display here either, yet the complaint is about the assets, so they are looked
    // for before a window is tried.
    Ran noAssets = run({VELMORA_DESKTOP_PROBE, "--assets", (dir / "nothing").string()}, noDisplay, dir.path());
    EXPECT_EQ(noAssets.status, 1);
    EXPECT_NE(noAssets.err.find("no game assets"), std::string::npos) << noAssets.err;
    EXPECT_EQ(std::count(noAssets.err.begin(), noAssets.err.end(), '\n'), 1) << noAssets.err;

    Ran help = run({VELMORA_DESKTOP_PROBE, "--help"}, noDisplay, dir.path());
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--assets"), std::string::npos);
    EXPECT_NE(help.out.find("--data"), std::string::npos);

    Ran wrong = run({VELMORA_DESKTOP_PROBE, "--fullscreen"}, noDisplay, dir.path());
    // Status 2 marks a wrong command line, apart from the 1 of a start that failed.
    EXPECT_EQ(wrong.status, 2);
}

TEST_F(DesktopWindow, WithoutAGlDriverItSaysSoAndStops) {
    std::vector<std::string> env = env_;
    // Mesa looks for its drivers in this folder, which does not exist. DISPLAY is still valid in
    // the copied environment, so the failure is about OpenGL and not about the display.
    env.push_back("LIBGL_DRIVERS_PATH=" + (dir_ / "no drivers").string());
    Ran ran = run({VELMORA_DESKTOP_PROBE, "--assets", (dir_ / "assets").string(), "--data", (dir_ / "data").string()},
                  env, dir_.path());
    EXPECT_EQ(ran.status, 1);
    EXPECT_NE(ran.err.find("velmora: cannot make an OpenGL ES 2.0 window"), std::string::npos) << ran.err;
}
