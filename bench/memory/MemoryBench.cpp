// The game's memory over whole makeovers, on software GL at 600 x 1000, in one process: the title, the story, the
// village and every level by its own play-through, each photo saved, 20 times over, back to the title after each.
// Prints one JSON object (bench/run sets it beside its floors):
// - bare_mb: the resident memory of the process with nothing but a GL context that has drawn one frame;
// - peak_mb: the peak resident memory over the first makeover, every frame of it drawn, and level_peak_mb that of
//   each of its parts (from the title to the spa, the spa, the makeup table ... the studio);
// - after_mb: the resident memory on the title after each makeover; the later makeovers draw one frame in 60, one
//   a second, which keeps every picture, target and label the game makes going through the driver, in a fraction
//   of the time;
// - growth_mb: from the end of the 2nd makeover to the end of the 20th, along the straight line that best fits the
//   readings from the 2nd to the 20th: on software GL the driver keeps a few buffers of 3 or 4 MB alive at some
//   readings and not at others, in no order, so that two single readings differ by up to 10 MB either way with no
//   leak at all; a leak tilts the line. raw_growth_mb is the plain difference of the two readings.
// Memory the allocator holds free is handed back before each reading, so that what is counted is what the game
// keeps. complete is false when a makeover did not reach every level and save both photos, or an error was logged
// (said on standard error).

#include <GLES2/gl2.h>
#include <malloc.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/shell/Host.h"
#include "Classes/shell/Navigation.h"
#include "bench/common/ScriptPlayer.h"
#include "bench/common/Timing.h"
#include "engine/Engine.h"
#include "game/MakeoverScript.h"
#include "proj.desktop/GameRunner.h"
#include "proj.desktop/NamedCallHost.h"
#include "support/GlContext.h"
#include "tools/replay/Script.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using hostkit::GameRunner;

using bench::kHeight;
using bench::kWidth;
constexpr int kMakeovers = 20;
constexpr int kDrawOneIn = 60;

// A line of /proc/self/status in megabytes: VmRSS now, VmHWM the peak.
double statusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024;
    return -1;
}

double residentMb() {
    malloc_trim(0);
    return statusMb("VmRSS");
}

// The peak resident memory since the last call, which starts it again from what is resident now.
double peakSinceLastMb() {
    double peak = statusMb("VmHWM");
    std::ofstream("/proc/self/clear_refs") << "5";
    return peak;
}

// The screens shown and the photos handed to the gallery; a share is done in the next frame, as on a phone.
class MemoryHost final : public hostkit::NamedCallHost {
public:
    std::vector<std::string> screens;
    int photos = 0;
    GameRunner* runner = nullptr;

protected:
    void called(std::string_view method, std::string_view argument) override {
        if (method == "sendScreen" && argument != "Velmora : Clipping_finger") screens.emplace_back(argument);
        if (method == "SaveImageToGallery") ++photos;
    }
    std::string language() override { return "en"; }
    void sharePicture(const std::string&) override {
        if (runner != nullptr) runner->later([r = runner] { r->events().shareDone(); });
    }
};

std::vector<replay::Step> makeoverSteps() {
    std::string played;
    std::istringstream lines(makeover::wholeMakeover());
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("shot ", 0) != 0) played += line + '\n';
    std::istringstream in(played);
    return replay::parseScript(in);
}

// Whether the makeover went through the spa, the makeup table, the salon, the wardrobe and the studio, in order,
// and came back to the village.
bool reachedEveryLevel(const std::vector<std::string>& screens) {
    const char* levels[] = {"Velmora : Spa", "Velmora : Makeup", "Velmora : NailView", "Velmora : dressupView",
                            "Velmora : cameraView"};
    size_t at = 0;
    for (const char* level : levels) {
        while (at < screens.size() && screens[at] != level) ++at;
        if (at == screens.size()) return false;
    }
    return !screens.empty() && screens.back() == "Velmora : LevelScreen";
}

int run() {
    test::GlContext gl{kWidth, kHeight};
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    const double bare = residentMb();

    // A folder of this run's own: two runs side by side must not share the game's files.
    std::string pattern = (fs::temp_directory_path() / "velmora-bench-memory-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return 1;
    const std::string writable = pattern;
    int errors = 0;
    std::string firstError;
    Game game = makeGame();
    MemoryHost host;
    auto noteErrors = [&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error && errors++ == 0) firstError = text;
    };
    auto runner = std::make_unique<GameRunner>(
        game, host, GameRunner::Setup{std::string(VELMORA_SOURCE_DIR) + "/assets", writable, noteErrors, nullptr, {}});
    host.runner = runner.get();
    if (!runner->start({kWidth, kHeight})) return 1;

    const std::vector<replay::Step> steps = makeoverSteps();
    bench::ScriptPlayer player(*runner);
    std::vector<double> after;
    double peak = 0;
    std::string part;
    std::vector<std::pair<std::string, double>> levelPeaks;
    peakSinceLastMb();
    bool whole = true;
    for (int n = 1; n <= kMakeovers; ++n) {
        host.screens.clear();
        const int photos = host.photos;
        long frames = 0;
        player.play(
            steps,
            [&] {
                runner->frame();
                if (n == 1 || ++frames % kDrawOneIn == 0) {
                    runner->draw();
                    glFinish();
                }
            },
            [&](const std::string& text) {
                if (n != 1 || text.rfind("level ", 0) != 0) return;
                if (!part.empty()) levelPeaks.emplace_back(part, peakSinceLastMb());
                part = text.substr(6);
            });
        if (!reachedEveryLevel(host.screens) || host.photos - photos < 2) {
            std::fprintf(stderr, "makeover %d did not go through every level and save both photos\n", n);
            whole = false;
        }
        if (n == 1) {
            for (const auto& [name, mb] : levelPeaks) peak = std::max(peak, mb);
        }
        // Read on the title, settled and drawn, where every makeover ends the same way.
        navigation::leaveTo(Destination::Title, Change::Direct);
        for (int f = 0; f < 60; ++f) runner->frame();
        runner->draw();
        glFinish();
        after.push_back(residentMb());
    }
    runner.reset();
    fs::remove_all(writable);
    if (errors > 0) std::fprintf(stderr, "%d errors logged, the first: %s\n", errors, firstError.c_str());

    // Least squares over the makeovers n = 2 ... 20.
    double meanN = 0, meanMb = 0;
    for (int n = 2; n <= kMakeovers; ++n) meanN += n, meanMb += after[n - 1];
    meanN /= kMakeovers - 1, meanMb /= kMakeovers - 1;
    double covariance = 0, spread = 0;
    for (int n = 2; n <= kMakeovers; ++n) {
        covariance += (n - meanN) * (after[n - 1] - meanMb);
        spread += (n - meanN) * (n - meanN);
    }
    const double growth = covariance / spread * (kMakeovers - 2);
    std::printf(
        "{\"complete\": %s, \"bare_mb\": %.1f, \"peak_mb\": %.1f, \"growth_mb\": %.1f, \"raw_growth_mb\": %.1f, "
        "\"after_mb\": [",
        whole && errors == 0 ? "true" : "false", bare, peak, growth, after.back() - after[1]);
    for (size_t i = 0; i < after.size(); ++i) std::printf("%s%.1f", i ? ", " : "", after[i]);
    std::printf("], \"level_peak_mb\": {");
    for (size_t i = 0; i < levelPeaks.size(); ++i)
        std::printf("%s\"%s\": %.1f", i ? ", " : "", levelPeaks[i].first.c_str(), levelPeaks[i].second);
    std::printf("}}\n");
    return 0;
}

}  // namespace
}  // namespace velmora

int main() {
    return velmora::run();
}
