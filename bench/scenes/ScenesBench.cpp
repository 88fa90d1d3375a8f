// Each scene's frames and its creation, on software GL at 600 x 1000, beside the floors they are judged by:
// - Frame/<scene>: the 95th-percentile frame (update, drawing and glFinish) while busy_<scene>.replay mashes it,
//   counting only frames in which that scene is showing, and apart the 95th percentile of the update alone (the
//   game's and the engine's logic, before any drawing); Floor/BlendedLayers12 is the cost of 12 bare
//   full-window blended quads, the same way.
// - Create/<scene>: making the scene from the board with a cold texture cache, up to its first frame drawn;
//   Decode/<scene> is a bare decode of the pictures that creation read.
// bench/run prints them side by side. The busy scripts come from `tests/sturdy/mash.py SCENE 1 --busy --events 600`.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "Classes/shell/Host.h"
#include "Classes/shell/Navigation.h"
#include "bench/common/ScriptPlayer.h"
#include "bench/common/Timing.h"
#include "engine/Engine.h"
#include "proj.desktop/GameRunner.h"
#include "proj.desktop/NamedCallHost.h"
#include "support/GlContext.h"
#include "tools/replay/Script.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using bench::Clock;
using bench::msSince;
using hostkit::GameRunner;

using bench::kHeight;
using bench::kWidth;

// Knows which screen shows, from the names the scenes send.
class BenchHost final : public hostkit::NamedCallHost {
public:
    std::string screen;

protected:
    void called(std::string_view method, std::string_view argument) override {
        if (method == "sendScreen") screen = argument;
    }
    std::string language() override { return "en"; }
};

// Notes the names of the pictures read while it listens.
class NotingFiles final : public Files {
public:
    using Files::Files;
    bool listening = false;
    mutable std::set<std::string> pictures;
    std::optional<Bytes> read(std::string_view name) const override {
        if (listening && name.ends_with(".png")) pictures.insert(std::string(name));
        return Files::read(name);
    }
};

struct Game1 {
    test::GlContext gl{kWidth, kHeight};
    std::string writable = (fs::temp_directory_path() / "velmora-bench-scenes").string();
    Game game = makeGame();
    BenchHost host;
    std::unique_ptr<GameRunner> runner;
    NotingFiles* files = nullptr;
    std::unique_ptr<bench::ScriptPlayer> player;

    Game1() {
        fs::create_directories(writable);
        std::string assets = std::string(VELMORA_SOURCE_DIR) + "/assets";
        runner = std::make_unique<GameRunner>(
            game, host, GameRunner::Setup{assets, writable, [](LogLevel, std::string_view) {}, nullptr, {}});
        auto noting = std::make_unique<NotingFiles>(assets, writable);
        files = noting.get();
        setFiles(std::move(noting));
        runner->start({kWidth, kHeight});
        player = std::make_unique<bench::ScriptPlayer>(*runner);
    }
    ~Game1() {
        runner.reset();
        fs::remove_all(writable);
    }

    double lastUpdateMs = 0;

    // One frame, drawn and finished when asked; its milliseconds, and those of its update alone in lastUpdateMs.
    double frame(bool drawn) {
        Clock::time_point start = Clock::now();
        runner->frame();
        lastUpdateMs = msSince(start);
        if (drawn) {
            runner->draw();
            glFinish();
        }
        return msSince(start);
    }

    // Plays a script; once its `mark mash` has passed, every frame is drawn, and timed while one of `screens` shows.
    std::vector<double> play(const std::vector<replay::Step>& steps, const std::set<std::string>& screens,
                             std::vector<double>& updates) {
        std::vector<double> timed;
        bool timing = false;
        auto step = [&] {
            double ms = frame(timing);
            // A frame that sends the scene away makes the next one: that is creation, timed on its own below.
            if (timing && screens.contains(host.screen) && !navigation::changeUnderWay()) {
                timed.push_back(ms);
                updates.push_back(lastUpdateMs);
            }
        };
        player->play(steps, step, [&](const std::string& text) {
            if (text == "mash 1") timing = true;
        });
        return timed;
    }

    // Back to the title the way a player gets there, and a moment for it to settle.
    void toTitle() {
        navigation::leaveTo(Destination::Title, Change::Direct);
        for (int n = 0; n < 120; ++n) frame(false);
    }
};

Game1& game() {
    static Game1 g;
    return g;
}

std::vector<replay::Step> busyScript(const std::string& scene) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/bench/scenes/busy_" + scene + ".replay");
    return replay::parseScript(in);
}

struct Level {
    const char* name;
    Destination destination;
    std::set<std::string> screens;
};

const Level kLevels[] = {
    {"title", Destination::Title, {"Velmora : MainScreen"}},
    {"story", Destination::Story, {"Velmora : StoryView"}},
    {"board", Destination::Board, {"Velmora : LevelScreen"}},
    {"spa", Destination::Spa, {"Velmora : Spa"}},
    {"makeup", Destination::Makeup, {"Velmora : Makeup"}},
    {"nails", Destination::Nails, {"Velmora : NailView", "Velmora : Clipping_finger"}},
    {"dressup", Destination::DressUp, {"Velmora : dressupView"}},
    {"photo", Destination::Photo, {"Velmora : cameraView"}},
};

void BM_Frame(benchmark::State& state, const Level* level) {
    Game1& g = game();
    std::vector<replay::Step> steps = busyScript(level->name);
    std::vector<double> frames, updates;
    for ([[maybe_unused]] auto _ : state) {
        g.toTitle();
        updates.clear();
        frames = g.play(steps, level->screens, updates);
        state.SetIterationTime(bench::percentile(frames, 0.95) / 1000);
    }
    state.counters["p95_ms"] = bench::percentile(frames, 0.95);
    state.counters["update_p95_ms"] = bench::percentile(updates, 0.95);
    state.counters["frames"] = static_cast<double>(frames.size());
}

// Twelve full-window quads of one half-transparent texture, blended over each other, and glFinish.
void BM_BlendedLayers12(benchmark::State& state) {
    Game1& g = game();
    (void)g;
    const char* vs =
        "attribute vec2 p; varying vec2 t; void main() { t = p * 0.5 + 0.5; gl_Position = vec4(p, 0, 1); }";
    const char* fs =
        "precision mediump float; varying vec2 t; uniform sampler2D s; void main() { gl_FragColor = "
        "texture2D(s, t); }";
    auto shader = [](GLenum kind, const char* text) {
        GLuint s = glCreateShader(kind);
        glShaderSource(s, 1, &text, nullptr);
        glCompileShader(s);
        return s;
    };
    GLuint program = glCreateProgram();
    glAttachShader(program, shader(GL_VERTEX_SHADER, vs));
    glAttachShader(program, shader(GL_FRAGMENT_SHADER, fs));
    glBindAttribLocation(program, 0, "p");
    glLinkProgram(program);
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = static_cast<uint8_t>(i / 4 % 251), pixels[i + 1] = 90, pixels[i + 2] = 60, pixels[i + 3] = 128;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const float quad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glViewport(0, 0, kWidth, kHeight);
    std::vector<double> frames;
    for ([[maybe_unused]] auto _ : state) {
        Clock::time_point start = Clock::now();
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, quad);
        for (int layer = 0; layer < 12; ++layer) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glFinish();
        frames.push_back(msSince(start));
        state.SetIterationTime(frames.back() / 1000);
    }
    glDeleteTextures(1, &texture);
    glDeleteProgram(program);
    state.counters["p95_ms"] = bench::percentile(frames, 0.95);
}

// From the board, with no picture cached, to the scene's first frame drawn; then a bare decode of what it read.
void BM_Create(benchmark::State& state, const Level* level) {
    Game1& g = game();
    std::vector<double> made;
    std::set<std::string> pictures;
    for ([[maybe_unused]] auto _ : state) {
        navigation::leaveTo(Destination::Board, Change::Direct);
        for (int n = 0; n < 30; ++n) g.frame(false);
        g.runner->director().textures().clear();
        g.files->pictures.clear();
        g.files->listening = true;
        Clock::time_point start = Clock::now();
        navigation::leaveTo(level->destination, Change::Direct);
        g.frame(true);
        made.push_back(msSince(start));
        g.files->listening = false;
        pictures = g.files->pictures;
        state.SetIterationTime(made.back() / 1000);
    }
    double decode = 0;
    for (const std::string& name : pictures) {
        Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(Image::load(name));
        decode += msSince(start);
    }
    std::sort(made.begin(), made.end());
    state.counters["create_ms"] = made[made.size() / 2];
    state.counters["decode_ms"] = decode;
    state.counters["pictures"] = static_cast<double>(pictures.size());
}

[[maybe_unused]] const bool registered = [] {
    benchmark::RegisterBenchmark("Floor/BlendedLayers12", BM_BlendedLayers12)
        ->UseManualTime()
        ->Iterations(300)
        ->Unit(benchmark::kMillisecond);
    for (const Level& level : kLevels) {
        benchmark::RegisterBenchmark((std::string("Frame/") + level.name).c_str(), BM_Frame, &level)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    for (const Level& level : kLevels) {
        benchmark::RegisterBenchmark((std::string("Create/") + level.name).c_str(), BM_Create, &level)
            ->UseManualTime()
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
