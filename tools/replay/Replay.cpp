/*
 * Plays a script against the real game and writes what happens to a trace on standard output.
 * runReplay reads the script, finds the assets and the data folder, then sets up the clock, random
 * seed, host, GL context and runner before a Player takes the steps in order. The Player turns
 * each step into runner calls and frames, and the frame number in the trace is also the game's
 * clock, so time moves only when a frame runs. Errors in the trace decide between exit status 0
 * and 1, while a run that cannot be set up for want of a script, assets or data folder returns 2.
 */
#include "tools/replay/Replay.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "proj.desktop/GameRunner.h"
#include "proj.desktop/HostPaths.h"
#include "proj.desktop/NamedCallHost.h"
#include "tools/replay/Fingers.h"
#include "tools/replay/Script.h"
#include "tools/replay/Trace.h"

namespace fs = std::filesystem;
using velmora::hostkit::GameRunner;

namespace replay {
namespace {

constexpr int kBadScript = 2;

// Every host call becomes a trace line; the language is always English and a share is done at once, so that a
// script plays the same on every machine.
class ReplayHost final : public velmora::hostkit::NamedCallHost {
public:
    explicit ReplayHost(Trace& trace) : trace_(trace) {}
    // The runner's constructor needs the host, so the host is built first and gets its runner
    // here. Until then calls are traced, but a shared picture gets no answer.
    void attach(GameRunner* runner) { runner_ = runner; }

protected:
    // Method and argument are joined by one space, so sendScreen with "Velmora : Spa" is traced as
    // "sendScreen Velmora : Spa" under the kind "host".
    void called(std::string_view method, std::string_view argument) override {
        std::string text(method);
        if (!argument.empty()) text.append(" ").append(argument);
        trace_.write("host", text);
    }
    std::string language() override { return "en"; }
    void sharePicture(const std::string&) override {
        // The answer is handed to the runner's later() instead of being given inside the game's
        // own call. The pointer is captured by value, so the callback does not depend on this
        // host.
        if (runner_ != nullptr) runner_->later([runner = runner_] { runner->events().shareDone(); });
    }

private:
    Trace& trace_;
    GameRunner* runner_ = nullptr;
};

// A fresh folder for the game's files that goes away with the run, unless the caller named one.
class DataDir {
public:
    // Leaves the path empty when no temporary folder could be made, which runReplay checks for.
    // Only a folder made here is marked temporary, so a folder named by the caller is never
    // removed.
    explicit DataDir(const std::string& given) {
        if (!given.empty()) {
            path_ = given;
            return;
        }
        std::string base = velmora::hostkit::processEnvironment("TMPDIR");
        std::string pattern = (base.empty() ? std::string("/tmp") : base) + "/velmora-replay-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
            temporary_ = true;
        }
    }
    ~DataDir() {
        std::error_code ec;
        if (temporary_) fs::remove_all(path_, ec);
    }
    DataDir(const DataDir&) = delete;
    DataDir& operator=(const DataDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool temporary_ = false;
};

// Returns nothing after printing the reason, so the caller only has to choose the exit status.
// Parse errors carry the script's line number.
std::optional<std::vector<Step>> readScript(const std::string& name) {
    try {
        if (name == "-") return parseScript(std::cin);
        std::ifstream file(name);
        if (!file) {
            std::fprintf(stderr, "velmora-replay: cannot read the script %s\n", name.c_str());
            return std::nullopt;
        }
        return parseScript(file);
    } catch (const ScriptError& e) {
        std::fprintf(stderr, "%s:%d: %s\n", name == "-" ? "stdin" : name.c_str(), e.line(), e.what());
        return std::nullopt;
    }
}

// Plays the steps. Each input event is followed by one frame; a shot draws the frame as it stands.
class Player {
public:
    Player(GameRunner& runner, Trace& trace, const Options& options)
        : runner_(runner), trace_(trace), options_(options) {}

    void play(const std::vector<Step>& steps) {
        for (const Step& step : steps) run(step);
    }

    void frame() {
        // The number goes up before the game runs, so the clock and all lines traced during this
        // frame already use it. The first frame is number 1.
        trace_.setFrame(++frames_);
        runner_.frame();
        if (options_.drawEveryFrame) draw();
        reportGlErrors();
    }

private:
    void run(const Step& step) {
        switch (step.command) {
            case Command::Wait:
                // Seconds are rounded to the nearest whole frame, so a wait shorter than half a
                // frame runs none.
                for (long n = std::lround(step.seconds * Trace::kFramesPerSecond); n > 0; --n) frame();
                break;
            case Command::Down:
                touch(fingers_.down(step.finger, step.at), step);
                break;
            case Command::Move:
                touch(fingers_.move(step.finger, step.at), step);
                break;
            case Command::Up:
                touch(fingers_.up(step.finger), step);
                break;
            case Command::Cancel:
                touch(fingers_.cancel(), step);
                break;
            case Command::Tap:
                // The press and the lift are separate events with a frame each, so a tap takes two
                // frames of game time.
                touch(fingers_.down(0, step.at), step);
                touch(fingers_.up(0), step);
                break;
            case Command::Glide: {
                std::vector<Point> path = fingers_.glidePath(step.at, step.moves);
                if (path.empty()) {
                    // With finger 0 lifted there is no path, but the frames still run: a glide of
                    // 5 moves takes 5 frames either way, and later steps keep their times.
                    for (int n = 0; n < step.moves; ++n) touch(std::nullopt, step);
                }
                for (Point p : path) touch(fingers_.move(0, p), step);
                break;
            }
            case Command::Pinch:
                touch(fingers_.pinch(step.at, step.second), step);
                break;
            case Command::Back:
                runner_.backKey();
                frame();
                break;
            case Command::Pause:
                runner_.enterBackground();
                frame();
                break;
            case Command::Resume:
                runner_.enterForeground();
                frame();
                break;
            case Command::Banner:
                runner_.events().bannerHeight(step.text);
                frame();
                break;
            case Command::Shot:
                shot(step.text);
                break;
            case Command::Mark:
                // Like a shot, a mark runs no frame, so it carries the number of the last frame
                // played.
                trace_.write("mark", step.text);
                break;
        }
    }

    // One touch event and its frame; a dropped one keeps its frame, so the script's clock does not depend on it.
    void touch(const std::optional<TouchEvent>& event, const Step& step) {
        if (!event) {
            // Once a line, however many moves of a glide go astray.
            if (step.line != lastDropped_) {
                std::fprintf(stderr, "velmora-replay: line %d: dropped, that finger is not %s\n", step.line,
                             step.command == Command::Down ? "up" : "down");
            }
            lastDropped_ = step.line;
        } else {
            for (const TouchPoint& t : event->touches) {
                // Script points are in design space and the runner takes surface positions. The
                // conversion is made for each touch as it is sent, with the director's mapping at
                // that moment.
                velmora::Vec2 at = runner_.director().designToSurface({t.at.x, t.at.y});
                switch (event->phase) {
                    case TouchPhase::Began:
                        // Touches of one event go to the runner one at a time, and the frame
                        // follows after the last. A pinch with both fingers down is therefore two
                        // touchMoved calls and one frame.
                        runner_.touchBegan(t.finger, at);
                        break;
                    case TouchPhase::Moved:
                        runner_.touchMoved(t.finger, at);
                        break;
                    case TouchPhase::Ended:
                        runner_.touchEnded(t.finger, at);
                        break;
                    case TouchPhase::Cancelled:
                        break;
                }
            }
            // The runner's cancel takes no finger or position, so it is sent once for the whole
            // event and not from the loop above.
            if (event->phase == TouchPhase::Cancelled) runner_.touchCancelled();
        }
        frame();
    }

    void draw() {
        runner_.draw();
        glFinish();
        // A shot calls draw outside frame, so draw has to look for errors itself.
        reportGlErrors();
    }

    // Frames upload textures even when nothing is drawn, so errors are looked for after every frame.
    void reportGlErrors() {
        // glGetError hands back one recorded error and clears it, so it is called until nothing is
        // left. Code 0x0502 is traced as "GL error 0x0502".
        for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
            char text[48];
            std::snprintf(text, sizeof text, "GL error 0x%04x", static_cast<unsigned>(e));
            trace_.error(text);
        }
    }

    void shot(const std::string& file) {
        draw();
        int width = options_.width, height = options_.height;
        std::vector<uint8_t> rows(static_cast<size_t>(width) * height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        // GL reads bottom row first; a PNG starts at the top.
        std::vector<uint8_t> topFirst(rows.size());
        // At 600 x 1000 a row is 2400 bytes, and the picture's first row is copied from row 999 of
        // what GL returned.
        size_t stride = static_cast<size_t>(width) * 4;
        for (int y = 0; y < height; ++y) {
            std::copy_n(&rows[static_cast<size_t>(height - 1 - y) * stride], stride, &topFirst[y * stride]);
        }
        std::error_code ec;
        // A relative name is resolved against the working directory, and missing parent folders
        // are made. Errors from these calls are not looked at here; a shot that cannot be saved is
        // traced as an error, and the script plays on.
        fs::path path = fs::absolute(file, ec);
        if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
        velmora::Image picture(width, height, std::move(topFirst), false);
        if (!picture.savePng(path.string(), false)) trace_.error("cannot write the shot " + file);
    }

    GameRunner& runner_;
    Trace& trace_;
    // Held by reference, like the runner and the trace, so all three must outlive the player.
    const Options& options_;
    Fingers fingers_;
    uint64_t frames_ = 0;
    // Script line of the latest dropped event, compared so that one line does not print its
    // message again and again.
    int lastDropped_ = 0;
};

}  // namespace

int runReplay(const Options& options, velmora::Game& game) {
    // The script is parsed in full before anything else is set up, so a mistake on its last line
    // stops the run before the first frame.
    std::optional<std::vector<Step>> steps = readScript(options.script);
    if (!steps) return kBadScript;

    std::optional<std::string> assets =
        velmora::hostkit::findAssets(options.assets, velmora::hostkit::programDirectory());
    if (!assets) {
        std::fprintf(stderr, "velmora-replay: %s%s holds no game assets (%s is missing); name them with --assets DIR\n",
                     options.assets.empty() ? "no assets folder found: " : "",
                     options.assets.empty() ? "" : options.assets.c_str(), velmora::hostkit::kAssetsMarker);
        return kBadScript;
    }
    // Declared before the runner, so a temporary folder is removed only after the game that uses
    // it is gone.
    DataDir data(options.data);
    if (data.path().empty()) {
        std::fprintf(stderr, "velmora-replay: cannot make a data folder\n");
        return kBadScript;
    }
    // A named folder that cannot be made is played all the same, as the game meets it: every save then fails aloud.
    velmora::hostkit::makeDirectories(data.path());

    Trace trace(std::cout);
    // Game time is simulated: whatever reads the clock sees the frame count.
    velmora::setClock([&trace] { return static_cast<double>(trace.frame()) / Trace::kFramesPerSecond; });
    // Seeding comes before the game starts, so random numbers drawn during start-up follow the
    // seed too.
    velmora::seedRandom(options.seed);

    ReplayHost host(trace);
    GameRunner::Setup setup{*assets, data.path(),
                            [&trace](velmora::LogLevel level, std::string_view line) {
                                trace.write(level == velmora::LogLevel::Error ? "error" : "log", line);
                            },
                            nullptr,
                            [&trace](velmora::SoundStart kind, const std::string& name) {
                                trace.write(kind == velmora::SoundStart::Music ? "music" : "sound", name);
                            }};
    int status = 0;
    {
        // The context outlives the runner, so the director lets go of its GL objects while it is current.
        // The display stays initialised: it is the process's one handle, and the leak checker reads the run.
        velmora::OffscreenContext gl(options.width, options.height, {.terminateDisplay = false});
        GameRunner runner(game, host, std::move(setup));
        host.attach(&runner);
        // Once the setup has come this far, a missing context or a failed start is written to the
        // trace and gives status 1, not 2.
        if (!gl.ok()) {
            trace.error("no OpenGL ES 2.0: " + gl.whyNot());
        } else if (!runner.start({static_cast<float>(options.width), static_cast<float>(options.height)})) {
            trace.error("the game did not start");
        } else {
            Player player(runner, trace, options);
            player.play(*steps);
        }
        status = trace.sawError() ? 1 : 0;
    }
    // The clock function refers to the local trace, so it must be taken out before this function
    // returns.
    velmora::setClock({});
    return status;
}

}  // namespace replay
