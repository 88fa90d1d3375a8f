/*
 * Answers questions about the current GL context from its extension string and its error queue, so
 * a context must be current on the calling thread.
 */
#include "engine/render/GL.h"

#include <cstring>

#include "engine/core/Log.h"

namespace velmora::gl {

bool hasExtension(const char* name) {
    const char* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!all) return false;
    size_t n = std::strlen(name);
    // Only a whole word counts: a longer extension name that merely contains this one is passed
    // over and the search goes on.
    for (const char* p = std::strstr(all, name); p; p = std::strstr(p + 1, name))
        if ((p == all || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

bool canMipmap(int width, int height) {
    auto pot = [](int v) { return v > 0 && (v & (v - 1)) == 0; };
    if (pot(width) && pot(height)) return true;
    static const bool npot = hasExtension("GL_OES_texture_npot") || hasExtension("GL_ARB_texture_non_power_of_two");
    return npot;
}

bool reportErrors(const char* where) {
    bool any = false;
    for (int i = 0; i < 16; ++i) {
        GLenum e = glGetError();
        if (e == GL_NO_ERROR) break;
        any = true;
        logError("GL error 0x%04x in %s", e, where);
    }
    return any;
}

}  // namespace velmora::gl
