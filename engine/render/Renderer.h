#pragma once
// The batcher every node draws through. Quads are appended to one stream vertex buffer; consecutive quads of one
// texture, program, blend mode and stencil state become one draw call. `flush` sends what is pending (a render target
// and the end of a frame flush for you). Skeleton attachments and particles draw through `drawQuads` too.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Types.h"

namespace velmora {

class Texture;
class Program;
class ProgramState;

// One vertex of the stream: a world position, a texture coordinate and a premultiplied colour.
struct Vertex {
    float x, y;
    float u, v;
    uint8_t r, g, b, a;
};

// Four vertices in the order bottom-left, bottom-right, top-left, top-right.
struct Quad {
    Vertex v[4];
};

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Appends quads drawn with `texture` (null draws white), `program` (null: the standard sprite program) and
    // `blend`; a non-empty `state` sets that program's uniforms and ends the batch after these quads.
    void drawQuads(const Quad* quads, size_t count, const Texture* texture, BlendFunc blend,
                   const Program* program = nullptr, const ProgramState* state = nullptr);
    void flush();

    // The projection maps world units to the current target: the design space on screen, pixels in a render target.
    void setProjection(float width, float height);
    void pushProjection(float width, float height);
    void popProjection();

    // Stencil nesting for clipping nodes: each level owns one stencil bit.
    int stencilDepth() const { return stencilDepth_; }

    // Statistics of the last finished frame, and a running count for the current one.
    struct Stats {
        unsigned drawCalls = 0;
        unsigned quads = 0;
    };
    const Stats& lastFrame() const { return last_; }
    const Stats& thisFrame() const { return current_; }
    void endFrame();  // flushes and rolls the statistics over

    // Called by clipping nodes around their stencil and content. While a stencil is written with an alpha threshold
    // below 1, every quad is drawn through the alpha-test program, which drops texels at or below it.
    void beginStencilWrite(bool inverted = false, float alphaThreshold = 1.0f);
    void beginStencilTest();
    void endStencil();
    // Off-screen targets save and restore the stencil nesting of the screen around their own drawing.
    int saveStencil();
    void restoreStencil(int depth);

    // Quads drawn between these reach only the pixels whose centres lie in `world` (world units, an axis-aligned
    // box), the rest of the target left as it was. Not nested; a box outside the target draws nothing.
    void beginScissor(const Rect& world);
    void endScissor();

    const Program* standardProgram() const { return standard_; }
    const Program* alphaTestProgram() const { return alphaTest_; }

    // Forget cached GL state (after someone else touched GL directly).
    void invalidateState();

private:
    void applyStencilTest();
    static constexpr size_t kMaxQuads = 4096;  // 16-bit indices

    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    unsigned vbo_ = 0, ibo_ = 0;
    const Texture* texture_ = nullptr;
    const Program* program_ = nullptr;
    const ProgramState* state_ = nullptr;
    BlendFunc blend_;
    unsigned boundTexture_ = ~0u;
    unsigned boundProgram_ = ~0u;
    BlendFunc boundBlend_{~0u, ~0u};
    float projection_[16] = {};
    unsigned projectionSerial_ = 0;
    std::vector<std::pair<float, float>> projectionStack_;
    int stencilDepth_ = 0;
    Stats last_, current_;
    unsigned white_ = 0;
    Program* standard_ = nullptr;
    Program* alphaTest_ = nullptr;
    const Program* override_ = nullptr;
    float alphaThreshold_ = 1;
    int alphaUniform_ = -1;
    bool inverted_[8] = {};
    int savedDepth_ = 0;
};

}  // namespace velmora
