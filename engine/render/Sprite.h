#pragma once
// A textured quad. Made from a file it shows the whole picture at the picture's size; given a texture later it keeps
// its size and texture rectangle; given a file or an animation frame it takes the new picture's size. Consecutive
// sprites of one texture, program, blend and no per-sprite uniforms share one draw.

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace velmora {

class Texture;

// A picture and the rectangle of it to show, in points of the texture's content.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture* texture, Rect rect);  // autoreleased
    static SpriteFrame* create(std::string_view file);        // the whole picture; null when it cannot load
    Texture* texture() const { return texture_; }
    Rect rect() const { return rect_; }

private:
    Ptr<Texture> texture_;
    Rect rect_;
};

class Sprite : public Node {
public:
    // Null (after the loader's error line) when the picture cannot be loaded.
    static Sprite* create(std::string_view file);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, Rect rect);
    // A sprite without a picture (it draws nothing): the stand-in for a picture that would not load.
    static Sprite* createEmpty();
    Sprite();
    ~Sprite() override;

    bool init() override;  // no picture: draws nothing
    virtual bool initWithFile(std::string_view file);
    virtual bool initWithTexture(Texture* texture, Rect rect, bool rotated = false);
    bool initWithTexture(Texture* texture);
    bool initWithFrame(SpriteFrame* frame);

    Texture* texture() const { return texture_; }
    // Keeps the sprite's size and texture rectangle.
    void setTexture(Texture* texture);
    // Takes the new picture's size and whole rectangle; false when it cannot load.
    bool setImage(std::string_view file);
    void setFrame(SpriteFrame* frame);  // takes the frame's size
    Rect textureRect() const { return rect_; }
    void setTextureRect(Rect rect);  // in points; the content size follows

    bool flippedX() const { return flipX_; }
    bool flippedY() const { return flipY_; }
    void setFlippedX(bool on);
    void setFlippedY(bool on);
    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc b) { blend_ = b; }

    // A program from the cache (null: the standard one) and this sprite's own uniform values.
    const Program* program() const { return program_; }
    void setProgram(Program* program) { program_ = program; }
    ProgramState& programState() { return state_; }

    void draw(Renderer& renderer, const Affine& world) override;
    void updateColor() override;

protected:
    void updateTexCoords();
    Ptr<Texture> texture_;
    Rect rect_;
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_ = BlendFunc::kPremultiplied;
    Ptr<Program> program_;
    ProgramState state_;
    Quad quad_{};  // local corners and colours; world corners are made at draw
};

// Frames shown one after another, `delay` seconds each.
class Animation : public Ref {
public:
    // From picture files (missing ones are skipped after their error line). Autoreleased.
    static Animation* create(const std::vector<std::string>& files, float delay);
    static Animation* create(std::vector<Ptr<SpriteFrame>> frames, float delay);
    const std::vector<Ptr<SpriteFrame>>& frames() const { return frames_; }
    float delay() const { return delay_; }
    float duration() const { return delay_ * static_cast<float>(frames_.size()); }
    // Whether the sprite goes back to its earlier picture when the animation ends (default false).
    bool restoresOriginalFrame() const { return restore_; }
    void setRestoreOriginalFrame(bool on) { restore_ = on; }

private:
    std::vector<Ptr<SpriteFrame>> frames_;
    float delay_ = 0;
    bool restore_ = false;
};

}  // namespace velmora
