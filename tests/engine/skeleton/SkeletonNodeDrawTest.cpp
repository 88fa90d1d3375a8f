#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/skeleton/DollRig.h"
#include "engine/skeleton/SkeletonNode.h"
#include "support/EngineTest.h"

using velmora::Image;
using velmora::Ptr;
using velmora::RenderTarget;
using velmora::SkeletonNode;
using velmora::test::pixel;
using velmora::test::Rgba;

namespace {

constexpr Rgba kClear{0, 0, 0, 0}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255},
    kMagenta{255, 0, 255, 255}, kCyan{0, 255, 255, 255};

// The doll's page, painted so that every picture shows which way up it is drawn: the body red over blue, the
// hand green, and the sideways hand magenta along the top of its stored rectangle, which is its left edge upright.
Image dollPage() {
    std::vector<uint8_t> px(64 * 32 * 4, 0);
    auto paint = [&](int x0, int y0, int x1, int y1, Rgba c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                uint8_t* p = &px[(y * 64 + x) * 4];
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
    };
    paint(0, 0, 40, 10, kRed);
    paint(0, 10, 40, 20, kBlue);
    paint(40, 0, 50, 10, kGreen);
    paint(40, 10, 50, 15, kMagenta);
    paint(40, 15, 50, 30, kCyan);
    return Image(64, 32, std::move(px), false);
}

// One bone at the origin showing the sideways picture upright, 20 x 10 from (0, 0).
const char* const kFlag = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "flag", "bone": "root", "attachment": "flag"}],
  "skins": [{"name": "default", "attachments": {"flag": {"flag": {"path": "hand-open", "x": 10, "y": 5,
                                                                   "width": 20, "height": 10}}}}]
})";

class SkeletonNodeDraw : public velmora::test::EngineTest {
protected:
    SkeletonNodeDraw() : EngineTest({256, 256}) {
        // The rig's files become the assets, found by bare name as the game finds its own.
        std::string dir = std::filesystem::path(writeScratch("doll.atlas", doll::kAtlas)).parent_path();
        writeScratch("doll.json", doll::kSkeleton);
        writeScratch("flag.json", kFlag);
        dollPage().savePng(dir + "/doll.png", true);
        velmora::setFiles(std::make_unique<velmora::Files>(dir, writableDir()));
    }

    // Draws the node alone into the test's 64 x 64 target: one pixel per design unit from the lower left.
    Image render(velmora::Node* node) {
        if (!target) target = RenderTarget::create(64, 64);
        target->beginWithClear({0, 0, 0, 0});
        target->drawNode(node);
        target->end();
        return target->readImage();
    }
    Ptr<RenderTarget> target;
    // The pixel at design (x, y) of a 64 x 64 rendering.
    static Rgba at(const Image& image, int x, int y) { return pixel(image, x, 63 - y); }
    static Rgba scaled(Rgba c, int alpha) {
        auto f = [alpha](uint8_t v) { return static_cast<uint8_t>((v * alpha + 127) / 255); };
        return {f(c.r), f(c.g), f(c.b), f(c.a)};
    }
};

}  // namespace

TEST_F(SkeletonNodeDraw, SetUpPoseDrawsEachPictureWhereItsBonesPutIt) {
    SkeletonNode* doll = SkeletonNode::createFromFiles("doll.json", "doll.atlas");
    ASSERT_TRUE(doll->hasData()) << (errors().empty() ? "" : errors()[0]);
    doll->setPosition(20, 0);
    const velmora::Renderer::Stats& drawn = director().renderer().thisFrame();
    unsigned callsBefore = drawn.drawCalls;
    Image image = render(doll);
    EXPECT_EQ(drawn.drawCalls - callsBefore, 1u);  // both pictures share their page: one draw
    // The body turned half round: its red top lies below its blue bottom, over x 10-50, y 10-30.
    EXPECT_EQ(at(image, 30, 15), kRed);
    EXPECT_EQ(at(image, 30, 25), kBlue);
    EXPECT_EQ(at(image, 12, 12), kRed);
    EXPECT_EQ(at(image, 8, 15), kClear);
    // The hand at half alpha, premultiplied; its trimmed left half draws nothing.
    EXPECT_TRUE(velmora::test::near(at(image, 50, 50), scaled(kGreen, 128))) << at(image, 50, 50);
    EXPECT_EQ(at(image, 35, 50), kClear);
    EXPECT_TRUE(errors().empty());
}

TEST_F(SkeletonNodeDraw, PictureStoredSidewaysDrawsUpright) {
    SkeletonNode* flag = SkeletonNode::createFromFiles("flag.json", "doll.atlas");
    Image image = render(flag);
    EXPECT_EQ(at(image, 2, 5), kMagenta);  // the left quarter
    EXPECT_EQ(at(image, 12, 2), kCyan);
    EXPECT_EQ(at(image, 12, 8), kCyan);
    EXPECT_EQ(at(image, 25, 5), kClear);
}

TEST_F(SkeletonNodeDraw, AnimationPlayedInARunningSceneMovesThePictures) {
    velmora::Scene* scene = runScene();
    SkeletonNode* doll = SkeletonNode::createFromFiles("doll.json", "doll.atlas");
    doll->setPosition(20, 0);
    scene->addChild(doll);
    doll->setAnimation(0, "Wave", false);
    wait(1.0f);
    Image image = render(doll);
    // The torso moved by (4, -2): the body now spans x 14-54, y 8-28; the hand has been hidden since 0.75 s.
    EXPECT_EQ(at(image, 52, 12), kRed);
    EXPECT_EQ(at(image, 52, 24), kBlue);
    EXPECT_EQ(at(image, 12, 20), kClear);
    EXPECT_EQ(at(image, 50, 50), kClear);
}

TEST_F(SkeletonNodeDraw, NodeOpacityAndColourTintThePictures) {
    SkeletonNode* doll = SkeletonNode::createFromFiles("doll.json", "doll.atlas");
    doll->setPosition(20, 0);
    doll->setOpacity(128);
    EXPECT_TRUE(velmora::test::near(at(render(doll), 30, 15), scaled(kRed, 128))) << at(render(doll), 30, 15);
    doll->setOpacity(255);
    doll->setColor({128, 255, 255});
    EXPECT_TRUE(velmora::test::near(at(render(doll), 30, 15), {128, 0, 0, 255})) << at(render(doll), 30, 15);
    doll->setOpacity(0);
    EXPECT_EQ(at(render(doll), 30, 15), kClear);
}

TEST_F(SkeletonNodeDraw, FirstDrawLoadingItsPageSparesThePicturesDrawnJustBefore) {
    // One yellow picture drawn twice with different blending, so that the second waits with its texture bound,
    // then a rig that has never drawn and loads its page there and then.
    std::string yellow = solidPng("yellow.png", 8, 8, {255, 255, 0, 255});
    velmora::Node* all = velmora::Node::create();
    for (int i = 0; i < 2; ++i) {
        velmora::Sprite* square = velmora::Sprite::create(yellow);
        square->setPosition(4 + 10 * i, 60);
        if (i == 0) square->setBlendFunc(velmora::BlendFunc::kStraight);
        all->addChild(square);
    }
    SkeletonNode* doll = SkeletonNode::createFromFiles("doll.json", "doll.atlas");
    doll->setPosition(20, 0);
    all->addChild(doll);
    Image image = render(all);
    EXPECT_EQ(at(image, 4, 60), (Rgba{255, 255, 0, 255}));
    EXPECT_EQ(at(image, 14, 60), (Rgba{255, 255, 0, 255}));
    EXPECT_EQ(at(image, 30, 15), kRed);
}

TEST_F(SkeletonNodeDraw, MissingPagePictureDrawsNothingAndSaysSo) {
    std::string atlas = doll::kAtlas;
    atlas.replace(atlas.find("doll.png"), 8, "lost.png");
    writeScratch("lost.atlas", atlas);
    SkeletonNode* doll = SkeletonNode::createFromFiles("doll.json", "lost.atlas");
    doll->setPosition(20, 0);
    Image image = render(doll);
    EXPECT_EQ(at(image, 30, 15), kClear);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("lost.png"), std::string::npos) << errors()[0];
}
