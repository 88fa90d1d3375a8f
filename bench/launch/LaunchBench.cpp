// From launch to the splash on screen, on software GL at 600 x 1000: the replay host (velmora-replay) started as a
// process of its own, drawing every frame, with a script that marks the trace as soon as its first frame has been
// drawn; the time from just before the process is started to the moment that mark reaches us. It covers loading
// the program and its libraries, the GL context, the engine, the audio engine, the game's start and the splash's
// first frame. The game keeps one data folder across the launches, as on a phone: the figure is the median of ten
// launches after the first, and the very first launch (no settings yet) is reported beside it. bench/run holds the
// figure to 0.3 s.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/common/Timing.h"

extern char** environ;

namespace {

using velmora::bench::Clock;

// The first frame runs the first scene and, under --draw, draws it; the mark follows it into the trace.
constexpr char kScript[] = "wait 0.017\nmark splash drawn\n";

// Milliseconds from the start of the process to the mark, or a negative number when it never came.
double launchOnce(const std::string& data) {
    int in[2], out[2];
    if (pipe(in) != 0) return -1;
    if (pipe(out) != 0) {
        close(in[0]), close(in[1]);
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string assets = std::string(VELMORA_SOURCE_DIR) + "/assets";
    std::vector<std::string> args = {VELMORA_REPLAY, "--assets", assets, "--data", data, "--draw", "-"};
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    Clock::time_point start = Clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, VELMORA_REPLAY, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    if (spawned != 0) {
        close(in[1]), close(out[0]);
        return -1;
    }
    ssize_t wrote = write(in[1], kScript, sizeof kScript - 1);
    close(in[1]);
    double ms = -1;
    std::string trace;
    char buffer[4096];
    for (ssize_t n; wrote > 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        trace.append(buffer, static_cast<size_t>(n));
        if (trace.find("mark splash drawn") != std::string::npos) {
            ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return ms;
}

void BM_Launch(benchmark::State& state) {
    namespace fs = std::filesystem;
    const std::string data = (fs::temp_directory_path() / "velmora-bench-launch").string();
    fs::remove_all(data);
    double first = launchOnce(data);
    std::vector<double> launches;
    for ([[maybe_unused]] auto _ : state) {
        double ms = first < 0 ? first : launchOnce(data);
        if (ms < 0) {
            state.SkipWithError("velmora-replay did not reach its first frame");
            return;
        }
        launches.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    fs::remove_all(data);
    state.counters["launch_ms"] = velmora::bench::percentile(launches, 0.5);
    state.counters["first_launch_ms"] = first;
}

BENCHMARK(BM_Launch)->Name("Launch/splash")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
