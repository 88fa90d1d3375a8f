// Painting the face by touch: each tool paints its own face layer and nothing else, its eraser brings the bare face
// back, and a choice never lays one tool's picture into another tool's layer.

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "Classes/paint/DrawMakeover.h"
#include "MakeupTest.h"

namespace velmora {
namespace {

// What is left where an eraser has been: nothing, or the natural lips and lashes drawn at the start.
enum class Bare { Empty, FirstDrawn };

// One tool, where to paint with it, and the eraser that undoes it. The offset is the distance from
// the finger to the stamp, and faceAt is the centre of the painted area on the face.
struct Stroke {
    const char* what;
    int page;
    int tool;  // a bottom tool, or 100 + k for lash shape k
    int layer;
    Vec2 offset;
    Vec2 faceAt;
    Size area;
    int eraser;
    Bare bare;
    // None of the rows below sets this, so one offset serves all the erasers.
    Vec2 eraserOffset = {-30, 80};
};
constexpr int kLashShape = 100;

// In rising page order, since the test turns pages only forward.
const Stroke kStrokes[] = {
    {"eyebrow", 1, Makeup::kFirstBrow, kEyeBrow, {-50, 100}, {321, 683}, {300, 70}, Makeup::kBrowEraser, Bare::Empty},
    {"eyeliner",
     2,
     Makeup::kFirstLiner + 2,
     kEyeLiner,
     {-90, 110},
     {321, 620},
     {320, 70},
     Makeup::kLinerEraser,
     Bare::Empty},
    {"eyeshadow",
     3,
     Makeup::kShadowPalette,
     kEyeShadow,
     {-25, 90},
     {319, 638},
     {320, 80},
     Makeup::kShadowEraser,
     Bare::Empty},
    {"eyelashes", 4, kLashShape + 3, kEyeLash, {0, 150}, {320, 623}, {320, 70}, Makeup::kLashEraser, Bare::FirstDrawn},
    {"blush", 5, Makeup::kBlushPalette, kBlush, {-10, 130}, {324, 539}, {320, 90}, Makeup::kBlushEraser, Bare::Empty},
    {"lipstick",
     6,
     Makeup::kFirstLipstick + 4,
     kLips,
     {0, 160},
     {320, 486},
     {150, 80},
     Makeup::kLipsEraser,
     Bare::FirstDrawn},
    {"glitter lipstick",
     7,
     Makeup::kFirstGlitterLipstick + 1,
     kLips,
     {0, 150},
     {320, 486},
     {150, 80},
     Makeup::kGlitterLipsEraser,
     Bare::FirstDrawn},
};

size_t ix(int n) {
    return static_cast<size_t>(n);
}

using Snapshot = std::unique_ptr<FacePixels>;
// A copy is needed because faceLayer returns the live buffer, which would change together with the
// stroke it is compared to.
Snapshot snapshot(int layer) {
    return std::make_unique<FacePixels>(test::faceLayer(layer));
}

// Both layers must have the same size, as the index runs over the first one only.
int differing(const FacePixels& a, const FacePixels& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] == b[i] ? 0 : 1;
    return n;
}

// Asked only for rows marked FirstDrawn, which are lips and lashes; the eyebrow answer is just
// what remains for other layers.
const FacePixels& firstDrawn(int layer) {
    return layer == kLips ? Lips_Buffer_Orgnl : layer == kEyeLash ? EyeLash_Buffer_Orgnl : EyeBrow_Buffer_Orgnl;
}

class Painting : public test::MakeupTest {
protected:
    // Undoes the numbering of the table: 103 is lash shape 3, while anything below 100 is a bottom
    // tool.
    Sprite* item(int tool) const {
        return tool >= kLashShape ? makeup->lashShapeSprite(tool - kLashShape) : makeup->tool(tool);
    }
    // Takes the tool up where it lies and paints in a single touch. The wait afterwards gives the
    // level time to settle before the next touch.
    void stroke(int tool, Vec2 offset, Vec2 faceAt, Size area) {
        paintWith(drawnAt(item(tool)), strokeArea(faceAt, offset, area));
        wait(1.0f);
    }
};

TEST_F(Painting, EachToolPaintsOnlyItsOwnLayerAndItsEraserBringsTheBareFaceBack) {
    enter();
    wait(1.2f);
    for (const Stroke& s : kStrokes) {
        SCOPED_TRACE(s.what);
        tapNextPage(s.page - makeup->page());
        // Indexed directly by layer number; slots outside kLips to kEyeBrow stay null and are not
        // read.
        std::array<Snapshot, kMakeupToolCount + 1> before;
        // Taken afresh for each row, because the rows share one visit and the layers carry what
        // earlier rows did to them. The two lipstick rows even paint the same layer.
        for (int layer = kLips; layer <= kEyeBrow; ++layer) before[ix(layer)] = snapshot(layer);

        stroke(s.tool, s.offset, s.faceAt, s.area);
        // Counts changed pixels, not filled ones: a layer with natural lips or lashes is not empty
        // before the stroke.
        int painted = differing(test::faceLayer(s.layer), *before[ix(s.layer)]);
        EXPECT_GT(painted, 500) << "the stroke shows";
        for (int layer = kLips; layer <= kEyeBrow; ++layer) {
            if (layer == s.layer) continue;
            EXPECT_EQ(differing(test::faceLayer(layer), *before[ix(layer)]), 0) << layer;
        }
        EXPECT_EQ(makeup->drawMakeover()->drawMode, -1) << "disarmed when the finger lifts";
        EXPECT_FALSE(makeup->carrying());

        stroke(s.eraser, s.eraserOffset, s.faceAt, s.area);
        const FacePixels& layer = test::faceLayer(s.layer);
        // An Empty layer is judged by any paint left in it, a FirstDrawn one by how far it is from
        // its starting picture. A few pixels at the edge may remain: after a stroke of 4000, fewer
        // than 200.
        int left = s.bare == Bare::Empty ? test::paintedPixels(layer) : differing(layer, firstDrawn(s.layer));
        EXPECT_LT(left, painted / 20) << "the eraser leaves the bare face";
    }
}

TEST_F(Painting, ALashShapeAfterABrowToolPaintsLashesAndLeavesTheBrowsAlone) {
    enter();
    tapNextPage();
    tap(drawnAt(makeup->tool(Makeup::kFirstBrow)));  // the brow tool is the tool tapped last from now on
    wait(1.7f);
    tapNextPage(3);
    Snapshot brows = snapshot(kEyeBrow), lashes = snapshot(kEyeLash);
    // Taller than the lash row's area: it reaches from 563 up to 683, the middle of the brows, so
    // a stroke wrongly sent to the brow layer would leave marks there.
    stroke(kLashShape + 2, {0, 150}, {320, 623}, {320, 120});
    EXPECT_EQ(differing(EyeBrow_Buffer, *brows), 0);
    EXPECT_GT(differing(EyeLash_Buffer, *lashes), 500);
    EXPECT_EQ(makeup->heldLashShape(), 0);
}

TEST_F(Painting, ABrowToolTappedAgainAfterItsColourAndAnEraserPaintsItsColourAgain) {
    enter();
    tapNextPage();
    Vec2 brow = drawnAt(makeup->tool(Makeup::kFirstBrow + 1));
    tap(brow);
    wait(0.5f);
    tap(drawnAt(makeup->browColourThumb(2, 3)));
    wait(1.7f);
    tap(drawnAt(makeup->tool(Makeup::kBrowEraser)));  // arms the blank picture with the eraser's brush
    wait(1.7f);
    // Counted after the eraser was tapped, so the stroke alone makes the difference. Had the
    // eraser's picture stayed armed, the count could not rise by 500.
    int bare = test::paintedPixels(EyeBrow_Buffer);
    stroke(Makeup::kFirstBrow + 1, {-50, 100}, {321, 683}, {300, 70});
    EXPECT_GT(test::paintedPixels(EyeBrow_Buffer), bare + 500) << "a brow, not the eraser";
}

TEST_F(Painting, AColourTappedAfterTheToolWasPutDownArmsItsOwnLayerAndStaysArmed) {
    enter();
    tapNextPage(5);
    tap(drawnAt(makeup->tool(Makeup::kBlushPalette)));
    wait(0.5f);
    // Lifting the finger is what disarms the palette, so the colour tapped next has to arm the
    // blush layer by itself.
    EXPECT_EQ(makeup->drawMakeover()->drawMode, -1) << "a blush palette tapped alone is put down again";
    tap(drawnAt(makeup->blushThumb(3)));
    EXPECT_EQ(makeup->drawMakeover()->drawMode, kBlush);
    // The lock begins while the finger is still down, so the level does not get the lift that
    // would otherwise disarm the brush.
    EXPECT_FALSE(makeup->entry().touchListener()->enabled()) << "the touch lock";
    wait(0.9f);
    EXPECT_TRUE(makeup->entry().touchListener()->enabled());
    EXPECT_EQ(makeup->drawMakeover()->drawMode, kBlush) << "the lock hid the end of the tap";
}

}  // namespace
}  // namespace velmora
