#pragma once

#include <EGL/egl.h>

#include <string>

// An OpenGL ES 2.0 context with no window: Mesa's surfaceless EGL platform and a pbuffer of the surface's size,
// whose framebuffer is where the frames are drawn and read back.
namespace replay {

class OffscreenGl {
public:
    // Made current on success; otherwise `ok()` is false and `whyNot()` says what was missing.
    OffscreenGl(int width, int height);
    ~OffscreenGl();
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    bool ok() const { return context_ != EGL_NO_CONTEXT; }
    const std::string& whyNot() const { return whyNot_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    bool fail(const char* what);

    int width_;
    int height_;
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
    std::string whyNot_;
};

}  // namespace replay
