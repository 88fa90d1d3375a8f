// The photo: what it holds, the popup growing and its buttons, the gallery save, a second photo, and the back key
// with the popup open.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string_view>

#include "Classes/shell/demoClass.h"
#include "StudioTest.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace velmora::test {
namespace {

class PhotoTest : public StudioTest {
protected:
    std::string photoPath() const { return files().writableDir() + kPhotoFile; }
    Image photoFile() const { return Image::load(photoPath(), Premultiply::No); }
    static int channel(uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 255); }
    // Mean difference per channel over the whole of two pictures, or over a square about a place of the layer.
    static double difference(const Image& a, const Image& b) { return difference(a, b, {384, 512}, 512); }
    static double difference(const Image& a, const Image& b, Vec2 around, int half) {
        float screenY = 512 + (around.y - 512) * 0.8f;
        int cx = static_cast<int>(around.x), cy = static_cast<int>(1024 - screenY);
        double sum = 0;
        int n = 0;
        for (int y = std::max(0, cy - half); y < std::min(1024, cy + half); y += 2) {
            for (int x = std::max(0, cx - half); x < std::min(768, cx + half); x += 2, ++n) {
                for (int shift = 8; shift < 32; shift += 8)
                    sum += std::abs(channel(a.pixelAt(x, y), shift) - channel(b.pixelAt(x, y), shift));
            }
        }
        return n == 0 ? 0 : sum / (n * 3);
    }
    void settle() { wait(0.75f); }
};

TEST_F(PhotoTest, APhotoOfTheStudioWithoutItsButtonsOpensFramedAfterAFifthOfASecond) {
    enter(8.2f);  // the dialogue board has gone down for good
    press(studio->camera());
    EXPECT_EQ(played("camera click.mp3"), 1);
    Image photo = photoFile();
    ASSERT_EQ(photo.width(), 768);
    ASSERT_EQ(photo.height(), 1024);
    // The screen holds what the photo leaves out: the buttons, the panels and Menu; the set around them is the same.
    Image screen = drawScreen();
    for (Vec2 left : {Vec2{697, 86}, Vec2{697, 219}, Vec2{697, 353}, Vec2{80, 1048}, Vec2{337, 353}, Vec2{126, 221}})
        EXPECT_GT(difference(photo, screen, left, 12), 15.0) << "left out at " << left.x << ", " << left.y;
    EXPECT_LT(difference(photo, screen, {384, 1000}, 40), 2.0) << "the set itself";
    for (Node* back : {static_cast<Node*>(studio->camera()), static_cast<Node*>(studio->setsPanel()),
                       static_cast<Node*>(studio->menu())})
        EXPECT_TRUE(back->visible());
    EXPECT_EQ(studio->photo()->texture(), Director::get()->textures().find(photoPath()));

    // Still shut for 0.2 s: the studio answers, but the squeezing camera takes no second photo.
    EXPECT_EQ(studio->popup()->scaleX(), 0);
    press(studio->setThumb(3));
    EXPECT_TRUE(shows(studio->set(), "camera_bg3.png"));
    press(studio->camera());
    EXPECT_EQ(played("camera click.mp3"), 1);
    wait(0.2f);
    EXPECT_GT(studio->popup()->scaleX(), 0);
    settle();
    EXPECT_EQ(studio->popup()->scaleX(), 1);
}

TEST_F(PhotoTest, WhileThePopupIsOpenOnlyItsButtonsAnswerCloseOnceItHasGrownSaveFromHalfSize) {
    enter();
    press(studio->camera());
    wait(0.55f);  // growing, past half size
    ASSERT_GE(studio->popup()->scaleX(), 0.5f);
    ASSERT_GT(studio->popup()->runningActionCount(), 0u);
    press(studio->closer());
    EXPECT_NE(studio->popup()->scaleX(), 0) << "close waits for the popup to finish growing";
    press(studio->saver());
    EXPECT_EQ(gallerySaves(), 1);
    settle();
    press(studio->saver());
    EXPECT_EQ(gallerySaves(), 2) << "again and again";

    tap(onScreen({432, 353}));
    tap(onScreen({80, 1048}));
    EXPECT_TRUE(shows(studio->set(), "camera_bg1.png"));
    EXPECT_EQ(standInsMade, 0);

    press(studio->closer());
    EXPECT_EQ(studio->popup()->scaleX(), 0);
    press(studio->setThumb(2));
    EXPECT_TRUE(shows(studio->set(), "camera_bg2.png")) << "the studio answers again";
}

TEST_F(PhotoTest, ASecondPhotoReplacesTheFileAndThePopupShowsTheSecond) {
    enter();
    press(studio->camera());
    settle();
    Image first = photoFile();
    Ptr<Texture> shownFirst = studio->photo()->texture();
    press(studio->closer());

    press(studio->setThumb(3));
    press(studio->effectThumb(5));
    wait(1.0f);
    press(studio->camera());
    settle();
    Image second = photoFile();
    EXPECT_GT(difference(first, second), 20.0) << "the dark stage, not the pink one";
    EXPECT_NE(studio->photo()->texture(), shownFirst.get());
    EXPECT_EQ(studio->photo()->texture(), Director::get()->textures().find(photoPath()));
}

TEST_F(PhotoTest, TheBackKeyShutsASettledPopupAndGivesTouchBackHalfASecondLater) {
    enter();
    press(studio->camera());
    settle();
    backKey();
    EXPECT_EQ(studio->popup()->scaleX(), 0);
    EXPECT_EQ(standInsMade, 0);
    press(studio->setThumb(2));
    EXPECT_TRUE(shows(studio->set(), "camera_bg1.png")) << "touch is off for 0.5 s";
    wait(0.5f);
    press(studio->setThumb(2));
    EXPECT_TRUE(shows(studio->set(), "camera_bg2.png"));
}

TEST_F(PhotoTest, TheBackKeyWhileThePopupIsStillGrowingLeaves) {
    enter();
    press(studio->camera());
    wait(0.4f);
    backKey();
    EXPECT_EQ(standInsMade, 1);
    EXPECT_EQ(lastStandIn, Destination::Board);
}

// A full disk: every write fails, as the real one reports it.
class FullDisk : public Files {
public:
    using Files::Files;
    bool write(std::string_view, const void*, size_t) override { return false; }
};

// A photo that cannot be written leaves the popup shut, so the older photo in the file is neither shown nor handed
// to the gallery as the new one.
TEST_F(PhotoTest, APhotoThatCannotBeWrittenLeavesThePopupShut) {
    enter();
    press(studio->camera());
    settle();
    press(studio->closer());
    setFiles(std::make_unique<FullDisk>(files().assetsDir(), files().writableDir()));
    wait(0.5f);
    press(studio->camera());
    EXPECT_EQ(played("camera click.mp3"), 2);
    settle();
    EXPECT_EQ(studio->popup()->scaleX(), 0);
    press(studio->saver());
    EXPECT_EQ(gallerySaves(), 0);
    EXPECT_TRUE(logged("not handed on"));
}

}  // namespace
}  // namespace velmora::test
