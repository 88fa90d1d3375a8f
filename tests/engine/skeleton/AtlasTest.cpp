/*
 * Checks parseAtlas and the lookups on its result: the pages and regions it reads, how a region's
 * corners land on its page, and how it reports text it refuses. Three of the tests work from the
 * small doll atlas in DollRig.h, whose numbers can be checked by hand, and the others write their
 * own text. The outcome comes back as a bool, with the atlas and the error text passed by
 * reference, so each parse here starts with a fresh pair.
 */
#include "engine/skeleton/Atlas.h"

#include <gtest/gtest.h>

#include "engine/skeleton/DollRig.h"

using velmora::skeleton::Atlas;
using velmora::skeleton::parseAtlas;

TEST(Atlas, ReadsPagesAndRegionsWithTheirTrimming) {
    Atlas atlas;
    std::string error;
    ASSERT_TRUE(parseAtlas(doll::kAtlas, "doll.atlas", atlas, error)) << error;
    ASSERT_EQ(atlas.pages.size(), 1u);
    EXPECT_EQ(atlas.pages[0].picture, "doll.png");
    EXPECT_EQ(atlas.pages[0].width, 64);
    EXPECT_EQ(atlas.pages[0].height, 32);
    ASSERT_EQ(atlas.regions.size(), 3u);
    const auto* hand = atlas.findRegion("hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->x, 40);
    EXPECT_EQ(hand->width, 10);
    EXPECT_EQ(hand->origWidth, 20);
    // The 10 stored pixels begin 10 in from the left of the original 20, so offset plus width just
    // reaches the original width.
    EXPECT_EQ(hand->offsetX, 10);
    EXPECT_FALSE(hand->rotated);
    EXPECT_TRUE(atlas.findRegion("hand-open")->rotated);
    // Names match by exact case, and a miss gives null.
    EXPECT_EQ(atlas.findRegion("Hand"), nullptr);
}

TEST(Atlas, MapsCornersOntoThePageUprightAndTurned) {
    Atlas atlas;
    std::string error;
    ASSERT_TRUE(parseAtlas(doll::kAtlas, "doll.atlas", atlas, error)) << error;
    float uv[8];
    // Lower-left, lower-right, upper-right, upper-left; the page's v runs down.
    atlas.findRegion("hand")->cornerUVs(atlas.pages[0], uv);
    // The region is 10 x 10 at (40, 0) on a 64 x 32 page, so its lower edge is v = 10/32 and its
    // upper edge v = 0.
    const float upright[8] = {40 / 64.f, 10 / 32.f, 50 / 64.f, 10 / 32.f, 50 / 64.f, 0, 40 / 64.f, 0};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(uv[i], upright[i]) << i;
    // Stored turned clockwise into x 40-50, y 10-30: the picture's left edge lies along the top.
    atlas.findRegion("hand-open")->cornerUVs(atlas.pages[0], uv);
    // The size is given upright as 20 x 10, so the turned picture covers 10 across and 20 down.
    // Going from lower-left to lower-right therefore keeps u and moves v from 10/32 to 30/32.
    const float turned[8] = {40 / 64.f, 10 / 32.f, 40 / 64.f, 30 / 32.f, 50 / 64.f, 30 / 32.f, 50 / 64.f, 10 / 32.f};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(uv[i], turned[i]) << i;
}

TEST(Atlas, ReadsSeveralPagesAndWindowsLineEnds) {
    // Both regions leave out rotate, orig, offset and index, and the second page leaves out format
    // and filter too, so these must be optional.
    const char* text =
        "a.png\r\nsize: 8,8\r\nformat: RGBA8888\r\nfilter: Nearest,Nearest\r\nrepeat: none\r\n"
        "dot\r\n  xy: 0, 0\r\n  size: 8, 8\r\n\r\n"
        "b.png\r\nsize: 4,4\r\ntiny\r\n  xy: 1, 1\r\n  size: 2, 2\r\n";
    Atlas atlas;
    std::string error;
    ASSERT_TRUE(parseAtlas(text, "two.atlas", atlas, error)) << error;
    ASSERT_EQ(atlas.pages.size(), 2u);
    EXPECT_TRUE(atlas.pages[0].nearest);
    EXPECT_EQ(atlas.findRegion("tiny")->page, 1);
    EXPECT_EQ(atlas.findRegion("tiny")->origWidth, 2);  // orig defaults to the packed size
}

TEST(Atlas, RefusesDamagedOrUnsupportedFilesNamingThemAndTheFault) {
    // A valid 16 x 16 page, so a case built on it fails through its region alone. For the bounds,
    // x 12 + width 8 = 20 passes 16, and offset 2 + width 4 = 6 passes the original 4.
    const std::string head = "p.png\nsize: 16,16\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    struct Case {
        std::string text;
        const char* fault;
    } cases[] = {
        {"", "holds no page"},
        {head + "r\n  xy: 0,", "bad \"xy\""},
        {head + "r\n  rotate: false\n  xy: 0, 0\n", "lacks its size"},
        {head + "r\n  xy: 0, 0\n  size: 4, 4\n  split: 1, 1, 1, 1\n", "nine-patch"},
        {head + "r\n  xy: 12, 0\n  size: 8, 4\n", "outside its page"},
        {head + "r\n  xy: 0, 0\n  size: 4, 4\n  orig: 4, 4\n  offset: 2, 0\n", "outside its original size"},
        {head + "r\n  xy: 0, 0\n  size: 4, 4\nr\n  xy: 4, 0\n  size: 4, 4\n", "two regions"},
        {head + "r\n  xy: 0, 0\n  size: 4, 4\n  rotate: 90\n", "rotate \"90\""},
        {"p.png\nsize: 16,16\nrepeat: xy\n", "repeating page"},
        {"p.png\nsize: 16,16\npma: true\n", "page field \"pma\""},
        {"p.png\nformat: RGBA8888\nr\n  xy: 0, 0\n  size: 4, 4\n", "has no size"},
        {"p.png\nsize: 16,16\nformat: RGBA9999\n", "unknown page format"},
        {"\x89PNG\r\n\x1a\n\x01\x02:", "binary data"},
    };
    for (const Case& c : cases) {
        Atlas atlas;
        std::string error;
        EXPECT_FALSE(parseAtlas(c.text, "girl.atlas", atlas, error)) << c.fault;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(error.rfind("girl.atlas", 0), 0u) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

TEST(Atlas, EveryCutOfAFileIsReadOrRefusedByName) {
    const std::string whole = doll::kAtlas;
    // Runs from empty text up to one character short of the whole.
    for (size_t length = 0; length < whole.size(); ++length) {
        Atlas atlas;
        std::string error;
        if (parseAtlas(whole.substr(0, length), "girl.atlas", atlas, error)) continue;  // cut between regions
        EXPECT_EQ(error.rfind("girl.atlas: ", 0), 0u) << length << ": " << error;
    }
}
