/*
 * Draws a string into a texture: the text is decoded to code points, broken into lines with the
 * face's advances, rasterised into a one-byte coverage buffer and then tinted. The setters store
 * their value and call render, which rebuilds the whole texture, so each effective change costs a
 * full layout and upload. Faces are shared between labels through one table, and the pixel size is
 * state of the face itself, so render sets it before measuring anything. The table has no lock, so
 * labels must be rendered on one thread at a time.
 */
#include "engine/render/Label.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"

namespace velmora {

namespace {

// One FreeType library and one face per font file, kept for the life of the program.
struct Fonts {
    FT_Library library = nullptr;
    std::map<std::string, FT_Face, std::less<>> faces;   // by the name the game asked for
    // FreeType reads a memory face from the caller's buffer without copying it, so these bytes
    // must outlive the face. The destructor closes the faces in its body, before the maps are
    // destroyed.
    std::map<std::string, std::vector<uint8_t>> memory;  // font files read from the assets
    Fonts() {
        if (FT_Init_FreeType(&library) != 0) library = nullptr;
    }
    ~Fonts() {
        // Faces go before the library that they belong to.
        for (auto& [name, face] : faces)
            if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

Fonts& fonts() {
    static Fonts f;
    return f;
}

bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// A system font by family name through fontconfig, whose aliases answer "Cambria" with Caladea and "Arial" with
// Liberation Sans.
std::string systemFontFile(std::string_view family, int& index) {
    std::string name(family.empty() ? "sans-serif" : family);
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    if (!pattern) return {};
    // Aliases and defaults have to be filled in before matching; FcFontMatch expects a pattern
    // prepared by both calls.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string path;
    if (match) {
        FcChar8* file = nullptr;
        // The string belongs to `match`, so it is copied before the pattern is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            path = reinterpret_cast<const char*>(file);
        int i = 0;
        // One file can hold several faces, and the index picks the right one. Without it the
        // caller's value stays.
        if (FcPatternGetInteger(match, FC_INDEX, 0, &i) == FcResultMatch) index = i;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

FT_Face faceFor(std::string_view font) {
    Fonts& f = fonts();
    if (!f.library) return nullptr;
    auto it = f.faces.find(font);
    // A null face is cached as well, so a font that could not be found is searched for and logged
    // once, not at every render.
    if (it != f.faces.end()) return it->second;
    FT_Face face = nullptr;
    std::string key(font);
    if (endsWith(font, ".ttf") || endsWith(font, ".otf") || endsWith(font, ".TTF")) {
        if (auto bytes = files().read(font)) {
            // The bytes are moved into the map before the face is opened, since the face will
            // point at them; map entries stay in place when others are added.
            auto& kept = f.memory[key] = std::move(*bytes);
            if (FT_New_Memory_Face(f.library, kept.data(), static_cast<FT_Long>(kept.size()), 0, &face) != 0)
                face = nullptr;
        }
        if (!face) logError("cannot load %s", key.c_str());
    }
    if (!face) {
        // A missing font file falls back to the system's font of that name (or the default one).
        std::string family = key;
        if (endsWith(family, ".ttf") || endsWith(family, ".otf") || endsWith(family, ".TTF")) {
            size_t slash = family.find_last_of('/');
            family = family.substr(slash == std::string::npos ? 0 : slash + 1);
            // All three endings are four characters long: "fonts/Arial.ttf" loses its folder and
            // its ending and is looked up as "Arial".
            family.resize(family.size() - 4);
        }
        int index = 0;
        std::string path = systemFontFile(family, index);
        if (path.empty() || FT_New_Face(f.library, path.c_str(), index, &face) != 0) {
            logError("cannot find a font for %s", key.c_str());
            face = nullptr;
        }
    }
    f.faces.emplace(key, face);
    return face;
}

// UTF-8 to code points; a broken sequence becomes U+FFFD rather than stopping the text.
std::vector<char32_t> decode(std::string_view s) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        size_t n = 0;
        char32_t cp = c;
        if (c >= 0x80) {
            // The lead byte's top bits give the number of continuation bytes `n`, and its low bits
            // start the code point. C3 A9: C3 >> 5 is 6, so n = 1 and cp = 3; A9 adds its low six
            // bits, giving (3 << 6) | 0x29 = 0xE9.
            if ((c >> 5) == 6)
                n = 1, cp = c & 0x1F;
            else if ((c >> 4) == 14)
                n = 2, cp = c & 0x0F;
            else if ((c >> 3) == 30)
                n = 3, cp = c & 0x07;
            else
                n = 99;
        }
        bool ok = n != 99;
        for (size_t k = 1; ok && k <= n; ++k) {
            if (i + k >= s.size()) {
                ok = false;
                break;
            }
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2)
                ok = false;
            else
                cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so a valid character right after a broken lead byte
            // survives. A text ending in E2 82 therefore yields two U+FFFD.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += n + 1;
    }
    return out;
}

struct Line {
    std::vector<char32_t> text;
    float width = 0;
};

// Measures at the face's current pixel size, so that must be set first. FreeType counts advances
// in 64ths of a pixel: 832 is 13 pixels. A glyph that fails to load has no width here and is
// skipped when drawing.
float advanceOf(FT_Face face, char32_t c) {
    if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) != 0) return 0;
    return static_cast<float>(face->glyph->advance.x) / 64.0f;
}

// Breaks at spaces to fit `maxWidth` (0: no wrapping); a word longer than the width is broken where it must.
std::vector<Line> layOut(FT_Face face, const std::vector<char32_t>& text, float maxWidth) {
    // There is one line from the start, so `lines.back()` is valid even for empty text.
    std::vector<Line> lines(1);
    std::vector<char32_t> word;
    float wordWidth = 0;
    auto flushWord = [&] {
        Line& line = lines.back();
        // With a limit of 100, a line of 70 and a word of 40 make 110, so the word starts a new
        // line. Spaces left at the end of the old line are taken off, or they would shift centred
        // and right-aligned text.
        if (maxWidth > 0 && !line.text.empty() && line.width + wordWidth > maxWidth) {
            while (!line.text.empty() && line.text.back() == U' ') {
                line.width -= advanceOf(face, U' ');
                line.text.pop_back();
            }
            // This may move the lines and leave `line` dangling, so the code below goes through
            // `lines.back()` instead.
            lines.emplace_back();
        }
        for (char32_t c : word) {
            float a = advanceOf(face, c);
            // Only a word wider than the whole width is broken inside.
            if (maxWidth > 0 && wordWidth > maxWidth && !lines.back().text.empty() && lines.back().width + a > maxWidth)
                lines.emplace_back();
            lines.back().text.push_back(c);
            lines.back().width += a;
        }
        word.clear();
        wordWidth = 0;
    };
    for (char32_t c : text) {
        if (c == U'\n') {
            flushWord();
            lines.emplace_back();
            continue;
        }
        // Dropped, so that "\r\n" breaks the line once and no glyph is drawn for the carriage
        // return.
        if (c == U'\r') continue;
        word.push_back(c);
        wordWidth += advanceOf(face, c);
        // The space stays with the word before it, and both are placed together.
        if (c == U' ') flushWord();
    }
    // The last word usually has no space after it and is still waiting.
    flushWord();
    return lines;
}

}  // namespace

Label* Label::create(std::string_view text, std::string_view font, float size, Size dimensions, HAlign h, VAlign v) {
    auto* l = new Label();
    if (!l->initWithText(text, font, size, dimensions, h, v)) {
        delete l;
        return nullptr;
    }
    return autoreleased(l);
}

bool Label::initWithText(std::string_view text, std::string_view font, float size, Size dimensions, HAlign h,
                         VAlign v) {
    text_ = text;
    font_ = font;
    size_ = size;
    dimensions_ = dimensions;
    h_ = h;
    v_ = v;
    setAnchor({0.5f, 0.5f});
    // Must come last, since it reads the fields set above.
    render();
    return true;
}

void Label::setString(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    render();
}

void Label::setSystemFontSize(float size) {
    if (size == size_) return;
    size_ = size;
    render();
}

void Label::setDimensions(Size d) {
    dimensions_ = d;
    render();
}

// The colour is baked into the pixels, so a change needs a new texture.
void Label::setTextColor(Color4B c) {
    textColor_ = c;
    render();
}

void Label::render() {
    FT_Face face = faceFor(font_);
    int pixelSize = std::clamp(static_cast<int>(std::lround(size_)), 1, 1024);
    std::vector<Line> lines;
    float lineHeight = static_cast<float>(pixelSize);
    float ascender = lineHeight * 0.8f;
    // Set at every render, because another label may have left the shared face at a different
    // size. Without a usable face `lines` stays empty, and a blank texture is made from the
    // fallback metrics.
    if (face && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0) {
        lineHeight = static_cast<float>(face->size->metrics.height) / 64.0f;
        ascender = static_cast<float>(face->size->metrics.ascender) / 64.0f;
        lines = layOut(face, decode(text_), dimensions_.width);
    }
    float textWidth = 0;
    for (const Line& l : lines) textWidth = std::max(textWidth, l.width);
    float textHeight = lineHeight * static_cast<float>(std::max<size_t>(lines.size(), 1));
    float w = dimensions_.width > 0 ? dimensions_.width : textWidth;
    float h = dimensions_.height > 0 ? dimensions_.height : textHeight;
    // The texture stays within what every GL takes; text beyond that is cut, not a failed upload.
    constexpr float kMaxSide = 4096;
    // At least one pixel each way, since empty text without dimensions has no width.
    int pw = std::max(1, static_cast<int>(std::ceil(std::min(w, kMaxSide))));
    int ph = std::max(1, static_cast<int>(std::ceil(std::min(h, kMaxSide))));

    std::vector<uint8_t> coverage(static_cast<size_t>(pw) * ph, 0);
    // In a box 100 high, text 40 high starts at 0, 30 or 60. Text taller than the box gives a
    // negative top when centred or at the bottom; the bounds checks below cut off what falls
    // outside.
    float top = v_ == VAlign::Top ? 0 : v_ == VAlign::Center ? (h - textHeight) / 2 : h - textHeight;
    for (size_t li = 0; face && li < lines.size(); ++li) {
        const Line& line = lines[li];
        float x = h_ == HAlign::Left ? 0 : h_ == HAlign::Center ? (w - line.width) / 2 : w - line.width;
        float baseline = top + static_cast<float>(li) * lineHeight + ascender;
        for (char32_t c : line.text) {
            if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) continue;
            FT_GlyphSlot g = face->glyph;
            // The pen position stays fractional and is rounded only here, so rounding errors do
            // not add up along the line. `bitmap_top` counts upwards from the baseline while rows
            // count downwards, hence the subtraction.
            int gx = static_cast<int>(std::lround(x)) + g->bitmap_left;
            int gy = static_cast<int>(std::lround(baseline)) - g->bitmap_top;
            for (unsigned row = 0; row < g->bitmap.rows; ++row) {
                int y = gy + static_cast<int>(row);
                if (y < 0 || y >= ph) continue;
                // The pitch is the signed distance in bytes between rows and may differ from the
                // width.
                const uint8_t* src = g->bitmap.buffer + static_cast<ptrdiff_t>(row) * g->bitmap.pitch;
                for (unsigned col = 0; col < g->bitmap.width; ++col) {
                    int px = gx + static_cast<int>(col);
                    if (px < 0 || px >= pw) continue;
                    uint8_t& dst = coverage[static_cast<size_t>(y) * pw + px];
                    // Neighbouring glyph boxes can overlap; taking the larger coverage keeps one
                    // from erasing the other and cannot overflow.
                    dst = std::max(dst, src[col]);
                }
            }
            x += static_cast<float>(g->advance.x) / 64.0f;
        }
    }
    // Premultiplied text colour, like every picture.
    std::vector<uint8_t> rgba(coverage.size() * 4);
    for (size_t i = 0; i < coverage.size(); ++i) {
        // Coverage 128 with a text alpha of 128 gives 128 * 128 / 255 = 64; a red of 255 is then
        // stored as 64, never above the alpha.
        unsigned a = coverage[i] * textColor_.a / 255;
        rgba[i * 4] = static_cast<uint8_t>(textColor_.r * a / 255);
        rgba[i * 4 + 1] = static_cast<uint8_t>(textColor_.g * a / 255);
        rgba[i * 4 + 2] = static_cast<uint8_t>(textColor_.b * a / 255);
        rgba[i * 4 + 3] = static_cast<uint8_t>(a);
    }
    auto* t = new Texture();
    t->initWithData(rgba.data(), PixelFormat::RGBA8888, pw, ph, {static_cast<float>(pw), static_cast<float>(ph)});
    t->setPremultiplied(true);
    t->setDebugName("label: " + text_);
    // `hold` takes its reference before the one from `new` is released, so the texture is not
    // freed in between.
    Ptr<Texture> hold(t);
    t->release();
    texture_ = hold;
    blend_ = BlendFunc::kPremultiplied;
    // The content is the laid-out text's size; the texture only rounds it up to whole pixels.
    setTextureRect({0, 0, std::min(w, static_cast<float>(pw)), std::min(h, static_cast<float>(ph))});
    updateColor();
}

}  // namespace velmora
