/*
 * Turns atlas text into pages and regions, and a region's pixel rectangle into texture
 * coordinates. The parser walks the text once, line by line: a blank line closes the page, the
 * next line names a new one, lines with a colon are fields and other lines start a region. A
 * region is gathered in `current` and joins the atlas only after finishRegion() has checked it.
 * Unknown fields are refused rather than skipped, and the first error ends the parse, leaving in
 * the atlas whatever was read so far.
 */
#include "engine/skeleton/Atlas.h"

#include <algorithm>
#include <charconv>

namespace velmora::skeleton {

namespace {

// Returns a view into the same text. The carriage return is dropped from the end only, for files
// with CRLF line ends.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// "2, 2" or "1024,1024": exactly `count` integers separated by commas.
bool readInts(std::string_view value, int* out, int count) {
    // from_chars takes no leading space, hence the trim, and it must use up the whole part: "2x",
    // an empty part and a number too large for int all fail. `out` may be partly filled by then.
    for (int i = 0; i < count; ++i) {
        std::string_view part = value;
        size_t comma = value.find(',');
        if (i + 1 < count) {
            if (comma == std::string_view::npos) return false;
            part = value.substr(0, comma);
            value.remove_prefix(comma + 1);
        } else if (comma != std::string_view::npos) {
            return false;
        }
        part = trim(part);
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out[i]);
        if (ec != std::errc() || end != part.data() + part.size()) return false;
    }
    return true;
}

// Names that are accepted; the format itself is not stored.
constexpr std::string_view kFormats[] = {"Alpha",    "Intensity", "LuminanceAlpha", "RGB565",
                                         "RGBA4444", "RGB888",    "RGBA8888"};
constexpr std::string_view kFilters[] = {
    "Nearest",           "Linear", "MipMap", "MipMapNearestNearest", "MipMapLinearNearest", "MipMapNearestLinear",
    "MipMapLinearLinear"};

template <size_t N>
bool isOneOf(std::string_view s, const std::string_view (&names)[N]) {
    for (std::string_view name : names)
        if (s == name) return true;
    return false;
}

// Serves one parse: it keeps references to the caller's file name, atlas and error string, and
// carries the line count and the open region as state.
class AtlasParser {
public:
    AtlasParser(const std::string& fileName, Atlas& atlas, std::string& error)
        : fileName(fileName), atlas(atlas), error(error) {}

    bool parse(std::string_view text) {
        // Bytes are read as unsigned so that UTF-8 names, whose bytes may lie above 0x7f, are not
        // taken for control characters.
        for (unsigned char c : text)
            if (c < 0x20 && c != '\t' && c != '\r' && c != '\n') return failAt("holds binary data, not atlas text");
        bool expectPage = true;
        while (!text.empty()) {
            size_t eol = text.find('\n');
            std::string_view raw = text.substr(0, eol);
            text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
            ++lineNumber;
            std::string_view line = trim(raw);
            if (line.empty()) {
                // A run of blank lines changes nothing more, as finishRegion() accepts having no
                // region open.
                if (!finishRegion()) return false;
                expectPage = true;
                continue;
            }
            // Read from the raw line, since trimming has removed the indent.
            bool indented = raw.front() == ' ' || raw.front() == '\t';
            size_t colon = line.find(':');
            bool ok = true;
            if (expectPage) {
                if (colon != std::string_view::npos || indented) return fail("a page picture name was expected");
                ok = startPage(line);
                expectPage = false;
            } else if (colon == std::string_view::npos) {
                if (indented) return fail("a \"key: value\" line was expected");
                ok = startRegion(line);
            } else {
                std::string_view key = trim(line.substr(0, colon));
                std::string_view value = trim(line.substr(colon + 1));
                // Once a region is open even an unindented field goes to it, so page fields must
                // come before the page's first region.
                ok = (indented || inRegion) ? regionField(key, value) : pageField(key, value);
            }
            if (!ok) return false;
        }
        // The last region may end with the text instead of a blank line.
        if (!finishRegion()) return false;
        if (atlas.pages.empty()) return fail("it holds no page");
        for (const AtlasPage& page : atlas.pages)
            if (page.width <= 0 || page.height <= 0) return failAt("page \"" + page.picture + "\" has no size");
        return true;
    }

private:
    bool fail(const std::string& what) {
        error = fileName + ": line " + std::to_string(lineNumber) + ": " + what;
        return false;
    }
    bool failAt(const std::string& what) {
        error = fileName + ": " + what;
        return false;
    }
    bool unsupported(std::string_view feature) { return fail("unsupported atlas feature: " + std::string(feature)); }

    bool startPage(std::string_view name) {
        atlas.pages.push_back({std::string(name)});
        return true;
    }

    bool pageField(std::string_view key, std::string_view value) {
        AtlasPage& page = atlas.pages.back();
        if (key == "size") {
            int wh[2];
            if (!readInts(value, wh, 2) || wh[0] <= 0 || wh[1] <= 0) return fail("bad page size");
            page.width = wh[0];
            page.height = wh[1];
        } else if (key == "format") {
            if (!isOneOf(value, kFormats)) return fail("unknown page format \"" + std::string(value) + "\"");
        } else if (key == "filter") {
            size_t comma = value.find(',');
            if (comma == std::string_view::npos) return fail("bad page filter");
            std::string_view min = trim(value.substr(0, comma)), mag = trim(value.substr(comma + 1));
            if (!isOneOf(min, kFilters) || !isOneOf(mag, kFilters)) return fail("bad page filter");
            // The second name, for magnifying, decides alone: "Linear,Nearest" gives true.
            page.nearest = mag == "Nearest";
        } else if (key == "repeat") {
            if (value != "none") return unsupported("repeating page \"" + std::string(value) + "\"");
        } else {
            return unsupported("page field \"" + std::string(key) + "\"");
        }
        return true;
    }

    bool startRegion(std::string_view name) {
        // Closing the previous region first puts it in the atlas, so the name check below also
        // catches two neighbours with one name.
        if (!finishRegion()) return false;
        if (atlas.findRegion(name)) return unsupported("two regions named \"" + std::string(name) + "\"");
        current = AtlasRegion{};
        current.name = name;
        current.page = static_cast<int>(atlas.pages.size()) - 1;
        // -1 marks "orig" as not given; finishRegion() then uses the packed size.
        current.origWidth = current.origHeight = -1;
        inRegion = true;
        hasXY = hasSize = false;
        return true;
    }

    bool regionField(std::string_view key, std::string_view value) {
        if (!inRegion) return fail("\"" + std::string(key) + "\" comes before any region name");
        int v[2];
        if (key == "rotate") {
            if (value == "true")
                current.rotated = true;
            else if (value == "false")
                current.rotated = false;
            else
                return unsupported("rotate \"" + std::string(value) + "\"");
        } else if (key == "xy" || key == "size" || key == "orig" || key == "offset") {
            if (!readInts(value, v, 2))
                return fail("bad \"" + std::string(key) + "\" of region \"" + current.name + "\"");
            if (key == "xy") {
                current.x = v[0], current.y = v[1], hasXY = true;
            } else if (key == "size") {
                current.width = v[0], current.height = v[1], hasSize = true;
            } else if (key == "orig") {
                current.origWidth = v[0], current.origHeight = v[1];
            } else {
                current.offsetX = v[0], current.offsetY = v[1];
            }
        } else if (key == "index") {
            // Checked for form, but not stored.
            if (!readInts(value, v, 1)) return fail("bad index of region \"" + current.name + "\"");
        } else if (key == "split" || key == "pad") {
            return unsupported("nine-patch \"" + std::string(key) + "\" of region \"" + current.name + "\"");
        } else {
            return unsupported("region field \"" + std::string(key) + "\"");
        }
        return true;
    }

    // Checks the region just read and keeps it.
    bool finishRegion() {
        // Runs when a blank line, the next region name or the end of the text closes the region,
        // so its errors carry the number of that line.
        if (!inRegion) return true;
        inRegion = false;
        const std::string which = "region \"" + current.name + "\"";
        if (!hasXY || !hasSize) return fail(which + " lacks " + (hasXY ? "its size" : "its xy"));
        if (current.width <= 0 || current.height <= 0) return fail(which + " has no area");
        if (current.origWidth < 0) current.origWidth = current.width, current.origHeight = current.height;
        // With an original of 64 x 64, a packed 50 x 40 at offset 10, 10 reaches 60 and 50 and
        // fits; at offset 20, 10 it would reach 70 and be refused.
        if (current.origWidth < current.width || current.origHeight < current.height || current.offsetX < 0 ||
            current.offsetY < 0 || current.offsetX + current.width > current.origWidth ||
            current.offsetY + current.height > current.origHeight)
            return fail(which + " has its packed part outside its original size");
        const AtlasPage& page = atlas.pages[current.page];
        // A rotated 30 x 10 picture takes 10 x 30 pixels of the page.
        int spanX = current.rotated ? current.height : current.width;
        int spanY = current.rotated ? current.width : current.height;
        // The page size may still be missing here; the final check reports that.
        if (page.width > 0 &&
            (current.x < 0 || current.y < 0 || current.x + spanX > page.width || current.y + spanY > page.height))
            return fail(which + " lies outside its page");
        atlas.regions.push_back(current);
        return true;
    }

    const std::string& fileName;
    Atlas& atlas;
    std::string& error;
    int lineNumber = 0;
    AtlasRegion current;
    bool inRegion = false, hasXY = false, hasSize = false;
};

}  // namespace

void AtlasRegion::cornerUVs(const AtlasPage& p, float uv[8]) const {
    float w = static_cast<float>(p.width), h = static_cast<float>(p.height);
    // On a 100 x 100 page a region at 10, 20 of 30 x 40 spans u 0.1 to 0.4 and v 0.2 to 0.6, so
    // its lower-left corner is 0.1, 0.6. Rotated, it spans u 0.1 to 0.5 and v 0.2 to 0.5, with
    // that corner at 0.1, 0.2. The page needs a size above zero, which the parser has checked.
    float u0 = x / w, v0 = y / h;
    if (!rotated) {
        float u1 = (x + width) / w, v1 = (y + height) / h;
        const float corners[8] = {u0, v1, u1, v1, u1, v0, u0, v0};
        std::copy(corners, corners + 8, uv);
    } else {
        // Turned clockwise: the picture's left edge lies along the stored rectangle's top.
        float u1 = (x + height) / w, v1 = (y + width) / h;
        const float corners[8] = {u0, v0, u0, v1, u1, v1, u1, v0};
        std::copy(corners, corners + 8, uv);
    }
}

const AtlasRegion* Atlas::findRegion(std::string_view name) const {
    // The pointer refers into `regions` and lasts until that vector changes; the skeleton parser
    // subtracts the vector's start from it to get an index.
    for (const AtlasRegion& region : regions)
        if (region.name == name) return &region;
    return nullptr;
}

bool parseAtlas(std::string_view text, const std::string& fileName, Atlas& atlas, std::string& error) {
    // Old contents go first, so the atlas never mixes two files.
    atlas = Atlas{};
    return AtlasParser(fileName, atlas, error).parse(text);
}

}  // namespace velmora::skeleton
