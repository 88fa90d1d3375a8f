/*
 * Draws a sprite through a fragment shader that multiplies each texel's colour by a 3x3 matrix.
 * The factories return an initialised, autoreleased sprite, or null on failure, and
 * initWithTexture attaches the shared program and fills its uniforms. setHue and updateColor both
 * go through updateColorMatrix, which rebuilds matrix_ from hue_ and the displayed opacity and
 * hands it to the program state.
 */
#include "Classes/paint/SpriteWithHue.h"

#include <GLES2/gl2.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Program.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace velmora {

namespace {

const char* const kHueFragmentShader = R"(
#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D u_texture;
uniform mat3 u_hue;
uniform float u_alpha;
varying vec2 v_texCoord;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(u_hue * texel.rgb, texel.a * u_alpha);
}
)";

using Matrix = SpriteWithHue::Matrix;

// The three turns are written for row vectors: v * rotateX(s, c) takes y towards z when s is
// positive.
Matrix rotateX(float s, float c) {
    return {{{1, 0, 0}, {0, c, s}, {0, -s, c}}};
}
Matrix rotateY(float s, float c) {
    return {{{c, 0, -s}, {0, 1, 0}, {s, 0, c}}};
}
Matrix rotateZ(float s, float c) {
    return {{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}};
}

// With colours as row vectors the product applies m first and r second, so hueMatrix lists its
// turns in the order they happen.
Matrix times(const Matrix& m, const Matrix& r) {
    Matrix out{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out[i][j] = m[i][0] * r[0][j] + m[i][1] * r[1][j] + m[i][2] * r[2][j];
    return out;
}

Program* hueProgram() {
    Director* director = Director::get();
    if (director == nullptr) return nullptr;
    if (Program* cached = director->programs().find(SpriteWithHue::kProgramName)) return cached;
    Program* program = Program::create(kSpriteVertexShader, kHueFragmentShader);
    // A failed build is not stored, so the next sprite tries again.
    if (program != nullptr) director->programs().add(SpriteWithHue::kProgramName, program);
    return program;
}

template <class Init>
SpriteWithHue* made(Init&& init) {
    auto* sprite = new SpriteWithHue();
    if (!init(sprite)) {
        delete sprite;
        return nullptr;
    }
    return autoreleased(sprite);
}

}  // namespace

Matrix SpriteWithHue::hueMatrix(float radians) {
    // Tip the grey axis onto z, turn about z, and tip it back.
    const float r2 = 1.4142135f;
    // Sine and cosine of 45 degrees: grey (1, 1, 1) becomes (1, 0, 1.414), which the turn about y
    // then takes to (0, 0, 1.732).
    const float a = 1 / r2;
    Matrix m = rotateX(a, a);
    const float r3 = 1.7320508f;
    const float ys = -1 / r3;
    const auto yc = static_cast<float>(1.4142135623730951 / static_cast<double>(r3));
    m = times(m, rotateY(ys, yc));
    m = times(m, rotateZ(static_cast<float>(std::sin(static_cast<double>(radians))),
                         static_cast<float>(std::cos(static_cast<double>(radians)))));
    // The tips are undone in reverse order with negated sines. At a third of a full turn red (1,
    // 0, 0) comes out as green (0, 1, 0), while grey keeps its place at any angle.
    m = times(m, rotateY(-ys, yc));
    m = times(m, rotateX(-a, a));
    return m;
}

SpriteWithHue* SpriteWithHue::create(std::string_view file) {
    return made([&](SpriteWithHue* s) { return s->initWithFile(file); });
}

SpriteWithHue* SpriteWithHue::create(std::string_view file, Rect rect) {
    Director* director = Director::get();
    Texture* texture = director ? director->textures().add(file) : nullptr;
    if (texture == nullptr) return nullptr;
    return createWithTexture(texture, rect);
}

SpriteWithHue* SpriteWithHue::createWithTexture(Texture* texture) {
    if (!check(texture != nullptr, "Invalid texture for sprite")) return nullptr;
    return createWithTexture(texture, {0, 0, texture->contentSize().width, texture->contentSize().height});
}

SpriteWithHue* SpriteWithHue::createWithTexture(Texture* texture, Rect rect, bool rotated) {
    return made([&](SpriteWithHue* s) { return s->initWithTexture(texture, rect, rotated); });
}

SpriteWithHue* SpriteWithHue::createWithSpriteFrame(SpriteFrame* frame) {
    if (!check(frame != nullptr, "")) return nullptr;
    return createWithTexture(frame->texture(), frame->rect());
}

bool SpriteWithHue::initWithTexture(Texture* texture, Rect rect, bool rotated) {
    if (!Sprite::initWithTexture(texture, rect, rotated)) return false;
    hue_ = 0;
    // The program goes in before updateColor, because the uniforms written there are the hue
    // shader's.
    setProgram(hueProgram());
    updateColor();
    return true;
}

void SpriteWithHue::updateColor() {
    Sprite::updateColor();
    updateColorMatrix();
    programState().setFloat("u_alpha", static_cast<float>(displayedOpacity()) / 255.0f);
}

void SpriteWithHue::setHue(float radians) {
    hue_ = radians;
    updateColorMatrix();
}

void SpriteWithHue::updateColorMatrix() {
    matrix_ = hueMatrix(hue_);
    const float alpha = static_cast<float>(displayedOpacity()) / 255.0f;
    // At hue 0 and opacity 51, alpha is 0.2 and the matrix holds 0.2 on its diagonal. As matrix_
    // includes the opacity, updateColor has to rebuild it too.
    for (auto& row : matrix_)
        for (float& v : row) v *= alpha;
    // Sent untransposed from the row-major array: the shader's columns are our rows, which gives the rule above.
    programState().setCallback("u_hue",
                               [m = matrix_](int location) { glUniformMatrix3fv(location, 1, GL_FALSE, &m[0][0]); });
}

}  // namespace velmora
