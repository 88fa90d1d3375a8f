/*
 * Checks how a brush picture, scaled by setBrushSize, becomes a mask of columns, and which canvas
 * pixels such a mask visits when stamped. The fixture tests put a brush picture in place where
 * they need their own, add a layer to the scene, set the size and then read the layer's mask. The
 * last test fills a mask by hand and stamps it without any scene.
 */
#include <set>
#include <utility>

#include "Classes/paint/BrushMask.h"
#include "Classes/paint/DrawMakeover.h"
#include "PaintTest.h"

namespace velmora::test {
namespace {

class BrushMaskTest : public PaintTest {};

TEST_F(BrushMaskTest, ColumnsHoldTheFirstInkedRowAndTheirInkCount) {
    // Column 0 too dark to count, column 1 one pixel in row 2, column 2 rows 1 to 3, column 3 only a dim blue.
    picture("Pencil_Brush.png", 4, 5, [](int x, int y) -> Rgba {
        // A channel value of 25 is still too dark to be ink, while a green of 200 counts, so ink
        // does not have to be white.
        if (x == 1 && y == 2) return kWhite;
        if (x == 2 && y >= 1 && y <= 3) return {0, 200, 0, 255};
        if (x == 3) return {0, 0, 25, 255};
        return {25, 25, 25, 255};
    });
    DrawMakeover* layer = DrawMakeover::create();
    scene->addChild(layer);
    // Size 1 keeps the picture's own pixels, so the 4 columns drawn above are the 4 columns of the
    // mask.
    layer->setBrushSize(1);
    const BrushMask& mask = layer->brushMask();
    ASSERT_EQ(mask.brushColumns, 4);
    // A column without ink is marked by first row -1 together with count 0.
    EXPECT_EQ(std::make_pair(mask.brushFirstRow[0], mask.brushInkCount[0]), std::make_pair(-1, 0));
    EXPECT_EQ(std::make_pair(mask.brushFirstRow[1], mask.brushInkCount[1]), std::make_pair(2, 1));
    EXPECT_EQ(std::make_pair(mask.brushFirstRow[2], mask.brushInkCount[2]), std::make_pair(1, 3));
    EXPECT_EQ(std::make_pair(mask.brushFirstRow[3], mask.brushInkCount[3]), std::make_pair(-1, 0));
    EXPECT_FALSE(layer->brushSprite()->visible());
}

TEST_F(BrushMaskTest, AFractionalBoxGetsOneMoreColumnWithoutInk) {
    solid("Pencil_Brush.png", 8, 8, kWhite);
    DrawMakeover* layer = DrawMakeover::create();
    scene->addChild(layer);
    layer->setBrushSize(1.2f);  // 9.6 x 9.6
    const BrushMask& mask = layer->brushMask();
    // The box is 8 * 1.2 = 9.6 wide, which rounds up to 10 columns; the last one is covered only
    // in part and holds no ink.
    EXPECT_EQ(mask.brushColumns, 10);
    EXPECT_EQ(mask.brushInkCount[9], 0);
    EXPECT_GT(mask.brushInkCount[4], 0);
    // The same size again gives the same mask.
    BrushMask before = mask;
    layer->setBrushSize(1.2f);
    // `mask` refers to the layer's own mask and shows its state after the second call, while
    // `before` is a copy taken earlier.
    for (int j = 0; j < 10; ++j) EXPECT_EQ(before.brushInkCount[j], mask.brushInkCount[j]);
}

TEST_F(BrushMaskTest, ABrushLargerThanTheMaskIsCutToItAndReported) {
    solid("Pencil_Brush.png", 150, 150, kWhite);
    DrawMakeover* layer = DrawMakeover::create();
    scene->addChild(layer);
    // Emptied here so that the one error counted below comes from setBrushSize.
    clearLog();
    layer->setBrushSize(2);  // 300 x 300
    const BrushMask& mask = layer->brushMask();
    EXPECT_EQ(mask.brushColumns, BrushMask::kMaxColumns);
    EXPECT_EQ(mask.brushInkCount[0], BrushMask::kMaxRows);
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(BrushMaskTest, CapturesLeaveTheSceneSqueezedAsItWas) {
    // Building the mask must put back a vertical scale other than 1, and the squeeze must not
    // reach the mask: the 10 wide brush at 1.5 still gives 15 columns.
    scene->setScaleY(0.8f);
    DrawMakeover* layer = DrawMakeover::create();
    scene->addChild(layer);
    layer->setBrushSize(1.5f);
    EXPECT_FLOAT_EQ(scene->scaleY(), 0.8f);
    EXPECT_EQ(layer->brushMask().brushColumns, 15);
}

TEST(BrushStamp, TruncatesTowardZeroAndVisitsOnePastTheCanvas) {
    BrushMask mask;
    mask.brushColumns = 2;
    mask.brushFirstRow[0] = mask.brushFirstRow[1] = 0;
    mask.brushInkCount[0] = mask.brushInkCount[1] = 1;
    struct Case {
        Vec2 corner;
        // A multiset, because two columns can truncate onto the same x and both visits have to be
        // counted.
        std::multiset<int> xs;
    };
    const Case cases[] = {
        {{-0.5f, 0}, {0, 0}},    // both columns truncate onto x = 0
        {{-1.5f, 0}, {0}},       // column 0 at -1 is skipped
        {{767, 0}, {767, 768}},  // x = width is visited
        {{768, 0}, {768}},       // x = width + 1 is not
        {{10, -1}, {}},          // nor is y below 0
        {{10, 1025}, {}},        // nor y = height + 1
    };
    for (const Case& c : cases) {
        std::multiset<int> xs;
        mask.stamp(c.corner, 768, 1024, [&](int x, int) { xs.insert(x); });
        EXPECT_EQ(xs, c.xs) << c.corner.x << ", " << c.corner.y;
    }
    // Column 1 now has no ink, so only the single pixel of column 0 is visited.
    mask.brushFirstRow[1] = -1;
    mask.brushInkCount[1] = 0;
    int visited = 0;
    mask.stamp({5, 5}, 768, 1024, [&](int, int) { ++visited; });
    EXPECT_EQ(visited, 1);
}

}  // namespace
}  // namespace velmora::test
