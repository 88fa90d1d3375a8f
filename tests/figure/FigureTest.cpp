// Emma's figure as the wardrobe and the studio rebuild her: the painted face as the makeup table stored it, the blush
// from its layer in memory, and the garments from the makeover.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "Classes/figure/Figure.h"
#include "Classes/paint/FaceLayers.h"
#include "Classes/paint/RenderAndRead.h"
#include "Classes/paint/SpriteWithHue.h"
#include "Classes/shell/Globals.h"
#include "dressup/WardrobeStandIns.h"
#include "engine/render/RenderTarget.h"
#include "support/EngineTest.h"

namespace velmora::test {
namespace {

// The makeup canvas and the off-screen pictures share this size, so a design position is also a
// pixel position once y is flipped.
constexpr int kCanvasW = 768, kCanvasH = 1024;

// The figure takes its choices from globals that outlive a test, so the constructor puts them all
// back to "nothing chosen" before the scene is made.
class FigureTest : public EngineTest {
protected:
    FigureTest() {
        setFiles(std::make_unique<Files>(wardrobeAssets(), writableDir()));
        int* items[] = {&WhichEyeBallTouch, &WhichHairTouch, &WhichCrownTouch, &WhichEaringTouch, &WhichNecklaceTouch,
                        &WhichDressTouch,   &WhichPentTouch, &WhichTopTouch,   &WhichShoesTouch};
        for (int* item : items) *item = 0;
        // Both loops count through enumerators, so they cover every garment and tool only while
        // those values stay consecutive between the two ends.
        for (int g = kHair; g <= kShoes; ++g) *garmentKind(g).hue = kResetHue;
        isMakeupMaintain = false;
        for (int tool = kLips; tool <= kEyeBrow; ++tool) setPaintedFaceWritten(tool, false);
        Blush_Buffer.fill({0, 0, 0, 0});
        scene = runScene();
        layer = Layer::create();
        scene->addChild(layer);
    }
    // The makeup flags are cleared again on the way out, so that a later test in the same process
    // does not go looking for painted faces.
    ~FigureTest() override {
        isMakeupMaintain = false;
        for (int tool = kLips; tool <= kEyeBrow; ++tool) setPaintedFaceWritten(tool, false);
    }

    // Two steps in a fixed order: build() makes the nodes at their places, then
    // dressFromMakeover() gives them pictures from the globals and reports each worn item. The
    // reports are added to worn, which is not emptied here.
    void build(const FigurePlacement& placement = kWardrobePlacement) {
        girl.build(layer, placement);
        girl.dressFromMakeover(scene, [this](int garment, int item) { worn.emplace_back(garment, item); });
    }

    // A face image as the makeup table writes it: the whole canvas, premultiplied, one block of colour.
    void writeFace(int tool, int left, int topRow, int w, int h, Rgba premultiplied) {
        std::vector<uint8_t> px(static_cast<size_t>(kCanvasW) * kCanvasH * 4, 0);
        for (int y = topRow; y < topRow + h; ++y) {
            for (int x = left; x < left + w; ++x) {
                uint8_t* p = &px[(static_cast<size_t>(y) * kCanvasW + static_cast<size_t>(x)) * 4];
                p[0] = premultiplied.r, p[1] = premultiplied.g, p[2] = premultiplied.b, p[3] = premultiplied.a;
            }
        }
        // A failed save returns here, before the flag is set, so the flag never claims a file this
        // helper did not write. The return leaves only the helper; the test itself goes on.
        ASSERT_TRUE(Image(kCanvasW, kCanvasH, std::move(px), true)
                        .savePng(files().writableDir() + kPaintedFaceFiles[tool], true));
        setPaintedFaceWritten(tool, true);
    }

    // The node drawn alone, as it stands in the figure's layer.
    Image alone(Node* node) {
        Ptr<RenderTarget> target(RenderTarget::create(kCanvasW, kCanvasH));
        return renderAndRead(node, target.get(), Squeeze::AsItIs);
    }
    // A pixel of that picture at a design position (y up).
    static Rgba at(const Image& picture, Vec2 design) {
        // Picture rows count from the top: design y 850 is row 1024 - 1 - 850 = 173.
        return pixel(picture, static_cast<int>(design.x), kCanvasH - 1 - static_cast<int>(design.y));
    }
    // Where a point of the makeup canvas (y up) lands on her face.
    static Vec2 onFace(Vec2 canvas) {
        // The canvas centre (384, 512) lands on (403, 850) and distances shrink to 0.27 across and
        // 0.26 up. The lips' (320, 486) come out at about (385.7, 843.2).
        return Vec2{403, 850} + Vec2{(canvas.x - 384) * 0.27f, (canvas.y - 512) * 0.26f};
    }

    // Compares the texture object with the cached one of that name, not the pixels.
    bool shows(const Sprite* sprite, const char* picture) {
        return sprite->texture() == director().textures().find(picture);
    }

    Scene* scene = nullptr;
    Layer* layer = nullptr;
    GirlFigure girl;
    std::vector<std::pair<int, int>> worn;
};

TEST_F(FigureTest, WithNothingChosenSheIsPlainWithHerOwnFace) {
    build();
    EXPECT_TRUE(shows(girl.hair, "dressup_hair0.png"));
    EXPECT_TRUE(shows(girl.dress, "dressup_dress_15.png"));
    EXPECT_TRUE(shows(girl.eyeBall, "Dv_EyeBallused0.png"));
    // The list type is spelled out because these members are not all of one pointer type, and a
    // bare braced list could not be deduced.
    for (const Node* shown :
         std::initializer_list<const Node*>{girl.hair, girl.dress, girl.shoes, girl.eyeBrow, girl.eyeLash})
        EXPECT_TRUE(shown->visible());
    for (const Node* hidden : {girl.bow, girl.earing, girl.neckless, girl.pent, girl.top})
        EXPECT_FALSE(hidden->visible());
    EXPECT_EQ(girl.lipsPhoto, nullptr);
    EXPECT_EQ(girl.blushSprite, nullptr);
    EXPECT_TRUE(worn.empty());
    EXPECT_EQ(scene->childCount(), 1u) << "no off-screen target without a painted face";
}

// One row of the dress rule. A 0 means nothing was chosen for that piece, and dressShown settles
// all three pieces, since the bottom and the top appear exactly when the dress does not.
struct Dressing {
    const char* what;
    int dress, bottom, top;
    bool dressShown;
    const char* bottomPicture;
    const char* topPicture;
};

TEST_F(FigureTest, TheDressRuleFollowsTheOrderOfTheRebuild) {
    // Number 11 is the plain bottom and top, used where none was chosen. In the second row the
    // bottom wins although a dress is recorded, and the missing top is filled with the plain one.
    const Dressing cases[] = {
        {"a dress alone", 3, 0, 0, true, "dressup_pent11.png", "dressup_top11.png"},
        {"a bottom over a recorded dress", 3, 2, 0, false, "dressup_pent2.png", "dressup_top11.png"},
        {"a top alone brings the plain bottom", 0, 0, 5, false, "dressup_pent11.png", "dressup_top5.png"},
    };
    for (const Dressing& c : cases) {
        SCOPED_TRACE(c.what);
        // The nodes of the previous case go first, then girl is emptied so that it keeps no
        // pointers to them.
        layer->removeAllChildren();
        girl = {};
        WhichDressTouch = c.dress, WhichPentTouch = c.bottom, WhichTopTouch = c.top;
        // The hue is set in every case, yet only the row with a chosen bottom may show it.
        bottom_hue_color = 1.5f;
        build();
        EXPECT_EQ(girl.dress->visible(), c.dressShown);
        EXPECT_EQ(girl.pent->visible(), !c.dressShown);
        EXPECT_EQ(girl.top->visible(), !c.dressShown);
        EXPECT_TRUE(shows(girl.pent, c.bottomPicture));
        EXPECT_TRUE(shows(girl.top, c.topPicture));
        EXPECT_FLOAT_EQ(girl.pent->getHue(), c.bottom > 0 ? 1.5f : 0.0f) << "a plain piece keeps its own colours";
    }
}

TEST_F(FigureTest, ItemsTakeTheirPictureAndHueAndAreReportedInRebuildOrder) {
    WhichHairTouch = 4, hair_hue_color = 0.2f;
    WhichNecklaceTouch = 7, Nack_hue_color = 3.0f;
    WhichCrownTouch = 2;
    WhichShoesTouch = 9, shoes_hue_color = 5.0f;
    WhichEyeBallTouch = 6;
    // The studio's placement is used here, so the shoes' position and the bow's z below are the
    // studio's values.
    build(kStudioPlacement);
    EXPECT_TRUE(shows(girl.hair, "dressup_hair4.png"));
    EXPECT_FLOAT_EQ(girl.hair->getHue(), 0.2f);
    EXPECT_TRUE(shows(girl.neckless, "Dressup_neckless_7.png"));
    EXPECT_TRUE(girl.neckless->visible());
    EXPECT_FLOAT_EQ(girl.neckless->getHue(), 3.0f);
    EXPECT_TRUE(girl.bow->visible());
    EXPECT_TRUE(shows(girl.shoes, "dressup_shoes9.png"));
    EXPECT_EQ(girl.shoes->position(), (Vec2{402, 139}));
    EXPECT_EQ(girl.bow->z(), 12);
    EXPECT_TRUE(shows(girl.eyeBall, "Dv_EyeBallused6.png"));
    EXPECT_FALSE(girl.earing->visible());
    // The order is the rebuild's, not that of the assignments above: the necklace comes before the
    // hair. The eyeball choice changes a picture but is not reported.
    std::vector<std::pair<int, int>> order = {{kNecklace, 7}, {kHair, 4}, {kHeadPiece, 2}, {kShoes, 9}};
    EXPECT_EQ(worn, order);
}

TEST_F(FigureTest, FaceImagesAreShownAsStoredNotDarkenedAgain) {
    isMakeupMaintain = true;
    // Half-transparent red round the lips of the makeup canvas (320, 486); row counted from the top.
    writeFace(kLips, 280, 1023 - 506, 80, 40, {100, 0, 0, 128});
    build();
    ASSERT_NE(girl.lipsPhoto, nullptr);
    EXPECT_EQ(girl.lipsPhoto->z(), 20);
    // On the face the block is about 21.6 by 10.4, so the sample, moved by (4, 1), keeps clear of
    // its blended edges.
    Rgba lips = at(alone(girl.lipsPhoto), onFace({320, 486}) + Vec2{4, 1});
    // The stored red is already multiplied by alpha. A second multiplication would give 100 * 128
    // / 255, about 50, far outside the tolerance of 3.
    EXPECT_TRUE(near(lips, {100, 0, 0, 128}, 3)) << lips;
}

TEST_F(FigureTest, TheBlushComesFromItsLayerUprightOnTheCheek) {
    // No face file is written and no tool is flagged: this switch alone is enough for the blush,
    // which is taken from Blush_Buffer.
    isMakeupMaintain = true;
    // A block on the left of the canvas, y counted upward, high enough that a copy upside down would miss it.
    for (int x = 200; x < 260; ++x)
        for (int y = 600; y < 640; ++y) Blush_Buffer[faceIndex(x, y)] = {200, 60, 90, 220};
    Blush_Buffer[faceIndex(768, 10)] = {255, 255, 255, 255};  // outside the canvas: never read
    build();
    ASSERT_NE(girl.blushSprite, nullptr);
    EXPECT_EQ(girl.blushSprite->position(), (Vec2{403, 850}));
    Image blush = alone(girl.blushSprite);
    // The block's middle lands at about (361, 878), its upside-down twin at about (361, 822). Each
    // is only some 10 high, so the two samples cannot touch the same block.
    Vec2 cheek = onFace({230, 620});
    EXPECT_TRUE(near(at(blush, cheek), {200, 60, 90, 220}, 4)) << at(blush, cheek);
    Vec2 mirrored = onFace({230, 1023 - 620});  // where an upside-down copy would put it
    EXPECT_EQ(at(blush, mirrored).a, 0);
    EXPECT_EQ(scene->children().back()->visible(), false) << "the off-screen target stays, hidden";
}

// A painted face is shown only when its flag is set and its file loads. The eyelashes have both,
// the brows a flag without a file, the lips a file without a flag, and the eye shadow a flag with
// a file that is no picture.
TEST_F(FigureTest, AFaceImageThatIsNotThisMakeoversOrWillNotLoadIsLeftOutAndHerOwnLinesStay) {
    isMakeupMaintain = true;
    writeFace(kEyeLash, 200, 380, 40, 20, {0, 0, 0, 255});
    setPaintedFaceWritten(kEyeBrow, true);  // claimed written, but there is no file
    ASSERT_TRUE(
        Image(4, 4, std::vector<uint8_t>(64, 0), true).savePng(files().writableDir() + kPaintedFaceFiles[kLips], true));
    // The lips file exists but the last write failed: it is an older face.
    setPaintedFaceWritten(kLips, false);
    {
        FILE* damaged = fopen((files().writableDir() + kPaintedFaceFiles[kEyeShadow]).c_str(), "wb");
        fputs("not a picture", damaged);
        fclose(damaged);
        setPaintedFaceWritten(kEyeShadow, true);
    }
    build();
    // Her own lashes give way only because the painted ones loaded; the brows below show the other
    // outcome.
    EXPECT_NE(girl.eyeLashPhoto, nullptr);
    EXPECT_FALSE(girl.eyeLash->visible());
    EXPECT_EQ(girl.eyeBrowPhoto, nullptr);
    EXPECT_TRUE(girl.eyeBrow->visible()) << "she keeps her own brows";
    EXPECT_EQ(girl.lipsPhoto, nullptr);
    EXPECT_EQ(girl.eyeShadowPhoto, nullptr);
    // Counts the lines that name either failed file. Other errors are left uncounted, so they do
    // not fail the test.
    int named = 0;
    for (const std::string& line : errors())
        named += line.find("Makeup_Photo_EyeBrow.png") != std::string::npos ||
                 line.find("Makeup_Photo_EyeShadow.png") != std::string::npos;
    EXPECT_EQ(named, 2);
    EXPECT_NE(girl.blushSprite, nullptr) << "the blush still comes from its layer";
}

}  // namespace
}  // namespace velmora::test
