#pragma once
// An OpenGL ES 2.0 context without a window, for tests: Mesa's surfaceless EGL platform with a pbuffer of the given
// size (RGBA 8, depth 24, stencil 8), made current on creation.

#include "engine/platform/OffscreenContext.h"

namespace velmora::test {

class GlContext : public OffscreenContext {
public:
    GlContext(int width, int height);
};

}  // namespace velmora::test
