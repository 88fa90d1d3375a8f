/*
 * Checks one nail: its colour layer, its pattern and its stickers, all drawn through a clip node
 * that cuts them to the nail's shape. Strokes go to the colour layer, which keeps a grid of cells
 * beside the texture it shows, so the tests compare both with the screen. Stickers are picked,
 * dragged, pinched and restacked either by simulated fingers or by touches handed straight to the
 * nail. Holding one also changes state outside the nail, namely IsLevelHide and the multi-touch
 * setting, which has to be put back at the end.
 */
#include "Classes/paint/Clipping_finger.h"
#include "Classes/paint/SpriteFloodFill1.h"
#include "PaintTest.h"

namespace velmora::test {
namespace {

// The nail's picture is 40 x 40 around the window centre, opaque only in its middle 20 x 20; the colour picture
// covers the whole 40 x 40 box.
constexpr Vec2 kCentre{384, 512};
// Lower-left corner of the 40 x 40 box: 384 - 20 and 512 - 20. Cell (x, y) of the grid therefore
// lies at this corner plus (x, y).
constexpr Vec2 kColourCorner{364, 492};
// Both points are in the box and can be painted; kOutside, in column 4, is beside the opaque part
// that starts at column 10.
constexpr Vec2 kInside{384, 512}, kOutside{368, 512};
constexpr Rgba kScreenBlack{0, 0, 0, 255};

class NailLayersTest : public PaintTest {
protected:
    NailLayersTest() {
        picture("nailview_nailShape_default.png", 40, 40,
                [](int x, int y) { return x >= 10 && x < 30 && y >= 10 && y < 30 ? kWhite : kClear; });
        solid("NailView_color35.png", 40, 40, kRed);
        solid("NailView_color2.png", 40, 40, kGreen);
        solid("NailView_pattern3.png", 40, 40, kGreen);
        solid("NailView_diamond1.png", 20, 20, kBlue);
    }

    // The colour layer is left disarmed, so a test that wants paint sets paintEnabled itself.
    Clipping_finger* makeNail() {
        Clipping_finger* nail = Clipping_finger::create();
        scene->addChild(nail);
        nail->createClipping(nullptr);
        nail->createNail(Sprite::create("nailview_nailShape_default.png"));
        nail->createFloodFill(Sprite::create("NailView_color35.png"), kColourCorner);
        return nail;
    }

    Node* addSticker(Clipping_finger* nail, Vec2 at) {
        nail->createSticker(Sprite::create("NailView_diamond1.png"), at, 0, 1, false);
        // After createSticker, stickerTag holds the tag of the newest sticker; the first gets
        // 10001 and later ones count up.
        return nail->clipNode->childByTag(nail->stickerTag);
    }

    // A drag across the nail, each move covering the first half of its way.
    void paintAcross() {
        // Each move is 20 long and paints a band 23 wide, so the bands join up although only the
        // first part of each way is stamped.
        down({360, 512});
        for (float x : {380.f, 400.f, 420.f}) move({x, 512});
        up({420, 512});
    }
    // The sparkles a stroke raises fly over the nail for a moment; what the nail itself shows is read after them.
    void letSparklesGo() { wait(1.0f); }

    static int cellsOf(const SpriteFloodFill1& layer, Rgba c) {
        int n = 0;
        // Walks only the part in use, since the grid is larger than the canvas.
        for (int x = 0; x < layer.canvasWidth; ++x)
            for (int y = 0; y < layer.canvasHeight; ++y) n += rgba(layer.canvasGrid[SpriteFloodFill1::cell(x, y)]) == c;
        return n;
    }
};

TEST_F(NailLayersTest, TheColourLayerStartsClearWithTheOutlineInItsGrid) {
    Clipping_finger* nail = makeNail();
    SpriteFloodFill1& colour = *nail->colourLayer;
    EXPECT_EQ(colour.canvasWidth, 40);
    EXPECT_EQ(colour.canvasHeight, 40);
    // The grid starts white while the texture is clear, so an unpainted cell does not mean that
    // white paint is shown.
    EXPECT_EQ(cellsOf(colour, kWhite), 40 * 40);
    EXPECT_EQ(colour.canvasTexture->pixelAt({20, 20}), Color4B{});
    EXPECT_FALSE(colour.paintEnabled);
    EXPECT_EQ(nail->clipNode->childByTag(Clipping_finger::kColourLayerTag), &colour);
    // This white is the nail's own shape, seen through the clear colour layer.
    EXPECT_EQ(shown(kInside), (Rgba{255, 255, 255, 255}));
}

TEST_F(NailLayersTest, PaintShowsOnlyInsideTheNailsShape) {
    Clipping_finger* nail = makeNail();
    nail->colourLayer->paintEnabled = true;
    paintAcross();
    letSparklesGo();
    EXPECT_EQ(rgba(nail->colourLayer->canvasGrid[SpriteFloodFill1::cell(20, 20)]), kRed);
    // Column 4 is under kOutside: the cell is painted all the same, and only drawing cuts it away.
    EXPECT_EQ(rgba(nail->colourLayer->canvasGrid[SpriteFloodFill1::cell(4, 20)]), kRed);
    EXPECT_EQ(shown(kInside), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(shown(kOutside), kScreenBlack);

    // A new shape cuts at once: this one is opaque all over.
    solid("nailview_nailShape_1_2.png", 40, 40, kWhite);
    // The two numbers pick the picture nailview_nailShape_1_2.png. Paint already in the grid at
    // kOutside comes into view with no new stroke.
    nail->changeNailShape(1, 2);
    EXPECT_EQ(shown(kOutside), (Rgba{255, 0, 0, 255}));
}

TEST_F(NailLayersTest, StampsCoverTheFirstHalfOfEachMove) {
    struct Case {
        float length;
        int cells;
    };
    // A 15 x 15 brush: stamps 4 apart from the previous point, up to 40 % of the way.
    const Case cases[] = {{1, 0}, {1.5f, 0}, {10, 19 * 15}, {20, 23 * 15}};
    for (const Case& c : cases) {
        Clipping_finger* nail = makeNail();
        nail->colourLayer->paintEnabled = true;
        down(kInside);
        move(kInside + Vec2{c.length, 0});
        up(kInside + Vec2{c.length, 0});
        // A move of 10 stamps at 0 and 4, which covers 4 + 15 = 19 columns; a move of 20 stamps at
        // 0, 4 and 8, which covers 23.
        EXPECT_EQ(cellsOf(*nail->colourLayer, kRed), c.cells) << "a move of " << c.length;
        nail->removeFromParent();
    }
}

TEST_F(NailLayersTest, TheEraserTakesColourAwayAndDisarmedStrokesDoNothing) {
    Clipping_finger* nail = makeNail();
    SpriteFloodFill1& colour = *nail->colourLayer;
    // Before paintEnabled is set the same drag must leave the grid alone.
    paintAcross();
    EXPECT_EQ(cellsOf(colour, kRed), 0);
    colour.paintEnabled = true;
    paintAcross();
    colour.eraserMode = true;
    colour.Change_Texture("nailview_nailShape_null.png", {1, 1, 1});
    paintAcross();
    // An erased cell is clear, not the white it had at the start.
    EXPECT_EQ(rgba(colour.canvasGrid[SpriteFloodFill1::cell(20, 20)]), kClear);
    EXPECT_EQ(shown(kInside), (Rgba{255, 255, 255, 255}));
}

TEST_F(NailLayersTest, AClearedNailCanBePaintedAgainWithTheSameColour) {
    Clipping_finger* nail = makeNail();
    SpriteFloodFill1& colour = *nail->colourLayer;
    colour.paintEnabled = true;
    paintAcross();
    colour.Clear_Texture();
    // Grid and texture have to be emptied together.
    EXPECT_EQ(cellsOf(colour, kRed), 0) << "the grid must not keep colour that is no longer shown";
    EXPECT_EQ(shown(kInside), (Rgba{255, 255, 255, 255}));
    // The colour is not chosen again: clearing takes the paint away but keeps the source.
    paintAcross();
    letSparklesGo();
    EXPECT_EQ(shown(kInside), (Rgba{255, 0, 0, 255}));
}

TEST_F(NailLayersTest, PaintingOverThePictureSoundsAtMostSoOftenAndItsSparklesGo) {
    // A request for the sparkle's file is answered with another particle file, so that a sparkle
    // can be made.
    files_->mapped["nail_touch.plist"] = files_->assetsDir() + "/ToolCompleteParticle.plist";
    struct Case {
        bool eraser;
        float closedFor;
        size_t sparkles;
    };
    for (Case c :
         {Case{false, SpriteFloodFill1::kPaintSoundSeconds, 1}, Case{true, SpriteFloodFill1::kEraserSoundSeconds, 0}}) {
        Clipping_finger* nail = makeNail();
        SpriteFloodFill1& colour = *nail->colourLayer;
        // The layer has children of its own, so sparkles are counted as the difference from here.
        const size_t children = colour.childCount();
        colour.paintEnabled = true;
        colour.eraserMode = c.eraser;
        paintAcross();
        EXPECT_TRUE(colour.soundGateClosed());
        // The drag has three moves, but the first sound closes the gate for the rest, so there is
        // one sparkle at most; the eraser sounds without any.
        EXPECT_EQ(colour.childCount(), children + c.sparkles) << "eraser " << c.eraser;
        wait(c.closedFor - 0.15f);  // the drag itself took a few frames
        EXPECT_TRUE(colour.soundGateClosed());
        // 0.2 s after stopping 0.15 s short leads just past the closing time.
        wait(0.2f);
        EXPECT_FALSE(colour.soundGateClosed());
        // Long enough for the particles to die out, after which the sparkle has to take itself off
        // the layer.
        wait(5);
        EXPECT_EQ(colour.childCount(), children) << "a finished sparkle stays";
        nail->removeFromParent();
    }
    // Disarmed, a stroke neither sounds nor sparkles.
    Clipping_finger* nail = makeNail();
    paintAcross();
    EXPECT_FALSE(nail->colourLayer->soundGateClosed());
}

TEST_F(NailLayersTest, APatternIsCutToTheShapeAndClearsTheColour) {
    Clipping_finger* nail = makeNail();
    nail->colourLayer->paintEnabled = true;
    paintAcross();
    nail->createPattern(3);
    EXPECT_TRUE(nail->patternShown());
    EXPECT_EQ(nail->patternNumber, 3);
    // Choosing a pattern empties the colour, which would otherwise hide part of it.
    EXPECT_EQ(nail->colourLayer->canvasTexture->pixelAt({20, 20}), Color4B{});
    EXPECT_EQ(shown(kInside), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(shown(kOutside), kScreenBlack);

    // Colour over the pattern covers it where the colour is revealed.
    nail->changenailcolor(2);
    EXPECT_GT(nail->colourLayer->z(), nail->patternSprite->z());
    // Choosing the pattern already in use takes it off; choosing it once more, even with another
    // in between, brings it back.
    nail->createPattern(3);
    EXPECT_FALSE(nail->patternShown());
    nail->createPattern(5);
    nail->createPattern(5);
    EXPECT_FALSE(nail->patternShown());
    nail->createPattern(3);
    EXPECT_TRUE(nail->patternShown());
}

TEST_F(NailLayersTest, AStickerIsClippedOnTheNailAndShowsWholeWhileHeld) {
    Clipping_finger* nail = makeNail();
    Node* sticker = addSticker(nail, {370, 512});
    ASSERT_NE(sticker, nullptr);
    EXPECT_EQ(sticker->tag(), 10001);
    // The sticker spans x 360 to 380 and the opaque shape begins at 374, so 377 shows and 365 is
    // cut off.
    EXPECT_EQ(shown({377, 512}), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(shown({365, 512}), kScreenBlack);
    down({370, 512});
    // While held, the sticker hangs on the nail itself, outside the clip node, and so is drawn
    // whole.
    EXPECT_EQ(sticker->parent(), nail);
    EXPECT_EQ(shown({365, 512}), (Rgba{0, 0, 255, 255}));
    up({370, 512});
    EXPECT_EQ(sticker->parent(), nail->clipNode);
    EXPECT_EQ(shown({365, 512}), kScreenBlack);
}

TEST_F(NailLayersTest, AStickerIsPickedDraggedTurnedAndPinchedByFingers) {
    Clipping_finger* nail = makeNail();
    Node* sticker = addSticker(nail, kCentre);
    down({390, 515});
    EXPECT_EQ(nail->heldTag(), 10001);
    EXPECT_EQ(host.multiTouch, std::vector<bool>{true});
    // Picking alone does not hide the level; the first drag does.
    EXPECT_FALSE(IsLevelHide);

    move({300, 400});
    // The sticker's centre goes to the finger itself, without keeping the (6, 3) between centre
    // and first touch.
    EXPECT_EQ(sticker->position(), (Vec2{300, 400}));
    EXPECT_TRUE(IsLevelHide);

    // A second finger below, then both move: the second ends right of the first, 1.2 times as far.
    down({300, 500}, 1);
    EXPECT_EQ(nail->heldTag(), 10001);
    // These calls take surface units, so the points are converted first. Both fingers move before
    // the one frame runs.
    Vec2 a = director().designToSurface({300, 400}), b = director().designToSurface({420, 400});
    director().touchMoved(0, a.x, a.y);
    director().touchMoved(1, b.x, b.y);
    frames(1);
    // A second finger straight above the first counts as 0 degrees and one to its right as 90. The
    // distance grew from 100 to 120, hence the scale of 1.2.
    EXPECT_NEAR(sticker->rotation(), 90, 1e-3);
    EXPECT_NEAR(sticker->scale(), 1.2f, 1e-4);

    // Lifting either finger ends the hold, here with the first still down; its later lift changes
    // nothing more.
    up({420, 400}, 1);
    EXPECT_EQ(sticker->parent(), nail->clipNode);
    EXPECT_EQ(sticker->tag(), 10001);
    EXPECT_FALSE(IsLevelHide);
    // Multi-touch is switched once on at the pick and once off at the drop, not on each move.
    EXPECT_EQ(host.multiTouch, (std::vector<bool>{true, false}));
    up({300, 400});
    EXPECT_EQ(sticker->position(), (Vec2{300, 400}));
}

TEST_F(NailLayersTest, APinchStaysWithinItsLimits) {
    Clipping_finger* nail = makeNail();
    Node* sticker = addSticker(nail, kCentre);
    // Handing touches over directly fixes their earlier and present positions exactly.
    Touch first, second;
    first.set(0, kCentre);
    nail->onTouchesBegan({&first}, nullptr);
    struct Case {
        float ratio, scale;
    };
    // From scale 1, ratios of 1.4 and 0.6 are applied, while 1.5 and 0.5 are passed over
    // altogether: the scale stays 1 and is not cut to a limit.
    for (Case c : {Case{1.5f, 1}, Case{0.5f, 1}, Case{1.4f, 1.4f}, Case{0.6f, 0.6f}}) {
        sticker->setScale(1);
        second.set(1, kCentre + Vec2{0, 100});
        second.moveTo(kCentre + Vec2{0, 100 * c.ratio});
        // Moved onto its own place, so the first finger counts as still and only the second
        // changes the distance.
        first.moveTo(kCentre);
        nail->onTouchesMoved({&first, &second}, nullptr);
        EXPECT_NEAR(sticker->scale(), c.scale, 1e-4) << "ratio " << c.ratio;
        EXPECT_NEAR(sticker->rotation(), 0, 1e-3);  // the second finger straight above the first
    }
}

TEST_F(NailLayersTest, TheHighestStickerIsPickedAndADropClimbsAboveThoseUnderIt) {
    struct Case {
        Vec2 second, third;  // where 10002 and 10003 lie
        int first2, second2, third2;
    };
    // Tags are the stacking order and are only passed around. Dropped on both others, the first
    // takes 10003 and they each go down one. With 10002 lying elsewhere, that one keeps its tag
    // and the first swaps with 10003.
    const Case cases[] = {
        {kCentre, kCentre, 10003, 10001, 10002},
        {{500, 700}, kCentre, 10003, 10002, 10001},
    };
    for (const Case& c : cases) {
        Clipping_finger* nail = makeNail();
        // Lies apart from the others, so that the lowest sticker can be picked at all.
        Node* first = addSticker(nail, {300, 300});
        Node* second = addSticker(nail, c.second);
        Node* third = addSticker(nail, c.third);
        Touch finger;
        finger.set(0, {300, 300});
        nail->onTouchesBegan({&finger}, nullptr);
        EXPECT_EQ(nail->heldTag(), 10001);
        finger.moveTo(kCentre);
        nail->onTouchesMoved({&finger}, nullptr);
        nail->onTouchesEnded({&finger}, nullptr);
        EXPECT_EQ(first->tag(), c.first2);
        EXPECT_EQ(second->tag(), c.second2);
        EXPECT_EQ(third->tag(), c.third2);

        // Over overlapping stickers, the one ranked highest comes up.
        finger.set(0, kCentre);
        nail->onTouchesBegan({&finger}, nullptr);
        // This is the sticker just dropped, which proves that the new tags decide the pick.
        EXPECT_EQ(nail->heldTag(), 10003);
        nail->onTouchesEnded({&finger}, nullptr);
        nail->removeFromParent();
    }
}

TEST_F(NailLayersTest, ATouchOnNoStickerPicksNothing) {
    Clipping_finger* nail = makeNail();
    addSticker(nail, kCentre);
    down({100, 100});
    move({120, 100});
    // -1 means that no sticker is held; a drag that began beside the stickers does not pick one up
    // later.
    EXPECT_EQ(nail->heldTag(), -1);
    EXPECT_TRUE(host.multiTouch.empty());
    EXPECT_FALSE(IsLevelHide);
}

TEST_F(NailLayersTest, ANailLeavingWithAStickerHeldPutsItDown) {
    Clipping_finger* nail = makeNail();
    Node* sticker = addSticker(nail, kCentre);
    down(kCentre);
    move({400, 520});
    ASSERT_TRUE(IsLevelHide);
    // Keeps the nail alive once its parent lets go of it, so that it can still be looked at; the
    // release at the end balances this.
    nail->retain();
    nail->removeFromParent();
    // The flag, the host and the director outlast the nail, so leaving must undo the hold in all
    // of them.
    EXPECT_FALSE(IsLevelHide);
    EXPECT_EQ(host.multiTouch.back(), false);
    EXPECT_FALSE(director().multiTouch());
    EXPECT_EQ(sticker->parent(), nail->clipNode);
    EXPECT_EQ(nail->heldTag(), -1);
    nail->release();
}

TEST_F(NailLayersTest, AStickerSlidesInFromBelow) {
    Clipping_finger* nail = makeNail();
    nail->createSticker(Sprite::create("NailView_diamond1.png"), kCentre, 0, 1, true);
    Node* sticker = nail->clipNode->childByTag(10001);
    // Starts 200 below its place (512 - 200 = 312) and arrives within 0.2 s.
    EXPECT_EQ(sticker->position(), (Vec2{384, 312}));
    wait(0.2f);
    EXPECT_EQ(sticker->position(), kCentre);
}

TEST_F(NailLayersTest, APictureLargerThanTheGridsIsCutToThem) {
    solid("huge colour.png", 800, 1200, kRed);
    SpriteFloodFill1* layer = SpriteFloodFill1::create();
    scene->addChild(layer);
    clearLog();
    layer->createTexture(Sprite::create("huge colour.png"), "huge colour.png");
    // The canvas stays one column and one row smaller than the grid.
    EXPECT_EQ(layer->canvasWidth, SpriteFloodFill1::kGridColumns - 1);
    EXPECT_EQ(layer->canvasHeight, SpriteFloodFill1::kGridRows - 1);
    EXPECT_EQ(errors().size(), 1u);
    layer->Change_Texture("huge colour.png", {1, 1, 1});
    layer->paintEnabled = true;
    down({760, 1090});
    // Leads to the far corner of the cut canvas, where the cells in use end.
    move({800, 1120});
    up({800, 1120});
    EXPECT_EQ(rgba(layer->canvasGrid[SpriteFloodFill1::cell(762, 1092)]), kRed);
}

}  // namespace
}  // namespace velmora::test
