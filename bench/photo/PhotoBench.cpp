// Taking a photo in the nail salon and in the studio, on software GL at 600 x 1000, beside the floor it is judged by:
// - Photo/<scene>: from the touch on the camera that takes the photo (drawing it alone, reading it back, writing
//   "Image_Save.png", and in the studio showing it again) to the end of that frame's update, its GL work finished;
//   the median of five. The frame drawn after it is an ordinary frame.
// - in the same run, on the very photo written: a bare fast PNG encode of its pixels (libpng, RGB, quickest
//   compression), a bare decode of the file (the reload), and an ordinary drawn frame of the same scene.
// bench/run prints the figure beside 1.5 x the encode plus the frame and the reload.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "Classes/nails/NailView.h"
#include "Classes/photo/cameraView.h"
#include "Classes/shell/Host.h"
#include "Classes/shell/Navigation.h"
#include "Classes/shell/demoClass.h"
#include "bench/common/Timing.h"
#include "engine/Engine.h"
#include "proj.desktop/GameRunner.h"
#include "proj.desktop/NamedCallHost.h"
#include "support/GlContext.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using bench::Clock;
using bench::msSince;
using hostkit::GameRunner;

using bench::kHeight;
using bench::kWidth;

class QuietHost final : public hostkit::NamedCallHost {
protected:
    void called(std::string_view, std::string_view) override {}
    std::string language() override { return "en"; }
};

struct Studio {
    test::GlContext gl{kWidth, kHeight};
    std::string writable = (fs::temp_directory_path() / "velmora-bench-photo").string();
    Game game = makeGame();
    QuietHost host;
    std::unique_ptr<GameRunner> runner;

    Studio() {
        fs::create_directories(writable);
        runner = std::make_unique<GameRunner>(
            game, host,
            GameRunner::Setup{std::string(VELMORA_SOURCE_DIR) + "/assets",
                              writable,
                              [](LogLevel level, std::string_view line) {
                                  if (level == LogLevel::Error)
                                      std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
                              },
                              nullptr,
                              {}});
        runner->start({kWidth, kHeight});
    }
    ~Studio() {
        runner.reset();
        fs::remove_all(writable);
    }

    double drawnFrame() {
        Clock::time_point start = Clock::now();
        runner->frame();
        runner->draw();
        glFinish();
        return msSince(start);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runner->frame();
    }
    // Into a scene once no other change is under way, and a few seconds there for it to settle.
    void go(Destination to) {
        for (int n = 0; n < 600 && navigation::changeUnderWay(); ++n) runner->frame();
        navigation::leaveTo(to, Change::Direct);
        frames(190);
    }

    template <class T>
    static T* find(Node* node) {
        if (node == nullptr) return nullptr;
        if (auto* found = dynamic_cast<T*>(node)) return found;
        for (Node* child : node->children())
            if (T* found = find<T>(child)) return found;
        return nullptr;
    }
    template <class T>
    T* layer() {
        return find<T>(runner->director().runningScene());
    }

    std::string photoFile() const { return writable + "/" + kPhotoFile; }
    fs::file_time_type photoTime() const {
        std::error_code ec;
        return fs::last_write_time(photoFile(), ec);
    }

    // One frame of game logic, with the GL work it asked for finished, but not drawn.
    double updatedFrame() {
        Clock::time_point start = Clock::now();
        runner->frame();
        glFinish();
        return msSince(start);
    }

    // Taps the camera: the milliseconds from the touch that took the photo to the end of the frame it fell in, that
    // frame's update only (the host hands a touch over at once, and the game may answer it there; the reload of the
    // photo is uploaded at the end of the update), or a negative number when no photo was written.
    double tap(Node* camera) {
        Size size = camera->contentSize();
        Vec2 centre = camera->toWorldSpace({size.width * camera->anchor().x, size.height * camera->anchor().y});
        Vec2 at = runner->director().designToSurface(centre);
        fs::file_time_type before = photoTime();
        Clock::time_point start = Clock::now();
        runner->touchBegan(0, at);
        updatedFrame();
        double ms = msSince(start);
        start = Clock::now();
        runner->touchEnded(0, at);
        if (photoTime() != before) {
            frames(1);
            return ms;
        }
        updatedFrame();
        return photoTime() != before ? msSince(start) : -1;
    }
};

Studio& studio() {
    static Studio s;
    return s;
}

// libpng's simplified writer at its quickest setting, RGB from the RGBA pixels, into memory.
size_t bareFastEncode(const Image& picture) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(picture.width());
    img.height = static_cast<png_uint_32>(picture.height());
    img.format = PNG_FORMAT_RGB;
    img.flags |= PNG_IMAGE_FLAG_FAST;
    std::vector<uint8_t> rgb(static_cast<size_t>(picture.width()) * picture.height() * 3);
    const std::vector<uint8_t>& rgba = picture.pixels();
    for (size_t i = 0, j = 0; i < rgba.size(); i += 4, j += 3) std::memcpy(&rgb[j], &rgba[i], 3);
    std::vector<uint8_t> out(PNG_IMAGE_PNG_SIZE_MAX(img));
    png_alloc_size_t size = out.size();
    if (!png_image_write_to_memory(&img, out.data(), &size, 0, rgb.data(), 0, nullptr)) return 0;
    return size;
}

struct Room {
    const char* name;
    Destination destination;
    Node* (*camera)(Studio&);
};

const Room kRooms[] = {
    {"nails", Destination::Nails,
     [](Studio& s) -> Node* {
         NailView* salon = s.layer<NailView>();
         return salon != nullptr ? salon->camera() : nullptr;
     }},
    {"photo", Destination::Photo,
     [](Studio& s) -> Node* {
         cameraView* view = s.layer<cameraView>();
         return view != nullptr ? view->camera() : nullptr;
     }},
};

void BM_Photo(benchmark::State& state, const Room* room) {
    Studio& s = studio();
    std::vector<double> photos, encodes, reloads, frames;
    s.go(Destination::Title);
    s.go(Destination::Board);
    s.go(room->destination);
    for ([[maybe_unused]] auto _ : state) {
        for (int n = 0; n < 10; ++n) frames.push_back(s.drawnFrame());
        Node* camera = room->camera(s);
        if (camera == nullptr) {
            state.SkipWithError("no camera in the room");
            return;
        }
        double photo = s.tap(camera);
        if (photo < 0) {
            state.SkipWithError(("the tap took no photo, after " + std::to_string(photos.size())).c_str());
            return;
        }
        photos.push_back(photo);
        state.SetIterationTime(photo / 1000);

        Clock::time_point start = Clock::now();
        Image reloaded = Image::load(s.photoFile(), Premultiply::No);
        reloads.push_back(msSince(start));
        start = Clock::now();
        benchmark::DoNotOptimize(bareFastEncode(reloaded));
        encodes.push_back(msSince(start));
        // The studio's popup, once it has grown, shuts with the back key; either camera is ready again a moment later.
        s.frames(120);
        if (room->destination == Destination::Photo) s.runner->backKey();
        s.frames(60);
    }
    state.counters["photo_ms"] = bench::percentile(photos, 0.5);
    state.counters["encode_ms"] = bench::percentile(encodes, 0.5);
    state.counters["reload_ms"] = bench::percentile(reloads, 0.5);
    state.counters["frame_ms"] = bench::percentile(frames, 0.5);
}

[[maybe_unused]] const bool registered = [] {
    for (const Room& room : kRooms) {
        benchmark::RegisterBenchmark((std::string("Photo/") + room.name).c_str(), BM_Photo, &room)
            ->UseManualTime()
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
