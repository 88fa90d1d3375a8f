#pragma once
// A GL ES 2.0 context on an EGL pbuffer, for a Java side that runs the game without a surface of its own (a
// headless check of the library). Made current on the calling thread.

#include <EGL/egl.h>

namespace velmora::jni {

class OffscreenSurface {
public:
    OffscreenSurface(int width, int height);
    ~OffscreenSurface();
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;

    bool ok() const { return context_ != EGL_NO_CONTEXT; }

private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
};

}  // namespace velmora::jni
