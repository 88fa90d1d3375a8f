/*
 * Builds and tears down the engine around each test and gives tests ways to run frames, read
 * pixels and make files. The constructor makes a GL context current, makes two directories, hooks
 * the log and then creates the director; the destructor undoes this with the director first.
 * Frames run by a test only advance the engine, and pixels appear when drawScreen draws and reads
 * them back. The GL context is shared by the tests of the program, while the director, directories
 * and log lines belong to one test.
 */
#include "EngineTest.h"

#include <GLES2/gl2.h>
#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "GlContext.h"

namespace velmora::test {

namespace fs = std::filesystem;

std::ostream& operator<<(std::ostream& out, const Rgba& p) {
    return out << "rgba(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ", " << int(p.a) << ")";
}

bool near(Rgba a, Rgba b, int t) {
    auto close = [t](int x, int y) { return x - y <= t && y - x <= t; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

// pixelAt packs a pixel with red in the top byte and alpha in the lowest, so 0xFF8000FF unpacks to
// 255, 128, 0, 255.
Rgba pixel(const Image& image, int x, int y) {
    uint32_t v = image.pixelAt(x, y);
    return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}

GlContext& sharedContext(int width, int height) {
    // Kept for the whole program and never torn down: unloading the GL driver at exit would leave the leak checker
    // with allocations it can no longer trace to the driver.
    static GlContext* context = nullptr;
    // A request too large in either direction makes a new context that covers both sizes: after
    // 1024 x 1024, asking for 2048 x 500 gives 2048 x 1024.
    if (!context || context->width() < width || context->height() < height) {
        int w = context ? std::max(context->width(), width) : std::max(width, 1024);
        int h = context ? std::max(context->height(), height) : std::max(height, 1024);
        context = new GlContext(w, h);
    }
    context->makeCurrent();
    return *context;
}

namespace {
std::string freshDir(const char* what) {
    // mkdtemp replaces the X's inside this string, so on success the pattern itself is the new
    // directory's name.
    std::string pattern = (fs::temp_directory_path() / (std::string("velmora-") + what + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return fs::temp_directory_path().string();
    return pattern;
}

std::string assetsDir() {
    const char* env = std::getenv("VELMORA_ASSETS");
    // A variable that is set but empty counts as not set.
    if (env && *env) return env;
#ifdef VELMORA_SOURCE_DIR
    return std::string(VELMORA_SOURCE_DIR) + "/assets";
#else
    return "assets";
#endif
}
}  // namespace

EngineTest::EngineTest(Size surface) {
    GlContext& gl = sharedContext(static_cast<int>(surface.width), static_cast<int>(surface.height));
    if (!gl.ok()) ADD_FAILURE() << "no GL context: " << gl.whyNot();
    writable_ = freshDir("data");
    scratch_ = freshDir("scratch");
    setFiles(std::make_unique<Files>(assetsDir(), writable_));
    Settings::resetShared();
    // The sink captures this fixture, so the destructor must put the previous one back. It is
    // installed before the director is made, so that lines logged during that construction are
    // kept too.
    previousSink_ = setLogSink([this](LogLevel level, std::string_view line) {
        std::string text(line);
        lines_.push_back(text);
        if (level == LogLevel::Error) errorLines_.push_back(text);
    });
    seedRandom(1);
    director_ = std::make_unique<Director>(surface);
    director_->setCheckGLErrors(true);
    // The shared context can be larger than this test's surface, so the viewport is set to the
    // surface, at the corner drawScreen reads from.
    glViewport(0, 0, static_cast<GLsizei>(surface.width), static_cast<GLsizei>(surface.height));
}

EngineTest::~EngineTest() {
    // The director goes before the pool is drained, and both happen while the log sink and the
    // directories still exist.
    director_.reset();
    AutoreleasePool::current().drain();
    Settings::resetShared();
    setLogSink(previousSink_);
    std::error_code ec;
    fs::remove_all(writable_, ec);
    fs::remove_all(scratch_, ec);
}

void EngineTest::frames(int n) {
    for (int i = 0; i < n; ++i) director_->frame(1.0f / 60);
}

void EngineTest::wait(float seconds) {
    // Rounds to the nearest frame: 0.5 s runs 30 frames, and 0.005 s runs none.
    frames(static_cast<int>(std::lround(seconds * 60)));
}

Image EngineTest::drawScreen() {
    director_->draw();
    int w = static_cast<int>(director_->surfaceSize().width), h = static_cast<int>(director_->surfaceSize().height);
    std::vector<uint8_t> up(static_cast<size_t>(w) * h * 4), rows(up.size());
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, up.data());
    size_t stride = static_cast<size_t>(w) * 4;
    // GL returns the bottom row first, so at a height of 1024 output row 0 is copied from row
    // 1023.
    for (int y = 0; y < h; ++y)
        std::copy_n(&up[static_cast<size_t>(h - 1 - y) * stride], stride, &rows[static_cast<size_t>(y) * stride]);
    return Image(w, h, std::move(rows));
}

Rgba EngineTest::screenPixel(int x, int y) {
    Image screen = drawScreen();
    // drawScreen counts rows from the top, so y is turned over here. Each call draws and reads the
    // whole surface; to check several pixels, call drawScreen once and use pixel.
    return pixel(screen, x, screen.height() - 1 - y);
}

Scene* EngineTest::runScene() {
    Scene* scene = Scene::create();
    director_->runWithScene(scene);
    frames(1);
    return scene;
}

std::vector<std::string> EngineTest::errors() const {
    return errorLines_;
}

std::string EngineTest::writeScratch(const std::string& name, const std::string& bytes) {
    std::string path = scratch_ + "/" + name;
    // The unnamed stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string EngineTest::solidPng(const std::string& name, int w, int h, Rgba c) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r;
        px[i + 1] = c.g;
        px[i + 2] = c.b;
        px[i + 3] = c.a;
    }
    Image image(w, h, std::move(px), false);
    std::string path = scratch_ + "/" + name;
    auto png = image.encodePng(true);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return path;
}

}  // namespace velmora::test
