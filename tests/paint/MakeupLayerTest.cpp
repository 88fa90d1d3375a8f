/*
 * Checks the makeup layer from a finger's stroke to the saved pictures. A stroke copies pixels
 * from the current colour source into the face buffer of the armed tool, and the tests read the
 * result from that buffer, from the screen or from the written files. The buffers are globals that
 * outlive a layer, so a later layer can keep or replace what they hold. Choosing another colour
 * source starts a lock, and a choice made during it waits for its end.
 */
#include <filesystem>
#include <fstream>

#include "Classes/paint/DrawMakeover.h"
#include "Classes/paint/FaceLayers.h"
#include "Classes/shell/Globals.h"
#include "PaintTest.h"

namespace velmora::test {
namespace {

// Centre of the 100 x 48 lips picture, which so covers x 270 to 370 and y 462 to 510, with red
// above y 486 and blue below. Strokes in these tests are placed by that box.
constexpr Vec2 kLipsPlace{320, 486};

class MakeupLayerTest : public PaintTest {
protected:
    MakeupLayerTest() {
        // The lips picture: red over blue, so that one upside down is told at once.
        picture("M_LipsUsed0.png", 100, 48, [](int, int y) { return y < 24 ? kRed : kBlue; });
        solid("M_BlushUsed0.png", 100, 100, {255, 0, 255, 255});
        solid("green lips.png", 100, 48, kGreen);
        solid("white lips.png", 100, 48, kWhite);
    }

    // Gives a layer with its tools set up, the lips picture as colour source, no lock running and
    // no tool armed; a test arms one through drawMode.
    DrawMakeover* makeLayer() {
        DrawMakeover* layer = DrawMakeover::create();
        scene->addChild(layer);
        // With false the picture is only made ready for painting; with true it would be worn from
        // the start.
        layer->create_Lips(Sprite::create("M_LipsUsed0.png"), kLipsPlace, false);
        layer->create_EyeShadow(Sprite::create("green lips.png"), {319, 638});
        layer->create_EyeLiner(Sprite::create("green lips.png"), {322, 620});
        layer->create_EyeLash(Sprite::create("green lips.png"), {320, 623}, false);
        // Blush last: it leaves its own picture as the colour source.
        layer->create_Blush(Sprite::create("M_BlushUsed0.png"), {324, 539});
        layer->create_EyeBrow(Sprite::create("green lips.png"), {321, 683}, false);
        layer->Change_Lips("M_LipsUsed0.png");
        // The change of source above locks the layer. The lock still holds after 1.0 s and is over
        // by 1.6 s, so tests start unlocked.
        wait(1.6f);
        layer->setBrushSize(1);  // 10 x 10
        return layer;
    }

    // A finger drag from `from` to `to` in one move.
    void stroke(Vec2 from, Vec2 to) {
        // The touch only sets the point the stroke starts from; the stamps come with the move.
        down(from);
        move(to);
        up(to);
    }

    // The buffers are addressed with y counted from the bottom, like the scene, so one point
    // serves for both buffer and screen.
    static Rgba face(const FacePixels& f, int x, int y) { return rgba(f[faceIndex(x, y)]); }
    static int painted(const FacePixels& f) {
        int n = 0;
        // Counts a pixel of whatever colour as soon as its alpha is not 0.
        for (const Color4B& c : f) n += c.a != 0;
        return n;
    }
};

TEST_F(MakeupLayerTest, AStrokeLandsUprightInTheBufferOnScreenAndInTheSavedFile) {
    DrawMakeover* layer = makeLayer();
    layer->Change_Lips("M_LipsUsed0.png");  // already the source: no lock
    EXPECT_TRUE(layer->tapEnabled());
    EXPECT_FALSE(layer->changeWaiting());
    layer->drawMode = kLips;
    // The 10 x 10 brush paints about y 470 to 480 here and 495 to 505 with the next stroke, so y
    // 488 between them stays clear.
    stroke({300, 475}, {340, 475});  // the lower, blue half of the picture
    stroke({300, 500}, {340, 500});  // the upper, red half

    EXPECT_EQ(face(Lips_Buffer, 320, 500), kRed);
    EXPECT_EQ(face(Lips_Buffer, 320, 475), kBlue);
    EXPECT_EQ(face(Lips_Buffer, 320, 488), kClear);
    EXPECT_EQ(painted(Blush_Buffer), 0);

    EXPECT_EQ(shown({320, 500}), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(shown({320, 475}), (Rgba{0, 0, 255, 255}));
    // The buffer is clear at this point, and the screen shows the black behind it.
    EXPECT_EQ(shown({320, 488}), (Rgba{0, 0, 0, 255}));

    // The name passed in does not decide the files: they are called Makeup_Photo_ plus the tool's
    // name.
    layer->Take_ScreenShot("any name at all");
    for (int tool = kLips; tool <= kEyeBrow; ++tool) EXPECT_TRUE(paintedFaceWritten(tool));
    // Loaded without premultiplying, so the stored colours are compared as they are. File rows
    // count from the top: y 500 is row 1023 - 500 = 523.
    Image saved = Image::load(writableDir() + "/Makeup_Photo_Lips.png", Premultiply::No);
    ASSERT_EQ(saved.width(), 768);
    ASSERT_EQ(saved.height(), 1024);
    EXPECT_EQ(pixel(saved, 320, 1023 - 500), kRed);
    EXPECT_EQ(pixel(saved, 320, 1023 - 475), kBlue);
    EXPECT_EQ(pixel(saved, 320, 1023 - 488), kClear);
    // A tool that painted nothing still gets its file, with clear pixels.
    Image blush = Image::load(writableDir() + "/Makeup_Photo_Blush.png", Premultiply::No);
    EXPECT_EQ(pixel(blush, 324, 1023 - 539), kClear);
}

TEST_F(MakeupLayerTest, StampsLieFourUnitsApartFromThePreviousPointPlusTheToolsOffset) {
    struct Case {
        const char* what;
        int drawMode;
        Vec2 offset, from, to;
        int pixels;
    };
    // A lone 10 x 10 stamp gives 100 pixels. A move of 5 adds a second stamp 4 further on, which
    // brings 4 new columns: 100 + 4 * 10 = 140. In the offset case (350, 380) plus (-50, 100) is
    // again (300, 480), so one pixel check serves all painting cases.
    const Case cases[] = {
        {"a move of 1 stamps nothing", kLips, {}, {300, 480}, {301, 480}, 0},
        {"4.0 stamps once", kLips, {}, {300, 480}, {304, 480}, 100},
        {"4.5 stamps once", kLips, {}, {300, 480}, {304.5f, 480}, 100},
        {"5.0 stamps twice", kLips, {}, {300, 480}, {305, 480}, 140},
        {"the offset moves every stamp", kLips, {-50, 100}, {350, 380}, {354, 380}, 100},
        {"disarmed", -1, {}, {300, 480}, {320, 480}, 0},
        {"as made", 0, {}, {300, 480}, {320, 480}, 0},
    };
    for (const Case& c : cases) {
        // The buffer is shared by all the layers made here, so the count has to start from an
        // empty one.
        Lips_Buffer.fill({});
        DrawMakeover* layer = makeLayer();
        layer->Change_Lips("green lips.png");
        layer->LipsDrawAdjustment(c.offset.x, c.offset.y);
        layer->drawMode = c.drawMode;
        stroke(c.from, c.to);
        EXPECT_EQ(painted(Lips_Buffer), c.pixels) << c.what;
        if (c.pixels > 0) {
            EXPECT_EQ(face(Lips_Buffer, 300, 480), kGreen) << c.what;
        }
        layer->removeFromParent();
    }
}

TEST_F(MakeupLayerTest, ThePicturesReadIntoTheLayersDoNotStayInTheCache) {
    DrawMakeover* layer = makeLayer();
    layer->Change_Lips("white lips.png");
    // Looking the names up must find nothing: the layer has read the pixels out and needs the
    // textures no longer.
    for (const char* name : {"M_LipsUsed0.png", "M_BlushUsed0.png", "green lips.png", "white lips.png"})
        EXPECT_EQ(director().textures().find(name), nullptr) << name;
    // What they were read into stays: the colour source paints.
    layer->drawMode = kLips;
    stroke({300, 480}, {320, 480});
    EXPECT_EQ(face(Lips_Buffer, 300, 480), kWhite);
}

TEST_F(MakeupLayerTest, TheUploadFollowsEveryMoveOfAnArmedTool) {
    DrawMakeover* layer = makeLayer();
    layer->drawMode = kLips;
    Texture2DMutable* lips = layer->toolTexture(kLips);
    // Writing a pixel directly marks the texture as changed without uploading it.
    lips->setPixelAt({10, 10}, {9, 9, 9, 9});
    stroke({100, 100}, {100.5f, 100});  // too short to stamp
    // The half-unit move stamped nothing, yet the mark is gone, so it was the move itself that
    // caused the upload.
    EXPECT_FALSE(lips->changed());
}

TEST_F(MakeupLayerTest, AStrokeOverTheCornerStopsAtTheBuffersEdge) {
    solid("big blush.png", 300, 300, {255, 0, 255, 255});
    DrawMakeover* layer = makeLayer();
    // Centred here, the 300 x 300 picture reaches to x 850 and y 1100, past the 768 x 1024 face,
    // so there is colour to copy right up to the last pixel and beyond.
    layer->create_Blush(Sprite::create("big blush.png"), {700, 950});
    layer->drawMode = kBlush;
    // Ends outside the face on both axes; stamps beyond the edge must be dropped, not written past
    // the buffer's end.
    stroke({740, 1000}, {800, 1060});
    EXPECT_EQ(face(Blush_Buffer, 767, 1023), (Rgba{255, 0, 255, 255}));
    EXPECT_EQ(shown({767, 1023}), (Rgba{255, 0, 255, 255}));
}

TEST_F(MakeupLayerTest, AFreshMakeoverWearsOnlyTheKeptDefaultsAndAKeptOneShowsWhatWasPainted) {
    DrawMakeover* first = DrawMakeover::create();
    scene->addChild(first);
    first->create_Lips(Sprite::create("M_LipsUsed0.png"), kLipsPlace, true);
    first->create_Blush(Sprite::create("M_BlushUsed0.png"), {324, 539});
    EXPECT_EQ(face(Lips_Buffer, 320, 500), kRed);
    EXPECT_EQ(face(Lips_Buffer_Orgnl, 320, 470), kBlue);
    // Blush takes no flag for being worn and starts unpainted.
    EXPECT_EQ(painted(Blush_Buffer), 0);
    EXPECT_EQ(shown({320, 500}), (Rgba{255, 0, 0, 255}));
    first->setBrushSize(1);
    first->drawMode = kBlush;
    // No Change_Blush is needed first, because setting up the blush made its picture the colour
    // source.
    stroke({300, 540}, {340, 540});
    const int blush = painted(Blush_Buffer);
    ASSERT_GT(blush, 0);
    first->removeFromParent();

    // From here a new layer takes over the buffers as they stand. The green pictures given below
    // must therefore not appear on the face, even for the lips, which ask to be worn.
    isMakeupMaintain = true;
    DrawMakeover* again = DrawMakeover::create();
    scene->addChild(again);
    again->create_Lips(Sprite::create("green lips.png"), kLipsPlace, true);
    again->create_Blush(Sprite::create("green lips.png"), {324, 539});
    EXPECT_EQ(face(Lips_Buffer, 320, 500), kRed);
    // Same number of pixels as the first layer left behind: nothing was added or lost.
    EXPECT_EQ(painted(Blush_Buffer), blush);
    EXPECT_EQ(shown({320, 540}), (Rgba{255, 0, 255, 255}));
    EXPECT_EQ(shown({320, 600}), (Rgba{0, 0, 0, 255}));
    // The colour source is now the kept blush, until the picture the blush was set up with is chosen.
    EXPECT_EQ(rgba(again->sourcePixels()[faceIndex(320, 540)]), (Rgba{255, 0, 255, 255}));
    again->Change_Blush("green lips.png");
    EXPECT_EQ(rgba(again->sourcePixels()[faceIndex(320, 540)]), kGreen);
}

TEST_F(MakeupLayerTest, AChoiceDuringTheLockWaitsAndStrokesPaintNothingMeanwhile) {
    DrawMakeover* layer = makeLayer();
    layer->drawMode = kLips;
    // The lips picture was the source until now, so this is a real change, carried out at once and
    // followed by the lock.
    layer->Change_Blush("green lips.png");  // the blush picture, at the blush's place
    EXPECT_FALSE(layer->tapEnabled());
    wait(1.0f);
    // Falls into the running lock and is therefore kept as a waiting choice.
    layer->Change_Lips("white lips.png");
    EXPECT_TRUE(layer->changeWaiting());
    stroke({300, 480}, {340, 480});
    EXPECT_EQ(painted(Lips_Buffer), 0) << "the green picture must not go on the lips";

    // Together with the 1.0 s above this passes the end of the first lock; the second begins only
    // now.
    wait(0.6f);  // the lock ends and the waiting choice is carried out, locking again
    EXPECT_FALSE(layer->changeWaiting());
    EXPECT_FALSE(layer->tapEnabled());
    // The lock alone does not stop painting: with no choice waiting, the stroke already uses the
    // white picture.
    stroke({300, 480}, {340, 480});
    EXPECT_EQ(face(Lips_Buffer, 320, 480), kWhite);

    // The picture already showing changes nothing and takes back a choice that waits.
    layer->Change_Lips("green lips.png");
    EXPECT_TRUE(layer->changeWaiting());
    // White is the source in use, so this only drops the waiting green. After the lock the source
    // must still be white.
    layer->Change_Lips("white lips.png");
    EXPECT_FALSE(layer->changeWaiting());
    wait(1.6f);
    EXPECT_TRUE(layer->tapEnabled());
    EXPECT_EQ(rgba(layer->sourcePixels()[faceIndex(320, 480)]), kWhite);
}

TEST_F(MakeupLayerTest, AChangeForAnotherToolFeedsTheArmedOne) {
    DrawMakeover* layer = makeLayer();
    layer->drawMode = kLips;
    layer->Change_Blush("M_BlushUsed0.png");  // the blush's default, at the blush's place, for the lips
    // This lies inside the blush picture (y 489 to 589) and above the lips picture (up to y 510),
    // so only the new source can have given the colour.
    stroke({300, 540}, {340, 540});
    // The armed tool decides which buffer is painted, and the last change decides which picture
    // feeds it.
    EXPECT_EQ(face(Lips_Buffer, 320, 540), (Rgba{255, 0, 255, 255}));
    EXPECT_EQ(painted(Blush_Buffer), 0);
}

TEST_F(MakeupLayerTest, AFaceThatCannotBeWrittenIsReportedAndItsOldFileIsNotPassedOn) {
    DrawMakeover* layer = makeLayer();
    const std::string stale = writableDir() + "/Makeup_Photo_Blush.png";
    // A leftover from an earlier save. If it survived the failed write, it could be taken for the
    // new blush.
    std::ofstream(stale) << "an earlier makeover";
    files_->refused = {"Makeup_Photo_Blush.png"};
    clearLog();
    layer->Take_ScreenShot("Makeup_Photo.png");
    EXPECT_FALSE(paintedFaceWritten(kBlush));
    EXPECT_FALSE(std::filesystem::exists(stale));
    // One refused file must not keep the other tools from being saved.
    EXPECT_TRUE(paintedFaceWritten(kLips));
    EXPECT_TRUE(std::filesystem::exists(writableDir() + "/Makeup_Photo_EyeBrow.png"));
    // Has to stop the test when there is no error, since back() needs an entry.
    ASSERT_FALSE(errors().empty());
    EXPECT_NE(errors().back().find("Makeup_Photo_Blush.png"), std::string::npos);

    files_->refused.clear();
    layer->Take_ScreenShot("Makeup_Photo.png");
    // The written mark belongs to the latest save, so an earlier failure does not stick.
    EXPECT_TRUE(paintedFaceWritten(kBlush));
}

}  // namespace
}  // namespace velmora::test
