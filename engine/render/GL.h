#pragma once
// GL ES 2.0 for the engine's own sources, and the few facts of the context it needs.

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace velmora::gl {

bool hasExtension(const char* name);
// Mip-maps of pictures that are not powers of two need GL_OES_texture_npot.
bool canMipmap(int width, int height);
// Returns whether any GL error was pending, logging each as an error line that names `where`.
bool reportErrors(const char* where);

}  // namespace velmora::gl
