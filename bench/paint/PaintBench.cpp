// How long the painting layers take where the player feels it: one finger move of 40 units at brush size 1.5,
// upload included, and writing the six painted-face images when the makeup level is left. Allocations made by
// the game during a timed move are counted; a move must make none.

#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Classes/paint/DrawMakeover.h"
#include "Classes/paint/FaceLayers.h"
#include "Classes/paint/SpriteFloodFill1.h"
#include "Classes/shell/Globals.h"
#include "CountedAllocations.h"
#include "engine/Engine.h"
#include "support/GlContext.h"

namespace velmora {
namespace {

// The engine on an off-screen 768 x 1024 surface with the project's assets, and a running scene.
struct World {
    test::GlContext gl{768, 1024};
    std::string writable;
    std::unique_ptr<Director> director;
    Scene* scene = nullptr;

    World() {
        writable = (std::filesystem::temp_directory_path() / "velmora-bench-paint").string();
        std::filesystem::create_directories(writable);
        setFiles(std::make_unique<Files>(std::string(VELMORA_SOURCE_DIR) + "/assets", writable));
        setLogSink([](LogLevel, std::string_view) {});
        director = std::make_unique<Director>(Size{768, 1024});
        scene = Scene::create();
        director->runWithScene(scene);
        director->frame(1.0f / 60);
        // A full-canvas picture of soft gradients: every stamp finds colour to copy.
        std::vector<uint8_t> px(768 * 1024 * 4);
        for (int y = 0; y < 1024; ++y)
            for (int x = 0; x < 768; ++x) {
                uint8_t* p = &px[(static_cast<size_t>(y) * 768 + x) * 4];
                p[0] = static_cast<uint8_t>(x / 3), p[1] = static_cast<uint8_t>(y / 4), p[2] = 160, p[3] = 255;
            }
        Image(768, 1024, std::move(px), false).savePng("bench canvas.png", true);
    }
    ~World() {
        director.reset();
        AutoreleasePool::current().drain();
        std::filesystem::remove_all(writable);
    }
    std::string canvas() const { return writable + "/bench canvas.png"; }
};

World& world() {
    static World w;
    return w;
}

void moveOnce(benchmark::State& state, Touch& finger, Vec2& at, Node* layer, void (*stroke)(Node*, Touch*), float left,
              float right, float bottom, float top) {
    Vec2 next = at + Vec2{40, 0};
    if (next.x > right) next = {left, at.y + 50 > top ? bottom : at.y + 50};
    finger.set(0, at);
    finger.moveTo(next);
    bench::allocationsCounted = 0;
    bench::countingAllocations = true;
    stroke(layer, &finger);
    bench::countingAllocations = false;
    if (bench::allocationsCounted != 0) state.SkipWithError("a move allocated memory");
    at = next;
}

void BM_MakeupMove40(benchmark::State& state) {
    World& w = world();
    DrawMakeover* layer = DrawMakeover::create();
    w.scene->addChild(layer);
    layer->create_Blush(Sprite::create(w.canvas()), {384, 512});
    layer->setBrushSize(1.5f);
    layer->drawMode = kBlush;
    Touch finger;
    Vec2 at{60, 60};
    while (state.KeepRunning()) {
        // Fresh skin under every move, so that each footprint pixel is written: the dearest case.
        state.PauseTiming();
        Blush_Buffer.fill({});
        state.ResumeTiming();
        moveOnce(
            state, finger, at, layer,
            [](Node* l, Touch* t) { static_cast<DrawMakeover*>(l)->onTouchesMoved(t, nullptr); }, 60, 700, 60, 960);
    }
    layer->removeFromParent();
    w.director->frame(1.0f / 60);
}
BENCHMARK(BM_MakeupMove40)->Unit(benchmark::kMicrosecond);

// The same move as the host delivers it: through the director's input, one frame. The allocations counted here
// are the engine's own (its dispatch and frame), reported rather than refused.
void BM_MakeupMoveThroughTheEngine(benchmark::State& state) {
    World& w = world();
    DrawMakeover* layer = DrawMakeover::create();
    w.scene->addChild(layer);
    layer->create_Blush(Sprite::create(w.canvas()), {384, 512});
    layer->setBrushSize(1.5f);
    layer->drawMode = kBlush;
    Director& d = *w.director;
    Vec2 at{60, 60};
    Vec2 s = d.designToSurface(at);
    d.touchBegan(0, s.x, s.y);
    d.frame(1.0f / 60);
    long counted = 0, moves = 0;
    while (state.KeepRunning()) {
        state.PauseTiming();
        Blush_Buffer.fill({});
        Vec2 next = at + Vec2{40, 0};
        if (next.x > 700) next = {60, at.y + 50 > 960 ? 60 : at.y + 50};
        state.ResumeTiming();
        s = d.designToSurface(next);
        bench::allocationsCounted = 0;
        bench::countingAllocations = true;
        d.touchMoved(0, s.x, s.y);
        d.frame(1.0f / 60);
        bench::countingAllocations = false;
        counted += bench::allocationsCounted;
        ++moves;
        at = next;
    }
    state.counters["allocations per move"] = static_cast<double>(counted) / static_cast<double>(moves);
    d.touchEnded(0, s.x, s.y);
    d.frame(1.0f / 60);
    layer->removeFromParent();
    d.frame(1.0f / 60);
}
BENCHMARK(BM_MakeupMoveThroughTheEngine)->Unit(benchmark::kMicrosecond);

// The part of a makeup move that is the upload of the whole 768 x 1024 face layer.
void BM_MakeupUpload(benchmark::State& state) {
    World& w = world();
    DrawMakeover* layer = DrawMakeover::create();
    w.scene->addChild(layer);
    layer->create_Blush(Sprite::create(w.canvas()), {384, 512});
    while (state.KeepRunning()) layer->toolTexture(kBlush)->apply();
    layer->removeFromParent();
    w.director->frame(1.0f / 60);
}
BENCHMARK(BM_MakeupUpload)->Unit(benchmark::kMicrosecond);

void BM_NailMove40(benchmark::State& state) {
    World& w = world();
    SpriteFloodFill1* layer = SpriteFloodFill1::create();
    w.scene->addChild(layer);
    Sprite* colour = Sprite::create(w.canvas());
    colour->setTextureRect({0, 0, 240, 526});  // a nail's colour picture is 240 x 526
    layer->createTexture(colour, w.canvas());
    layer->Change_Texture(w.canvas(), {1, 1, 1});
    layer->paintEnabled = true;
    Touch finger;
    // The first move opens the sound gate (a sound and a sparkle); the timed moves run while it is closed.
    finger.set(0, {20, 20});
    finger.moveTo({60, 20});
    layer->onTouchesMoved(&finger, nullptr);
    Vec2 at{20, 40};
    bool flip = false;
    while (state.KeepRunning()) {
        state.PauseTiming();
        // Alternate painting and erasing, so that each move changes the cells it passes.
        flip = !flip;
        layer->eraserMode = flip;
        state.ResumeTiming();
        moveOnce(
            state, finger, at, layer,
            [](Node* l, Touch* t) { static_cast<SpriteFloodFill1*>(l)->onTouchesMoved(t, nullptr); }, 20, 200, 40, 480);
    }
    layer->removeFromParent();
    w.director->frame(1.0f / 60);
}
BENCHMARK(BM_NailMove40)->Unit(benchmark::kMicrosecond);

// The six face layers after a makeover: range(0) 0 paints each tool's part of the face (a 240 x 160 patch of
// varied colour on a clear canvas), 1 fills the whole canvas of all six, the dearest case.
DrawMakeover* paintedMakeover(World& w, bool wholeCanvas) {
    const Vec2 places[] = {{320, 486}, {324, 539}, {320, 623}, {322, 620}, {319, 638}, {321, 683}};
    FacePixels* faces[] = {&Lips_Buffer,     &Blush_Buffer,     &EyeLash_Buffer,
                           &EyeLiner_Buffer, &EyeShadow_Buffer, &EyeBrow_Buffer};
    for (int i = 0; i < 6; ++i) {
        faces[i]->fill({});
        for (int x = 0; x < 768; ++x)
            for (int y = 0; y < 1024; ++y) {
                const bool inPatch = std::abs(x - places[i].x) < 120 && std::abs(y - places[i].y) < 80;
                if (wholeCanvas || inPatch)
                    (*faces[i])[faceIndex(x, y)] = {static_cast<uint8_t>(x / 3), static_cast<uint8_t>(y / 4),
                                                    static_cast<uint8_t>((x + y) / 8), 255};
            }
    }
    isMakeupMaintain = true;
    DrawMakeover* layer = DrawMakeover::create();
    w.scene->addChild(layer);
    Sprite* any = Sprite::create(w.canvas());
    layer->create_Lips(any, places[0], true);
    layer->create_Blush(any, places[1]);
    layer->create_EyeLash(any, places[2], true);
    layer->create_EyeLiner(any, places[3]);
    layer->create_EyeShadow(any, places[4]);
    layer->create_EyeBrow(any, places[5], true);
    return layer;
}

void BM_TakeScreenShot(benchmark::State& state) {
    World& w = world();
    DrawMakeover* layer = paintedMakeover(w, state.range(0) == 1);
    while (state.KeepRunning()) layer->Take_ScreenShot("Makeup_Photo.png");
    layer->removeFromParent();
    w.director->frame(1.0f / 60);
}
BENCHMARK(BM_TakeScreenShot)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick: a bare PNG encode at zlib's fastest level, no filtering, of one face layer's pixels, six times.
void fastEncode(const Image& image, std::vector<uint8_t>& out) {
    out.clear();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto* v = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
            v->insert(v->end(), data, data + n);
        },
        nullptr);
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, image.pixels().data() + static_cast<size_t>(y) * image.width() * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

void BM_SixFastPngEncodes(benchmark::State& state) {
    World& w = world();
    DrawMakeover* layer = paintedMakeover(w, state.range(0) == 1);
    std::vector<Image> faces;
    for (int tool = kLips; tool <= kEyeBrow; ++tool) {
        Texture2DMutable* t = layer->toolTexture(tool);
        faces.emplace_back(768, 1024, std::vector<uint8_t>(t->getTexData(), t->getTexData() + 768 * 1024 * 4));
    }
    std::vector<uint8_t> out;
    out.reserve(8 << 20);
    while (state.KeepRunning())
        for (const Image& face : faces) {
            fastEncode(face, out);
            benchmark::DoNotOptimize(out.data());
        }
    layer->removeFromParent();
    w.director->frame(1.0f / 60);
}
BENCHMARK(BM_SixFastPngEncodes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_EngineEncodes(benchmark::State& state) {
    World& w = world();
    DrawMakeover* layer = paintedMakeover(w, state.range(0) == 1);
    Texture2DMutable* t = layer->toolTexture(kLips);
    Image face(768, 1024, std::vector<uint8_t>(t->getTexData(), t->getTexData() + 768 * 1024 * 4));
    while (state.KeepRunning()) benchmark::DoNotOptimize(face.encodePng(true).data());
    layer->removeFromParent();
    w.director->frame(1.0f / 60);
}
BENCHMARK(BM_EngineEncodes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
