/*
 * Passes the requested size to OffscreenContext with an empty options argument.
 */
#include "GlContext.h"

namespace velmora::test {

GlContext::GlContext(int width, int height) : OffscreenContext(width, height, {}) {}

}  // namespace velmora::test
