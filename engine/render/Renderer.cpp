/*
 * Collects quads from successive `drawQuads` calls in one CPU-side vertex list and sends them to
 * GL as indexed triangles when something that affects them changes. `drawQuads` compares texture,
 * program, blend and uniform state with the pending batch; `flush` binds what differs from the
 * cached GL state and draws. Projection, scissor and stencil methods flush before they change GL
 * state, because queued quads belong to the settings in force when they were added. The batch
 * holds plain pointers, so its texture and program must stay alive until the next flush.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/GL.h"
#include "engine/render/Program.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace velmora {

namespace {

const char* const kAlphaTestFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    vec4 c = texture2D(u_texture, v_texCoord);
    if (c.a <= u_alphaThreshold) discard;
    gl_FragColor = c * v_color;
}
)";

// Starts at 1 and is shared by all renderers, so a new program, whose own serial is 0, gets its
// projection at first use.
unsigned nextProjectionSerial() {
    static unsigned serial = 0;
    return ++serial;
}

}  // namespace

Renderer::Renderer() {
    vertices_.reserve(kMaxQuads * 4);
    indices_.resize(kMaxQuads * 6);
    // The index pattern never changes, so it is uploaded once and each draw uses its first part.
    // Quad 1 gives 4, 5, 6 and 6, 5, 7; the last of the 4096 quads ends at index 16383, within 16
    // bits.
    for (size_t q = 0; q < kMaxQuads; ++q) {
        auto base = static_cast<uint16_t>(q * 4);
        uint16_t* i = &indices_[q * 6];
        i[0] = base;
        i[1] = static_cast<uint16_t>(base + 1);
        i[2] = static_cast<uint16_t>(base + 2);
        i[3] = static_cast<uint16_t>(base + 2);
        i[4] = static_cast<uint16_t>(base + 1);
        i[5] = static_cast<uint16_t>(base + 3);
    }
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint16_t)), indices_.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxQuads * 4 * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);

    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps, and without them this texture would be
    // incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);

    standard_ = Program::create(kSpriteVertexShader, kSpriteFragmentShader);
    alphaTest_ = Program::create(kSpriteVertexShader, kAlphaTestFragmentShader);
    // `Program::create` returns autoreleased objects; these references keep them until the
    // destructor releases them.
    if (standard_) standard_->retain();
    if (alphaTest_) {
        alphaTest_->retain();
        alphaUniform_ = alphaTest_->uniformLocation("u_alphaThreshold");
    }
    if (Director* d = Director::get()) {
        if (standard_) d->programs().add("sprite", standard_);
        if (alphaTest_) d->programs().add("sprite_alpha_test", alphaTest_);
    }
    setProjection(768, 1024);
}

Renderer::~Renderer() {
    if (standard_) standard_->release();
    if (alphaTest_) alphaTest_->release();
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteTextures(1, &white_);
}

void Renderer::drawQuads(const Quad* quads, size_t count, const Texture* texture, BlendFunc blend,
                         const Program* program, const ProgramState* state) {
    if (count == 0) return;
    // The stencil pass's override wins even over a program the caller asked for.
    if (override_) program = override_;
    if (!program) program = standard_;
    if (!program) return;
    if (state && state->empty()) state = nullptr;
    if (!vertices_.empty() &&
        (texture != texture_ || program != program_ || !(blend == blend_) || state != nullptr || state_ != nullptr))
        flush();
    texture_ = texture;
    program_ = program;
    blend_ = blend;
    state_ = state;
    while (count > 0) {
        // Larger runs are split: 5000 quads on an empty list become 4096, a flush and 904 left
        // pending. A list already full gives a room of 0, so the first pass adds nothing and only
        // flushes.
        size_t room = kMaxQuads - vertices_.size() / 4;
        size_t n = count < room ? count : room;
        const Vertex* v = quads[0].v;
        vertices_.insert(vertices_.end(), v, v + n * 4);
        quads += n;
        count -= n;
        current_.quads += static_cast<unsigned>(n);
        if (count > 0) flush();
    }
    // A node's own uniforms hold only for its own quads.
    if (state_) {
        flush();
        state_ = nullptr;
    }
}

void Renderer::flush() {
    if (vertices_.empty() || !program_) {
        vertices_.clear();
        return;
    }
    if (boundProgram_ != program_->glName()) {
        program_->use();
        boundProgram_ = program_->glName();
    }
    // The serial saves comparing matrices: a program gets the matrix again only after it was set
    // anew or `invalidateState` ran. The program must already be in use here, as glUniform calls
    // act on the current one.
    if (program_->projectionSerial_ != projectionSerial_) {
        if (program_->projection_ >= 0) glUniformMatrix4fv(program_->projection_, 1, GL_FALSE, projection_);
        program_->projectionSerial_ = projectionSerial_;
    }
    if (program_ == alphaTest_ && alphaUniform_ >= 0) glUniform1f(alphaUniform_, alphaThreshold_);
    if (state_) state_->apply(*program_);

    unsigned name = texture_ ? texture_->glName() : white_;
    if (boundTexture_ != name) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, name);
        boundTexture_ = name;
    }
    if (!(boundBlend_ == blend_)) {
        if (blend_ == BlendFunc::kDisabled) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            glBlendFunc(blend_.src, blend_.dst);
        }
        boundBlend_ = blend_;
    }

    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data());
    glEnableVertexAttribArray(Program::kPosition);
    glEnableVertexAttribArray(Program::kTexCoord);
    glEnableVertexAttribArray(Program::kColor);
    // GL takes offsets into the bound buffer as pointers.
    auto offset = [](size_t bytes) {
        return reinterpret_cast<const void*>(bytes);
    };  // NOLINT(performance-no-int-to-ptr)
    glVertexAttribPointer(Program::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, x)));
    glVertexAttribPointer(Program::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, u)));
    glVertexAttribPointer(Program::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), offset(offsetof(Vertex, r)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    ++current_.drawCalls;
    vertices_.clear();
}

// Maps 0..w and 0..h to GL's -1..1 with the origin at the lower left. For w = 768, x = 384 gives
// 384 * 2 / 768 - 1 = 0. Both sizes must be non-zero. The top stack entry is replaced, not added
// to, which keeps it in step with the matrix.
void Renderer::setProjection(float w, float h) {
    flush();
    std::memset(projection_, 0, sizeof projection_);
    projection_[0] = 2.0f / w;
    projection_[5] = 2.0f / h;
    projection_[10] = -1.0f;
    projection_[12] = -1.0f;
    projection_[13] = -1.0f;
    projection_[15] = 1.0f;
    projectionSerial_ = nextProjectionSerial();
    if (!projectionStack_.empty())
        projectionStack_.back() = {w, h};
    else
        projectionStack_.emplace_back(w, h);
}

void Renderer::pushProjection(float w, float h) {
    flush();
    // Adds a copy of the top entry, which `setProjection` then overwrites, leaving the earlier
    // size below it for `popProjection`.
    projectionStack_.emplace_back(projectionStack_.empty() ? std::pair{w, h} : projectionStack_.back());
    setProjection(w, h);
}

void Renderer::popProjection() {
    // The bottom entry is never popped, so a surplus call does nothing.
    if (projectionStack_.size() < 2) return;
    projectionStack_.pop_back();
    auto [w, h] = projectionStack_.back();
    setProjection(w, h);
}

void Renderer::endFrame() {
    flush();
    last_ = current_;
    current_ = {};
}

void Renderer::invalidateState() {
    flush();
    // All-ones values mean "unknown", so the next flush that draws binds program, texture and
    // blend anew.
    boundTexture_ = ~0u;
    boundProgram_ = ~0u;
    boundBlend_ = {~0u, ~0u};
    // Someone else may have used our programs: send the projection again.
    projectionSerial_ = nextProjectionSerial();
}

// ---- scissor ----

void Renderer::beginScissor(const Rect& world) {
    flush();
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // World units to the target's pixels, as the projection and the viewport place them.
    const double sx = projection_[0] / 2 * viewport[2], sy = projection_[5] / 2 * viewport[3];
    // A pixel is inside when its centre is: the box's edges rounded to the nearest pixel boundary.
    auto edge = [](double at) { return static_cast<long>(std::lround(at)); };
    long x0 = viewport[0] + edge(world.minX() * sx), x1 = viewport[0] + edge(world.maxX() * sx);
    long y0 = viewport[1] + edge(world.minY() * sy), y1 = viewport[1] + edge(world.maxY() * sy);
    // Clamping the far edge against the near one keeps the size from going negative, which
    // glScissor rejects. A box wholly to the right of the target gives x0 = x1 and so a width of
    // 0.
    x0 = std::clamp<long>(x0, viewport[0], viewport[0] + viewport[2]);
    x1 = std::clamp<long>(x1, x0, viewport[0] + viewport[2]);
    y0 = std::clamp<long>(y0, viewport[1], viewport[1] + viewport[3]);
    y1 = std::clamp<long>(y1, y0, viewport[1] + viewport[3]);
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(x0), static_cast<GLint>(y0), static_cast<GLsizei>(x1 - x0),
              static_cast<GLsizei>(y1 - y0));
}

void Renderer::endScissor() {
    flush();
    glDisable(GL_SCISSOR_TEST);
}

// ---- stencil ----

void Renderer::beginStencilWrite(bool inverted, float alphaThreshold) {
    flush();
    if (stencilDepth_ >= 8) {
        check(false, "clipping nested deeper than the stencil has bits");
        return;
    }
    inverted_[stencilDepth_] = inverted;
    ++stencilDepth_;
    GLuint bit = 1u << (stencilDepth_ - 1);
    glEnable(GL_STENCIL_TEST);
    // Clear only this level's bit, then set it wherever the stencil draws.
    glStencilMask(bit);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // Outer levels are not tested while writing; `applyStencilTest` checks the bits of all levels
    // together, which gives the intersection.
    glStencilFunc(GL_ALWAYS, static_cast<GLint>(bit), bit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    if (alphaThreshold < 1.0f && alphaTest_) {
        override_ = alphaTest_;
        alphaThreshold_ = alphaThreshold;
    }
}

void Renderer::applyStencilTest() {
    if (stencilDepth_ == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    // At depth 3 with only the middle level inverted, mask is 7 and ref is 5: a pixel passes where
    // the first and third stencils drew and the second did not.
    GLuint mask = (1u << stencilDepth_) - 1;
    GLuint ref = 0;
    for (int i = 0; i < stencilDepth_; ++i)
        if (!inverted_[i]) ref |= 1u << i;
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(ref), mask);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::beginStencilTest() {
    flush();
    // The stencil's queued quads went out above with colour writes off; content from here on picks
    // its own program again.
    override_ = nullptr;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    applyStencilTest();
}

void Renderer::endStencil() {
    flush();
    override_ = nullptr;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The closed level's bit stays in the buffer: outer masks ignore it and the next
    // `beginStencilWrite` at that level clears it.
    if (stencilDepth_ > 0) --stencilDepth_;
    applyStencilTest();
    // glClear obeys the stencil mask, so it is opened fully again once no clip is active.
    if (stencilDepth_ == 0) glStencilMask(0xff);
}

// Nesting restarts at 0, so drawing into another target is not tested against bits that exist only
// in the earlier one. The returned depth must be handed back to `restoreStencil`.
int Renderer::saveStencil() {
    flush();
    int depth = stencilDepth_;
    stencilDepth_ = 0;
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0xff);
    return depth;
}

void Renderer::restoreStencil(int depth) {
    flush();
    stencilDepth_ = depth;
    applyStencilTest();
    if (stencilDepth_ == 0) glStencilMask(0xff);
}

}  // namespace velmora
