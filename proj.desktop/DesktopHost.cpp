/*
 * Puts the game's pictures in the gallery folder as PNG files and passes shared ones to an opener
 * process. Saving and sharing both go through storePicture, which loads the file from the writable
 * folder, makes the gallery folder, fits the picture to the director's surface and writes it under
 * an unused name. Sharing then starts the opener on that path, keeps its process id until
 * reapOpeners finds it finished, and queues the answer on the runner.
 */
#include "proj.desktop/DesktopHost.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "proj.desktop/GameRunner.h"
#include "proj.desktop/HostPaths.h"

extern char** environ;

namespace velmora::hostkit {
namespace {

// What one byte becomes between two rows of the source.
uint8_t between(uint8_t above, uint8_t below, float f) {
    // The difference is taken as int, so it may be negative: 200 above 100 at f 0.25 gives 175.
    // With f from 0 to 1 the result lies between the two bytes and fits the cast.
    return static_cast<uint8_t>(std::lround(above + (below - above) * f));
}

}  // namespace

Image reshaped(const Image& picture, Size seen) {
    if (picture.empty() || seen.width <= 0 || seen.height <= 0) return picture;
    int width = picture.width();
    // A picture 768 wide seen at 600 x 1000 becomes 1280 high. The lower bound keeps one row for a
    // very flat window.
    int height = std::max(1, static_cast<int>(std::lround(width * seen.height / seen.width)));
    if (height == picture.height()) return picture;

    const std::vector<uint8_t>& from = picture.pixels();
    std::vector<uint8_t> to(static_cast<size_t>(width) * height * 4);
    float step = static_cast<float>(picture.height()) / static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        // Sample at pixel centres so the first and last rows map onto the source's own.
        float sy = std::clamp((static_cast<float>(y) + 0.5f) * step - 0.5f, 0.0f, float(picture.height() - 1));
        // Going from 1024 rows to 1280 the step is 0.8: row 1 samples at 0.7, so it mixes 30% of
        // row 0 with 70% of row 1. The width is unchanged, so columns need no blending.
        int y0 = static_cast<int>(sy);
        int y1 = std::min(y0 + 1, picture.height() - 1);
        float fy = sy - static_cast<float>(y0);
        for (int x = 0; x < width; ++x) {
            const uint8_t* p0 = &from[(static_cast<size_t>(y0) * width + x) * 4];
            const uint8_t* p1 = &from[(static_cast<size_t>(y1) * width + x) * 4];
            uint8_t* out = &to[(static_cast<size_t>(y) * width + x) * 4];
            for (int c = 0; c < 4; ++c) out[c] = between(p0[c], p1[c], fy);
        }
    }
    return Image(width, height, std::move(to), picture.premultiplied());
}

DesktopHost::DesktopHost(std::string galleryDir, std::string language, std::string opener)
    : galleryDir_(std::move(galleryDir)), language_(std::move(language)), opener_(std::move(opener)) {}

DesktopHost::~DesktopHost() {
    // Openers outlive the game on purpose; only their exit status is collected here.
    reapOpeners();
}

void DesktopHost::reapOpeners() {
    // With WNOHANG, waitpid gives 0 while the child still runs, and its pid or -1 otherwise; both
    // of those drop the entry. Without this call finished openers would stay as zombies.
    std::erase_if(openers_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

void DesktopHost::called(std::string_view method, std::string_view argument) {
    std::string line = "host ";
    line.append(method);
    if (!argument.empty()) line.append(" ").append(argument);
    logLine(LogLevel::Info, line);
}

std::optional<std::string> DesktopHost::storePicture(const std::string& file) {
    Image picture = Image::load(files().writableDir() + file, Premultiply::No);
    if (picture.empty()) {
        logError("cannot put %s in the gallery: it cannot be read", file.c_str());
        return std::nullopt;
    }
    std::string why;
    if (!makeDirectories(galleryDir_, &why)) {
        logError("cannot make the gallery folder %s: %s; %s is not stored", galleryDir_.c_str(), why.c_str(),
                 file.c_str());
        return std::nullopt;
    }
    Size seen = Director::get() != nullptr ? Director::get()->surfaceSize() : Size{};
    std::string path = newPictureName(galleryDir_, std::time(nullptr));
    if (!reshaped(picture, seen).savePng(path, true)) return std::nullopt;  // savePng has said why
    logInfo("picture stored as %s", path.c_str());
    return path;
}

void DesktopHost::storeInGallery(const std::string& file) {
    storePicture(file);
}

void DesktopHost::sharePicture(const std::string& file) {
    std::optional<std::string> path = storePicture(file);
    if (!path) return;
    // Straight to the opener, no shell between: the path is one argument whatever it holds.
    std::string opener = opener_;
    char* argv[] = {opener.data(), path->data(), nullptr};
    pid_t pid = 0;
    // Searches PATH for the opener and returns the error number itself instead of setting errno,
    // hence strerror(failed).
    int failed = posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        logError("cannot hand %s to %s: %s", path->c_str(), opener.c_str(), std::strerror(failed));
        return;
    }
    openers_.push_back(pid);
    // The share counts as done once the opener has started, not when it ends. With no runner
    // attached, no answer is sent.
    if (runner_ != nullptr) runner_->later([runner = runner_] { runner->events().shareDone(); });
}

}  // namespace velmora::hostkit
