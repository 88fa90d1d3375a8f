/*
 * Brings EGL up step by step: display, API, configuration, pbuffer, context, then making it
 * current. The first step that fails records a reason through fail() and ends the constructor
 * early. context_ is assigned last, so ok() turns true only once everything has worked. The
 * destructor also runs after a failed start and releases whatever was reached.
 */
#include "engine/platform/OffscreenContext.h"

#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>

namespace velmora {
namespace {

// Matches whole names in a space-separated list, since one extension's name may be the beginning
// of another's. Looking for "EGL_a" in "EGL_ab EGL_a", the first hit is followed by 'b' and passed
// over, the second ends the string and counts. A null list, which EGL returns when a query fails,
// holds nothing.
bool hasExtension(const char* list, const char* name) {
    if (list == nullptr) return false;
    size_t length = std::strlen(name);
    for (const char* p = std::strstr(list, name); p != nullptr; p = std::strstr(p + length, name)) {
        bool starts = p == list || p[-1] == ' ';
        bool ends = p[length] == '\0' || p[length] == ' ';
        if (starts && ends) return true;
    }
    return false;
}

EGLDisplay initialised(EGLDisplay display) {
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) == EGL_TRUE) return display;
    return EGL_NO_DISPLAY;
}

EGLDisplay surfacelessDisplay() {
    // Querying without a display lists the client extensions, so support is known before any
    // display is opened.
    if (!hasExtension(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS), "EGL_MESA_platform_surfaceless"))
        return EGL_NO_DISPLAY;
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) return EGL_NO_DISPLAY;
    return initialised(getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr));
}

}  // namespace

OffscreenContext::OffscreenContext(int width, int height, Options options)
    : width_(width), height_(height), options_(options) {
    if (!openDisplay()) return;
    if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) {
        fail("EGL has no OpenGL ES");
        return;
    }
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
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
    EGLConfig config = nullptr;
    EGLint found = 0;
    // eglChooseConfig also returns EGL_TRUE when nothing matches, so the count has to be checked
    // as well.
    if (eglChooseConfig(display_, configAttributes, &config, 1, &found) != EGL_TRUE || found == 0) {
        fail("no EGL configuration with RGBA 8, depth 24 and stencil 8 for a pbuffer");
        return;
    }
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config, surfaceAttributes);
    if (surface_ == EGL_NO_SURFACE) {
        fail("cannot make a pbuffer of that size");
        return;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display_, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        fail("cannot make an OpenGL ES 2.0 context");
        return;
    }
    if (eglMakeCurrent(display_, surface_, surface_, context) != EGL_TRUE) {
        // context_ is not set yet, so the destructor would not find this context; it is destroyed
        // here.
        eglDestroyContext(display_, context);
        fail("cannot make the OpenGL ES context current");
        return;
    }
    context_ = context;
}

OffscreenContext::~OffscreenContext() {
    if (display_ == EGL_NO_DISPLAY) return;
    // EGL puts off destroying a context or surface that is still current, so both are unbound from
    // this thread first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    if (options_.terminateDisplay) eglTerminate(display_);
}

void OffscreenContext::makeCurrent() {
    if (ok()) eglMakeCurrent(display_, surface_, surface_, context_);
}

bool OffscreenContext::openDisplay() {
    display_ = surfacelessDisplay();
    // The default display is tried only when the surfaceless one could not be opened and the
    // caller allows it.
    if (display_ == EGL_NO_DISPLAY && options_.orDefaultDisplay)
        display_ = initialised(eglGetDisplay(EGL_DEFAULT_DISPLAY));
    if (display_ != EGL_NO_DISPLAY) return true;
    fail(options_.orDefaultDisplay ? "no EGL display"
                                   : "cannot open the surfaceless EGL display (Mesa's EGL is needed)");
    return false;
}

void OffscreenContext::fail(const char* what) {
    char code[32];
    // The longest suffix is 14 characters, 8 hex digits, a bracket and the terminator, 24 in all,
    // so 32 is enough. A configuration search that runs without error but finds nothing shows
    // 0x3000, which is EGL_SUCCESS.
    std::snprintf(code, sizeof code, " (EGL error 0x%04x)", static_cast<unsigned>(eglGetError()));
    whyNot_ = std::string(what) + code;
}

}  // namespace velmora
