#pragma once
// A sprite drawn through a shader that turns the hue of every texel about the grey axis, so that one picture of a
// garment or an accessory shows in any colour. Hues are radians. The shader is built once and shared; each sprite
// keeps its own uniform values, so sprites with different hues may be drawn in one frame. Tint has no effect;
// opacity acts through the colour matrix and the alpha uniform, keeping the output premultiplied.

#include <array>
#include <string_view>

#include "engine/render/Sprite.h"

namespace velmora {

class SpriteWithHue : public Sprite {
public:
    // Null when the picture cannot be loaded.
    static SpriteWithHue* create(std::string_view file);
    static SpriteWithHue* create(std::string_view file, Rect rect);
    static SpriteWithHue* createWithTexture(Texture* texture);
    static SpriteWithHue* createWithTexture(Texture* texture, Rect rect, bool rotated = false);
    static SpriteWithHue* createWithSpriteFrame(SpriteFrame* frame);

    bool initWithTexture(Texture* texture, Rect rect, bool rotated = false) override;
    void updateColor() override;

    void setHue(float radians);
    float getHue() const { return hue_; }

    // Row-major: output component j = r m[0][j] + g m[1][j] + b m[2][j].
    using Matrix = std::array<std::array<float, 3>, 3>;
    const Matrix& colorMatrix() const { return matrix_; }
    // The turn of colours by `radians` about (1, 1, 1), red going towards green.
    static Matrix hueMatrix(float radians);

    static constexpr const char* kProgramName = "hue_program";

private:
    void updateColorMatrix();
    float hue_ = 0;
    Matrix matrix_{};
};

}  // namespace velmora
