#pragma once
// Text in a system font drawn into a texture. A font name is matched by fontconfig ("Cambria" answers with Caladea,
// "Arial" with Liberation Sans); a name ending in ".ttf" or ".otf" is a font file among the assets. With a width
// in `dimensions` the text wraps at word breaks to that width. The content size is the laid-out text's size.

#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace velmora {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

class Label : public Sprite {
public:
    static Label* create(std::string_view text, std::string_view font, float size, Size dimensions = {},
                         HAlign h = HAlign::Left, VAlign v = VAlign::Top);
    bool initWithText(std::string_view text, std::string_view font, float size, Size dimensions, HAlign h, VAlign v);

    const std::string& string() const { return text_; }
    void setString(std::string_view text);
    float systemFontSize() const { return size_; }
    void setSystemFontSize(float size);
    const std::string& fontName() const { return font_; }
    Size dimensions() const { return dimensions_; }
    void setDimensions(Size d);
    void setTextColor(Color4B c);

private:
    void render();
    std::string text_, font_;
    float size_ = 12;
    Size dimensions_;
    HAlign h_ = HAlign::Left;
    VAlign v_ = VAlign::Top;
    Color4B textColor_{255, 255, 255, 255};
};

}  // namespace velmora
