#pragma once
// A texture atlas as text: pages (picture files) and the named regions packed into them.
// Parsing is pure text work; the pictures themselves are loaded by whoever draws (SkeletonNode).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::skeleton {

struct AtlasPage {
    std::string picture;  // file name of the page picture, found among the assets by bare name
    int width = 0;
    int height = 0;
    bool nearest = false;  // "filter: Nearest,Nearest"; everything else draws linear
};

// One packed picture. Texture coordinates run from the page's top-left corner, y down, as in the file.
struct AtlasRegion {
    std::string name;
    int page = 0;  // index into Atlas::pages
    int x = 0, y = 0;
    int width = 0, height = 0;          // the packed (trimmed) picture, upright
    int origWidth = 0, origHeight = 0;  // the picture before trimming
    int offsetX = 0, offsetY = 0;       // lower-left corner of the packed part within the original picture
    bool rotated = false;               // stored turned 90 degrees clockwise: height x width pixels of the page

    // Texture coordinates of the upright picture's corners, in the order lower-left, lower-right, upper-right,
    // upper-left, as fractions of the page.
    void cornerUVs(const AtlasPage& page, float uv[8]) const;
};

struct Atlas {
    std::vector<AtlasPage> pages;
    std::vector<AtlasRegion> regions;

    const AtlasRegion* findRegion(std::string_view name) const;
};

// Fills `atlas` from the text of the file `fileName`. On failure returns false and sets `error` to a line that
// names the file and what is wrong with it.
bool parseAtlas(std::string_view text, const std::string& fileName, Atlas& atlas, std::string& error);

}  // namespace velmora::skeleton
