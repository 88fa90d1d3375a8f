/*
 * Compiles and links shader programs, keeps them under names, and sends stored uniform values to
 * them. Programs made here share the same attribute slots, so one vertex layout fits them all.
 * ProgramState::apply writes to whichever program is current in GL, so call `use` on the same
 * program first.
 */
#include "engine/render/Program.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/GL.h"

namespace velmora {

// Only the projection is applied here, so node transforms must already be worked into
// `a_position`.
const char* const kSpriteVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// The texel is multiplied by the vertex colour, so opaque white leaves the picture unchanged.
const char* const kSpriteFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

namespace {

GLuint compile(GLenum kind, std::string_view source) {
    GLuint s = glCreateShader(kind);
    const char* text = source.data();
    // The length is passed explicitly because a string_view need not end in a null byte.
    GLint length = static_cast<GLint>(source.size());
    glShaderSource(s, 1, &text, &length);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log - 1, nullptr, log);
        logError("cannot compile a %s shader: %s", kind == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

Program* Program::create(std::string_view vertexSource, std::string_view fragmentSource) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
    // Zero means failure throughout: the fragment shader is not tried after a failed vertex
    // shader, and one check covers both.
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return nullptr;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    // Attribute locations take effect at link time, so they must be bound before glLinkProgram.
    glBindAttribLocation(p, kPosition, "a_position");
    glBindAttribLocation(p, kTexCoord, "a_texCoord");
    glBindAttribLocation(p, kColor, "a_color");
    glLinkProgram(p);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log - 1, nullptr, log);
        logError("cannot link a shader program: %s", log);
        glDeleteProgram(p);
        return nullptr;
    }
    auto* program = new Program();
    program->name_ = p;
    program->projection_ = glGetUniformLocation(p, "u_projection");
    // glUniform1i writes to the current program, so this one is made current to point its sampler
    // at texture unit 0. Afterwards no program is in use, whatever was bound before.
    glUseProgram(p);
    GLint sampler = glGetUniformLocation(p, "u_texture");
    if (sampler >= 0) glUniform1i(sampler, 0);
    glUseProgram(0);
    return autoreleased(program);
}

Program::~Program() {
    if (name_) glDeleteProgram(name_);
}

int Program::uniformLocation(std::string_view name) const {
    // GL needs a null-terminated name, hence the copy. The result is -1 if the program has no such
    // active uniform.
    std::string n(name);
    return glGetUniformLocation(name_, n.c_str());
}

void Program::use() const {
    glUseProgram(name_);
}

Program* ProgramCache::find(std::string_view name) const {
    for (const Entry& e : entries_)
        if (e.name == name) return e.program;
    return nullptr;
}

void ProgramCache::add(std::string_view name, Program* program) {
    for (Entry& e : entries_)
        if (e.name == name) {
            // A known name gets the new program in place, so names stay unique and `find` has one
            // answer.
            e.program = program;
            return;
        }
    entries_.push_back({std::string(name), program});
}

void ProgramCache::clear() {
    entries_.clear();
}

// ---- per-node uniforms ----

enum UniformKind { kFloat = 1, kVec4, kMat3, kCallback };

// Finds the entry for a name or appends one, so setting a uniform again overwrites it, even with
// another kind.
ProgramState::Uniform& ProgramState::slot(std::string_view name) {
    for (Uniform& u : uniforms_)
        if (u.name == name) return u;
    uniforms_.push_back({});
    uniforms_.back().name = name;
    return uniforms_.back();
}

void ProgramState::setFloat(std::string_view uniform, float value) {
    Uniform& u = slot(uniform);
    u.kind = kFloat;
    u.values[0] = value;
}

void ProgramState::setCallback(std::string_view uniform, Setter setter) {
    Uniform& u = slot(uniform);
    u.kind = kCallback;
    u.setter = std::move(setter);
}

void ProgramState::apply(const Program& program) const {
    for (const Uniform& u : uniforms_) {
        // Locations differ between programs, so the cached one is looked up again only when the
        // program changes.
        if (u.program != &program) {
            u.program = &program;
            u.location = program.uniformLocation(u.name);
        }
        // A uniform that this program lacks is skipped, so one state can be applied to different
        // programs.
        if (u.location < 0) continue;
        switch (u.kind) {
            case kFloat:
                glUniform1f(u.location, u.values[0]);
                break;
            case kVec4:
                glUniform4fv(u.location, 1, u.values);
                break;
            case kMat3:
                glUniformMatrix3fv(u.location, 1, GL_FALSE, u.values);
                break;
            case kCallback:
                if (u.setter) u.setter(u.location);
                break;
        }
    }
}

}  // namespace velmora
