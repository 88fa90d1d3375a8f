#pragma once
// An OpenGL ES 2.0 context without a window, for tests: Mesa's surfaceless EGL platform with a pbuffer of the given
// size (RGBA 8, depth 24, stencil 8), made current on creation.

#include <string>

namespace velmora::test {

class GlContext {
public:
    GlContext(int width, int height);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    bool ok() const { return ok_; }
    const std::string& whyNot() const { return whyNot_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void makeCurrent();

private:
    int width_, height_;
    bool ok_ = false;
    std::string whyNot_;
    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace velmora::test
