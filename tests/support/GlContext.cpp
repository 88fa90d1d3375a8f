#include "GlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

namespace velmora::test {

namespace {
bool listed(const char* list, const char* name) {
    if (!list) return false;
    size_t n = std::strlen(name);
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + n, name))
        if ((p == list || p[-1] == ' ') && (p[n] == '\0' || p[n] == ' ')) return true;
    return false;
}
}  // namespace

GlContext::GlContext(int width, int height) : width_(width), height_(height) {
    auto fail = [this](const char* why) { whyNot_ = why; };
    if (!listed(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS), "EGL_MESA_platform_surfaceless")) {
        fail("no surfaceless EGL platform");
        return;
    }
    auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getDisplay) {
        fail("no eglGetPlatformDisplayEXT");
        return;
    }
    EGLDisplay display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        fail("no EGL display");
        return;
    }
    display_ = display;
    eglBindAPI(EGL_OPENGL_ES_API);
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
    EGLint found = 0;
    if (!eglChooseConfig(display, config, &chosen, 1, &found) || found == 0) {
        fail("no EGL config");
        return;
    }
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, chosen, size);
    if (surface == EGL_NO_SURFACE) {
        fail("no pbuffer");
        return;
    }
    surface_ = surface;
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, chosen, EGL_NO_CONTEXT, version);
    if (context == EGL_NO_CONTEXT) {
        fail("no GL ES 2 context");
        return;
    }
    context_ = context;
    if (!eglMakeCurrent(display, surface, surface, context)) {
        fail("cannot make the context current");
        return;
    }
    ok_ = true;
}

void GlContext::makeCurrent() {
    if (ok_) eglMakeCurrent(display_, surface_, surface_, context_);
}

GlContext::~GlContext() {
    if (!display_) return;
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display_, context_);
    if (surface_) eglDestroySurface(display_, surface_);
    eglTerminate(display_);
}

}  // namespace velmora::test
