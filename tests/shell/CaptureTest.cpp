// The photo for the share sheet and the gallery: drawn unsqueezed at the window's size, written whole as RGB, and
// never an older file passed off as the new one.

#include <gtest/gtest.h>

#include "Classes/engine_ext/BannerSqueeze.h"
#include "Classes/shell/Capture.h"
#include "Classes/shell/demoClass.h"
#include "ShellTest.h"

namespace velmora {
namespace {

// Files whose writes can be made to fail, as a full or read-only directory does.
class FailingFiles final : public Files {
public:
    using Files::Files;
    // Off by default, so the first photo of a test goes to disk; a test sets it between two
    // captures to make just the second one fail.
    bool failing = false;
    bool write(std::string_view path, const void* data, size_t size) override {
        // The refusal comes before the base class is reached, so the file already on disk keeps
        // its bytes. AFailedWriteIsAnErrorAndTheOldPhotoIsNotReportedAsNew rests on that.
        if (failing) return false;
        return Files::write(path, data, size);
    }
};

class Capture : public test::ShellTest {
protected:
    // The raw pointer is taken before the move, because setFiles takes the object over and the
    // tests still need its switch. The new files use the same two directories as the old ones. The
    // settings and the banner's keys are reset after the swap, so what they read or write from
    // here on goes through these files.
    Capture() {
        auto owned = std::make_unique<FailingFiles>(files().assetsDir(), writableDir());
        disk = owned.get();
        setFiles(std::move(owned));
        Settings::resetShared();
        banner::resetStoredKeys();
        scene = runGameScene();
        solidCover(scene->children()[0], {0, 0, 230, 255});
    }
    // Loaded without premultiplying, so the channels compared are the ones the file stores.
    Image photo() { return Image::load(writableDir() + "/" + kPhotoFile, Premultiply::No); }
    FailingFiles* disk = nullptr;
    Scene* scene = nullptr;
};

TEST_F(Capture, ThePhotoIsTheWholeUnsqueezedSceneWithoutAlpha) {
    banner::onBannerHeight("89");
    wait(0.6f);
    // A precondition of the test: the banner height has really squeezed the scene to nine tenths
    // by now, otherwise an unsqueezed photo would prove nothing.
    ASSERT_FLOAT_EQ(scene->scaleY(), 0.9f);
    // At a tenth of its size the cover is about 77 by 102 points around the centre, so it touches
    // the middle pixel and leaves the corner and the bottom edge blue.
    Node* badge = solidCover(scene->children()[0], {250, 250, 0, 128});
    badge->setScale(0.1f);
    ASSERT_TRUE(capturePhoto({scene}));
    EXPECT_FLOAT_EQ(scene->scaleY(), 0.9f) << "the screen keeps its squeeze";

    Image picture = photo();
    ASSERT_EQ(picture.width(), 768);
    ASSERT_EQ(picture.height(), 1024);
    // Rows of a loaded picture count from the top, so row 1020 of 1024 lies four rows from the
    // bottom edge.
    EXPECT_PRED3(test::near, test::pixel(picture, 384, 1020), (test::Rgba{0, 0, 230, 255}), 2)
        << "the bottom, which the banner frees on screen, is in the photo";
    EXPECT_PRED3(test::near, test::pixel(picture, 10, 10), (test::Rgba{0, 0, 230, 255}), 2);
    test::Rgba middle = test::pixel(picture, 384, 512);
    EXPECT_EQ(middle.a, 255) << "no alpha in the file";
    // Half-transparent yellow over blue gives a red of about 250 * 128 / 255 = 125, while the blue
    // alone has none. A value above 100 shows that the badge was blended in, and the full alpha
    // beside it that the result is opaque.
    EXPECT_GT(middle.r, 100);
    EXPECT_TRUE(errors().empty());
}

TEST_F(Capture, OnlyTheGivenNodesAreDrawnInTheirOrder) {
    Node* layer = scene->children()[0];
    // This red cover lies above the blue one in the scene, so it would fill the first photo if the
    // whole layer were drawn and not just the node handed over.
    Node* hidden = solidCover(layer, {255, 0, 0, 255});
    ASSERT_TRUE(capturePhoto({layer->children()[0]}));
    EXPECT_PRED3(test::near, test::pixel(photo(), 384, 512), (test::Rgba{0, 0, 230, 255}), 2);
    // With both nodes given, the later one is painted over the earlier one, so the middle turns
    // red.
    ASSERT_TRUE(capturePhoto({layer->children()[0], hidden}));
    EXPECT_PRED3(test::near, test::pixel(photo(), 384, 512), (test::Rgba{255, 0, 0, 255}), 2);
}

TEST_F(Capture, AFailedWriteIsAnErrorAndTheOldPhotoIsNotReportedAsNew) {
    ASSERT_TRUE(capturePhoto({scene}));
    Image before = photo();
    Node* layer = scene->children()[0];
    // The scene changes between the two captures, so a second photo that did reach the disk would
    // be green and differ from the first.
    solidCover(layer, {0, 255, 0, 255});
    disk->failing = true;
    EXPECT_FALSE(capturePhoto({scene}));
    EXPECT_FALSE(errors().empty());
    disk->failing = false;
    Image after = photo();
    EXPECT_EQ(after.pixels(), before.pixels()) << "the older file is left whole";
}

// The studio shows the photo by its full path straight after taking it: the cache holds what the file holds, down
// to the alpha the file does not keep.
TEST_F(Capture, TheCacheHoldsTheWrittenPhotoAsItsFileWouldGiveIt) {
    // At 0.3 the badge covers about 230 by 307 points in the middle. The sample at (384, 512)
    // falls on it, and those at (5, 5) and (700, 1000) fall where nothing was drawn.
    Node* badge = solidCover(scene->children()[0], {250, 250, 0, 128});
    badge->setScale(0.3f);
    ASSERT_TRUE(capturePhoto({badge}));
    const std::string path = files().writableDir() + kPhotoFile;
    Ptr<Texture> cached = Director::get()->textures().find(path);
    ASSERT_TRUE(cached);
    // Drawing over opaque white brings out any alpha left in a texture: a fully clear pixel would
    // come out white and a half-clear one too light. Comparing the two textures without a
    // background would not show how they look on screen.
    auto overWhite = [](Texture* texture) {
        Ptr<RenderTarget> target = RenderTarget::create(768, 1024);
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setAnchor({0, 0});
        target->beginWithClear({1, 1, 1, 1});
        target->drawNode(sprite);
        target->end();
        return target->readImage();
    };
    Image fromCache = overWhite(cached), fromFile = overWhite(Texture::createWithImage(Image::load(path)));
    for (Vec2 at : {Vec2{5, 5}, Vec2{384, 512}, Vec2{700, 1000}}) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
        int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        EXPECT_EQ(test::pixel(fromCache, x, y), test::pixel(fromFile, x, y));
    }
    // The equality above would also hold if both textures were clear there, since both would then
    // show white; this pins the colour itself.
    EXPECT_EQ(test::pixel(fromCache, 5, 5), (test::Rgba{0, 0, 0, 255})) << "the clear corner is black, as in the file";
    EXPECT_TRUE(errors().empty());
}

}  // namespace
}  // namespace velmora
