#pragma once
// The fixture of tests that need the engine running: a GL context (made once per program), a director on a surface
// of the test's size, files with the project's assets and a fresh writable directory, and the log kept as lines.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace velmora::test {

class GlContext;

// One RGBA pixel, as read back.
struct Rgba {
    uint8_t r, g, b, a;
    bool operator==(const Rgba&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgba& p);
// Whether every channel is within `tolerance` of the other's.
bool near(Rgba a, Rgba b, int tolerance = 2);
// The pixel at column x, row y of an image counted from the top.
Rgba pixel(const Image& image, int x, int y);

class EngineTest : public ::testing::Test {
protected:
    // Surface size in pixels; the design space stays 768 x 1024.
    explicit EngineTest(Size surface = {768, 1024});
    ~EngineTest() override;

    Director& director() { return *director_; }
    // Runs frames of 1/60 s (drawing none).
    void frames(int n);
    // Runs whole frames for about `seconds`.
    void wait(float seconds);
    // Draws the running scene and reads the window back, top row first.
    Image drawScreen();
    // The pixel of the drawn screen at a surface position counted from the bottom left.
    Rgba screenPixel(int x, int y);
    // A scene made, run and entered (one frame run), for nodes to live in.
    Scene* runScene();

    // Log lines seen since the test began, and just the errors.
    const std::vector<std::string>& logLines() const { return lines_; }
    std::vector<std::string> errors() const;
    void clearLog() {
        lines_.clear();
        errorLines_.clear();
    }

    const std::string& writableDir() const { return writable_; }
    // Writes a file into a directory of the test's own, returning its full path.
    std::string writeScratch(const std::string& name, const std::string& bytes);
    // A solid PNG of one colour, written to the test's scratch directory; returns its full path.
    std::string solidPng(const std::string& name, int w, int h, Rgba straight);

private:
    std::unique_ptr<Director> director_;
    std::string writable_, scratch_;
    std::vector<std::string> lines_;
    std::vector<std::string> errorLines_;
    LogSink previousSink_;
};

// The shared GL context of this test program, made on first use at least as large as asked.
GlContext& sharedContext(int width, int height);

}  // namespace velmora::test
