#pragma once
// An OpenGL ES 2.0 context with no window: an EGL pbuffer of the given size (RGBA 8, depth 24, stencil 8, the bits
// the game asks of a phone's surface), made current on the calling thread on creation. When it cannot be made,
// `ok()` is false and `whyNot()` says what was missing.

#include <EGL/egl.h>

#include <string>

namespace velmora {

class OffscreenContext {
public:
    struct Options {
        // Mesa's surfaceless platform needs no display server; a host that may run elsewhere settles for EGL's
        // default display when there is none.
        bool orDefaultDisplay = false;
        // Terminating the display unloads the GL driver, whose own leftovers a leak checker then cannot even name;
        // a process that keeps one context for its lifetime leaves the display initialised.
        bool terminateDisplay = true;
    };

    OffscreenContext(int width, int height, Options options);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    bool ok() const { return context_ != EGL_NO_CONTEXT; }
    const std::string& whyNot() const { return whyNot_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Makes the context current again on the calling thread.
    void makeCurrent();

private:
    bool openDisplay();
    void fail(const char* what);

    int width_;
    int height_;
    Options options_;
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
    std::string whyNot_;
};

}  // namespace velmora
