/*
 * Opens an EGL display, picks a configuration, and makes a pbuffer and a context current on the
 * calling thread. Each failure logs and returns early with context_ unset, which is what ok()
 * tests. The destructor lets go of whatever had been obtained by then.
 */
#include "proj.android/jni/OffscreenSurface.h"

#include <EGL/eglext.h>

#include "engine/core/Log.h"

namespace velmora::jni {
namespace {

// Mesa's surfaceless platform needs no display server; any other EGL offers its default display.
EGLDisplay openDisplay() {
    // The entry point comes from an extension and is looked up at run time. A non-null address
    // does not prove that the platform is supported, so the display must also initialise before it
    // is used; otherwise the default display is tried.
    auto byPlatform = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (byPlatform != nullptr) {
        EGLDisplay display = byPlatform(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) == EGL_TRUE) return display;
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) == EGL_TRUE) return display;
    return EGL_NO_DISPLAY;
}

}  // namespace

OffscreenSurface::OffscreenSurface(int width, int height) {
    display_ = openDisplay();
    if (display_ == EGL_NO_DISPLAY || eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) {
        logError("no EGL display for the off-screen surface (EGL error 0x%04x)", eglGetError());
        return;
    }
    const EGLint config[] = {EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_ES2_BIT,
                             EGL_RED_SIZE,
                             8,
                             EGL_GREEN_SIZE,
                             8,
                             EGL_BLUE_SIZE,
                             8,
                             EGL_ALPHA_SIZE,
                             8,
                             EGL_DEPTH_SIZE,
                             24,
                             EGL_STENCIL_SIZE,
                             8,
                             EGL_NONE};
    EGLConfig chosen = nullptr;
    EGLint count = 0;
    // A search that matches nothing still succeeds, with a count of zero, so both are checked. The
    // colour, depth and stencil sizes are minimums.
    if (eglChooseConfig(display_, config, &chosen, 1, &count) != EGL_TRUE || count == 0) {
        logError("no EGL configuration for the off-screen surface");
        return;
    }
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, chosen, size);
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display_, chosen, EGL_NO_CONTEXT, version);
    if (surface_ == EGL_NO_SURFACE || context == EGL_NO_CONTEXT ||
        eglMakeCurrent(display_, surface_, surface_, context) != EGL_TRUE) {
        // The context is still only a local here, so the destructor would not find it. The pbuffer
        // is already in surface_ and is left to the destructor.
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display_, context);
        logError("cannot make the off-screen GL surface (EGL error 0x%04x)", eglGetError());
        return;
    }
    // Stored last, once the context is current, so that ok() is true only for a finished surface.
    context_ = context;
}

OffscreenSurface::~OffscreenSurface() {
    if (display_ == EGL_NO_DISPLAY) return;
    // A context that is still current is only marked for deletion, so it is released first. This
    // acts on the calling thread, which should be the one that made it current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    eglTerminate(display_);
}

}  // namespace velmora::jni
