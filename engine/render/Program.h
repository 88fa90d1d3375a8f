#pragma once
// Shader programs. Every program shares the engine's vertex layout: attribute a_position (vec2, already in world
// space), a_texCoord (vec2) and a_color (vec4, premultiplied), the projection uniform u_projection, the sampler
// u_texture on unit 0 and the varyings v_texCoord and v_color. Programs are cached by name; a sprite may carry a
// `ProgramState` with its own uniform values, set at each of its draws.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace velmora {

// The standard sprite vertex shader (projection only), for programs that only bring their own fragment shader.
extern const char* const kSpriteVertexShader;
extern const char* const kSpriteFragmentShader;

class Program : public Ref {
public:
    // Compiles and links; null (and one error line with the GL log) when that fails. Autoreleased.
    static Program* create(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program() override;

    unsigned glName() const { return name_; }
    int uniformLocation(std::string_view name) const;  // -1 when absent
    void use() const;

    // Attribute slots every program is linked with.
    static constexpr unsigned kPosition = 0, kTexCoord = 1, kColor = 2;

private:
    Program() = default;
    unsigned name_ = 0;
    int projection_ = -1;
    mutable unsigned projectionSerial_ = 0;  // the renderer's projection last sent to this program
    friend class Renderer;
};

// Named programs. The engine adds "sprite" (the standard one) and "sprite_alpha_test" (discards texels at or below
// the u_alphaThreshold uniform, for stencils).
class ProgramCache {
public:
    Program* find(std::string_view name) const;
    void add(std::string_view name, Program* program);
    void clear();

private:
    struct Entry {
        std::string name;
        Ptr<Program> program;
    };
    std::vector<Entry> entries_;
};

// Uniform values of one node, applied right before it draws. A node with a state never shares a draw with others.
class ProgramState {
public:
    using Setter = std::function<void(int location)>;

    void setFloat(std::string_view uniform, float value);
    // A call-back that uploads the uniform itself (glUniform*) at each draw; it is given the uniform's location.
    void setCallback(std::string_view uniform, Setter setter);
    bool empty() const { return uniforms_.empty(); }
    void apply(const Program& program) const;

private:
    struct Uniform {
        std::string name;
        int kind = 0;
        float values[9] = {};
        Setter setter;
        mutable const Program* program = nullptr;  // the program `location` was looked up in
        mutable int location = -1;
    };
    Uniform& slot(std::string_view name);
    std::vector<Uniform> uniforms_;
};

}  // namespace velmora
