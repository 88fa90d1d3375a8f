/*
 * Builds a temporary asset folder in which the salon's tests find a picture for every name they
 * need. The real assets are linked in first, then each listed name that is still absent is drawn
 * as a plain PNG, so a real picture wins over a drawn one. A picture is described by a name
 * pattern, a number range, a size and a Paint function that fills one pixel at a time. The folder
 * is made on the first call, shared by later calls in the same process, and removed at exit.
 */
#include "StandIns.h"

#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

using Paint = std::function<void(int x, int y, int w, int h, uint8_t* rgba)>;

// One row stands for the pictures first to last, both included. A name without %d uses 0 and 0,
// which gives a single picture.
struct StandIn {
    const char* pattern;  // with one %d, or none
    int first, last;
    int width, height;
    Paint paint;
};

void put(uint8_t* p, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // Stored straight; the loader premultiplies.
    p[0] = r, p[1] = g, p[2] = b, p[3] = a;
}

// Captures by value, as the other factories do, because the returned function outlives the
// arguments it was made from.
Paint solid(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return [=](int, int, int, int, uint8_t* p) { put(p, r, g, b, a); };
}

// A framed box, so that a stand-in reads as one on a screenshot.
Paint framed(uint8_t r, uint8_t g, uint8_t b) {
    return [=](int x, int y, int w, int h, uint8_t* p) {
        // The frame is three pixels wide: in a picture 240 wide it covers columns 0 to 2 and 237
        // to 239.
        bool edge = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
        put(p, edge ? 90 : r, edge ? 20 : g, edge ? 60 : b, 255);
    };
}

Paint oval(uint8_t r, uint8_t g, uint8_t b) {
    return [=](int x, int y, int w, int h, uint8_t* p) {
        // Maps pixel centres to the range -1 to 1 on both axes, so one circle test gives an oval
        // that fits any size. At a corner the sum is close to 2, so corners are transparent.
        double dx = (x + 0.5) / w * 2 - 1, dy = (y + 0.5) / h * 2 - 1;
        put(p, r, g, b, dx * dx + dy * dy <= 1 ? 255 : 0);
    };
}

// Polish n: an opaque colour of its own, never near black or near white.
Paint polish(int n, int family) {
    // The remainder keeps each channel between 40 and 219. Polish 1 of family 0 comes out as 93,
    // 137, 71. The factors 53, 97 and 31 share no divisor with 180, so numbers within a family do
    // not repeat a channel value until 180 steps later.
    auto r = static_cast<uint8_t>(40 + (n * 53 + family * 17) % 180);
    auto g = static_cast<uint8_t>(40 + (n * 97 + family * 61) % 180);
    auto b = static_cast<uint8_t>(40 + (n * 31 + family * 113) % 180);
    return solid(r, g, b);
}

// Bands of 20 rows, opaque and clear in turn. Red is 30 + 10n, which is 230 for pattern 20 and
// would overflow a byte from 23 on.
Paint stripes(int n) {
    return [=](int, int y, int, int, uint8_t* p) {
        put(p, static_cast<uint8_t>(30 + n * 10), 200, 120, (y / 20) % 2 == 0 ? 255 : 0);
    };
}

// The rows with a null paint get theirs in assetsWithStandIns, where it depends on the picture's
// number.
std::vector<StandIn> salonPictures() {
    std::vector<StandIn> list = {
        {"NailView_hand.png", 0, 0, 1640, 2130, oval(240, 200, 180)},
        {"nailview_nailShape_default.png", 0, 0, 240, 526, oval(250, 235, 235)},
        {"nailview_nailShape_1_%d.png", 1, 5, 240, 526, oval(250, 230, 230)},
        {"nailview_nailShape_null.png", 0, 0, 240, 526, solid(0, 0, 0, 0)},
        {"nailview_whiteTransBGdefault.png", 0, 0, 768, 786, solid(255, 255, 255, 40)},
        {"nailview_whiteTransBG%d.png", 1, 5, 768, 786, solid(255, 255, 255, 40)},
        {"_0000_White-Transparent-Layer.png", 0, 0, 768, 786, solid(255, 255, 255, 40)},
        {"NailView_bg%d.png", 1, 9, 768, 1024, framed(230, 200, 220)},
        {"NailView_panel1.png", 0, 0, 768, 170, framed(200, 160, 210)},
        {"NailView_panel2.png", 0, 0, 768, 170, framed(230, 190, 230)},
        {"NailView_mainthumb%d.png", 1, 9, 150, 100, framed(250, 220, 120)},
        {"NailView_Next.png", 0, 0, 56, 90, framed(120, 200, 160)},
        {"NailView_Previous.png", 0, 0, 56, 90, framed(120, 200, 160)},
        {"NailView_thumb_1_%d.png", 1, 9, 150, 150, framed(200, 220, 250)},
        {"NailView_taphint.png", 0, 0, 90, 90, framed(255, 240, 120)},
        {"NailVIew_ring%d.png", 1, 12, 120, 100, framed(240, 200, 60)},
        {"nailview_removerbottel.png", 0, 0, 90, 160, framed(200, 230, 250)},
        {"nailview_removerCotn.png", 0, 0, 90, 70, framed(250, 250, 250)},
        {"nailview_Apply-all.png", 0, 0, 110, 110, framed(160, 230, 160)},
        {"nailview_done.png", 0, 0, 110, 110, framed(160, 200, 250)},
        {"nallView_Camera.png", 0, 0, 110, 110, framed(250, 180, 180)},
        {"Common_Indication_Hand.png", 0, 0, 120, 150, framed(250, 210, 190)},
        {"NailView_diamond%d.png", 1, 12, 60, 60, framed(120, 220, 250)},
        {"NailVIew_clipart%d.png", 1, 11, 90, 90, framed(250, 120, 200)},
        {"NailView_pattern%d.png", 1, 20, 240, 526, nullptr},
        {"NailView_color%d.png", 1, 35, 240, 526, nullptr},
        {"NailView_glow%d.png", 1, 35, 240, 526, nullptr},
        {"NailView_glitter%d.png", 1, 30, 240, 526, nullptr},
    };
    return list;
}

std::string nameOf(const char* pattern, int n) {
    std::string name(pattern);
    size_t at = name.find("%d");
    if (at != std::string::npos) name.replace(at, 2, std::to_string(n));
    return name;
}

void write(const fs::path& to, int w, int h, const Paint& paint) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) paint(x, y, w, h, &rgba[(static_cast<size_t>(y) * w + x) * 4]);
    Image(w, h, std::move(rgba), false).savePng(to.string(), true);
}

// exists() follows links, so a linked real asset counts as present and is neither replaced nor
// written through.
void addStandIn(const fs::path& dir, const std::string& name, int w, int h, const Paint& paint) {
    if (fs::exists(dir / name)) return;  // drawn already
    write(dir / name, w, h, paint);
}

}  // namespace

const std::string& assetsWithStandIns() {
    static const std::string made = [] {
        // mkdtemp writes the chosen name over the X characters, so it needs a modifiable string.
        // If it fails, the tests fall back to the real assets alone.
        std::string pattern = (fs::temp_directory_path() / "velmora-salon-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return std::string(VELMORA_SOURCE_DIR) + "/assets";
        fs::path dir(pattern);
        // Static so that the exit handler, which cannot capture, can reach it. It is constructed
        // before the handler is registered and so is still alive when that runs.
        static const fs::path toRemove = dir;
        std::atexit([] {
            std::error_code ignored;
            // Removes the links themselves, not the assets they point to. The error_code form
            // keeps a failed removal from throwing during exit.
            fs::remove_all(toRemove, ignored);
        });
        for (const auto& asset : fs::directory_iterator(fs::path(VELMORA_SOURCE_DIR) / "assets"))
            fs::create_symlink(asset.path(), dir / asset.path().filename());
        for (const StandIn& s : salonPictures()) {
            for (int n = s.first; n <= s.last; ++n) {
                Paint paint = s.paint;
                std::string kind(s.pattern);
                // Chooses by a word in the name. A new row with a null paint needs a match here,
                // or calling the empty function would throw. The family number gives color 1, glow
                // 1 and glitter 1 different colours.
                if (kind.find("pattern") != std::string::npos) paint = stripes(n);
                if (kind.find("color") != std::string::npos) paint = polish(n, 0);
                if (kind.find("glow") != std::string::npos) paint = polish(n, 1);
                if (kind.find("glitter") != std::string::npos) paint = polish(n, 2);
                addStandIn(dir, nameOf(s.pattern, n), s.width, s.height, paint);
            }
        }
        // Item thumbnails of categories 2 to 9, 110 x 110.
        const int items[] = {0, 9, 5, 12, 35, 35, 30, 20, 12, 11};
        // The table is indexed by category. Thumbs of category 1 have another size and come from
        // salonPictures.
        for (int c = 2; c <= 9; ++c)
            for (int j = 1; j <= items[c]; ++j)
                addStandIn(dir, "NailView_thumb_" + std::to_string(c) + "_" + std::to_string(j) + ".png", 110, 110,
                           framed(static_cast<uint8_t>(120 + c * 12), 200, static_cast<uint8_t>(255 - j * 4)));
        return dir.string();
    }();
    return made;
}

}  // namespace velmora::test
