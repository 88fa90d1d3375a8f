/*
 * Builds a temporary assets folder once per program, first linking every entry of the project's
 * assets and then drawing a framed box for each wardrobe picture whose name is still free. That
 * order is what lets a drawn picture win, because the drawing step skips names that exist. The
 * picture table and the item counts supply the names, sizes and colours, and a static owner object
 * deletes the folder at exit.
 */
#include "WardrobeStandIns.h"

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

// The numbers run from first to last inclusive. A pattern without %d uses 0 and 0, so its loop
// runs once and yields one picture.
struct StandIn {
    const char* pattern;  // with one %d, or none
    int first, last;
    int width, height;
    uint8_t r, g, b;
};

// Sizes are guesses from the places the level gives them: thumbnails fit their column without overlapping.
const StandIn kWardrobePictures[] = {
    {"Dressup_bg.png", 0, 0, 768, 1024, 250, 235, 240},
    {"dressup_panel.png", 0, 0, 170, 760, 230, 200, 240},
    {"dressup_next.png", 0, 0, 70, 60, 120, 200, 160},
    {"dressup_prev.png", 0, 0, 70, 60, 120, 200, 160},
    {"dressup_backSubPanel.png", 0, 0, 60, 110, 250, 180, 120},
    {"dressup_backMainPanel.png", 0, 0, 60, 110, 250, 150, 120},
    {"dressup_mainThumb%d.png", 1, 8, 120, 100, 250, 220, 120},
    {"dressup_dress_%d.png", 1, 15, 300, 500, 240, 110, 170},
    {"dressup_pent%d.png", 1, 11, 240, 420, 110, 150, 230},
    {"dressup_top%d.png", 1, 11, 250, 200, 120, 220, 180},
    {"dressup_shoes%d.png", 0, 11, 200, 80, 200, 60, 90},
};

// Indexed by category number, 1 to 8; the leading 0 only fills the unused place. Category 3 has 14
// items, so its thumbnails run from dressup_sidethumb_3_1.png to dressup_sidethumb_3_14.png.
constexpr int kItemCounts[] = {0, 10, 12, 14, 12, 12, 10, 10, 11};

// Replaces the first %d by the number: "dressup_top%d.png" with 11 gives "dressup_top11.png". A
// pattern without %d comes back unchanged, whatever n is.
std::string nameOf(const char* pattern, int n) {
    std::string name(pattern);
    size_t at = name.find("%d");
    if (at != std::string::npos) name.replace(at, 2, std::to_string(n));
    return name;
}

// A framed box, so that a stand-in reads as one on a screenshot.
void addStandIn(const fs::path& dir, const std::string& name, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    if (fs::exists(dir / name)) return;  // drawn already
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            bool edge = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
            p[0] = edge ? 90 : r, p[1] = edge ? 20 : g, p[2] = edge ? 60 : b, p[3] = 255;
        }
    }
    Image(w, h, std::move(rgba), false).savePng((dir / name).string(), true);
}

// The folder goes when the test program ends.
struct Made {
    std::string dir;
    bool own = false;
    // Runs for the fallback to the project's own assets too, so own must stay false there or the
    // real folder would be deleted. Removing the temporary folder deletes the links in it, not the
    // files they point to.
    ~Made() {
        std::error_code ignored;
        if (own) fs::remove_all(dir, ignored);
    }
};

}  // namespace

const std::string& wardrobeAssets() {
    static const Made made = [] {
        std::string pattern = (fs::temp_directory_path() / "velmora-wardrobe-XXXXXX").string();
        // mkdtemp writes the final name over the X's in pattern, so the path is read from pattern
        // only after this call.
        if (!mkdtemp(pattern.data())) return Made{std::string(VELMORA_SOURCE_DIR) + "/assets", false};
        fs::path dir(pattern);
        for (const auto& asset : fs::directory_iterator(fs::path(VELMORA_SOURCE_DIR) / "assets"))
            fs::create_symlink(asset.path(), dir / asset.path().filename());
        for (const StandIn& s : kWardrobePictures) {
            for (int n = s.first; n <= s.last; ++n)
                addStandIn(dir, nameOf(s.pattern, n), s.width, s.height, s.r, s.g, s.b);
        }
        // The colours stay within a byte: red reaches 120 + 8 * 15 = 240, and blue falls no lower
        // than 255 - 14 * 8 = 143.
        for (int c = 1; c <= 8; ++c) {
            for (int n = 1; n <= kItemCounts[c]; ++n) {
                addStandIn(dir, "dressup_sidethumb_" + std::to_string(c) + "_" + std::to_string(n) + ".png", 120, 100,
                           static_cast<uint8_t>(120 + c * 15), 200, static_cast<uint8_t>(255 - n * 8));
            }
        }
        // Returned as a temporary, so it is built directly in the static. A named local might be
        // copied instead, and its destructor would then remove the folder at once.
        return Made{dir.string(), true};
    }();
    return made.dir;
}

}  // namespace velmora::test
