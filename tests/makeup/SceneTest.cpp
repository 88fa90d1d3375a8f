// The level as the player meets it and leaves it: the girl as the makeover left her, the prompts, the pages, the
// side panel, the Menu button and the back key, and a second visit that shows the same face.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Classes/paint/DrawMakeover.h"
#include "Classes/paint/SpriteWithHue.h"
#include "Classes/shell/Globals.h"
#include "MakeupTest.h"
#include "engine/render/Texture.h"
#include "engine/ui/Slider.h"

namespace velmora {
namespace {

class MakeupScene : public test::MakeupTest {};

// The fixture's globals stand for a makeover just begun: nothing is worn and the hues are reset.
TEST_F(MakeupScene, AFreshMakeoverShowsThePlainGirlAndTheFirstPromptComesAfterASecond) {
    enter();
    EXPECT_EQ(WhichLevel, 2);
    EXPECT_EQ(makeup->earing()->opacity(), Makeup::kNotWorn);
    EXPECT_EQ(makeup->necklace()->opacity(), Makeup::kNotWorn);
    EXPECT_EQ(makeup->bow()->opacity(), Makeup::kNotWorn);
    EXPECT_FLOAT_EQ(makeup->hair()->getHue(), kResetHue);
    EXPECT_FALSE(makeup->hueSlider()->visible());
    EXPECT_EQ(makeup->tool(0)->scaleY(), 1) << "the first tool, a little taller than later";
    EXPECT_EQ(makeup->bottomPrevious()->opacity(), 150);
    EXPECT_GT(test::paintedPixels(EyeBrow_Buffer), 0) << "natural brows and lashes from the start";
    // These three layers have no natural picture, so they must start with no pixel at all.
    for (const FacePixels* bare : {&Blush_Buffer, &EyeLiner_Buffer, &EyeShadow_Buffer})
        EXPECT_EQ(test::paintedPixels(*bare), 0);
    const char* first = "i need some good make up for the party can you help me.mp3";
    // enter() has run only a few frames by now, so this shows that the prompt waits and does not
    // come with the scene.
    EXPECT_EQ(played(first), 0);
    wait(1.0f);
    EXPECT_EQ(played(first), 1);
    EXPECT_EQ(host.calls.front(), "sendScreen Velmora : Makeup");
}

TEST_F(MakeupScene, WornAccessoriesComeBackWithTheirHues) {
    // The level reads these while it is being built, so they must be set before enter(). No
    // thumbnail is tapped in this test: what is worn comes from the globals alone.
    WhichEaringTouch = 3;
    earing_hue_color = 1.5f;
    WhichNecklaceTouch = Makeup::kLongNecklace;
    WhichCrownTouch = 2;
    headwear_hue_color = 0;
    enter();
    EXPECT_EQ(makeup->earing()->opacity(), Makeup::kWorn);
    EXPECT_FLOAT_EQ(makeup->earing()->getHue(), 1.5f);
    EXPECT_EQ(makeup->earing()->texture(), textures().add("M_EaringUsed3.png"));
    // The same off-centre place that a tap on the long necklace gives, here reached without one.
    EXPECT_FLOAT_EQ(makeup->necklace()->x(), 290.153717f);
    EXPECT_EQ(makeup->bow()->opacity(), Makeup::kWorn);
}

// A prompt starts a pause during which the next one is dropped, not queued. The brow prompt plays
// on page 1, and page 2 is reached too soon for its own. After the pause, going back to page 1
// stays silent because its prompt has been heard, while page 2 still has its prompt to give.
TEST_F(MakeupScene, PagesAskTheirPromptsOnceAndStayWithinTheTen) {
    enter();
    wait(4.1f);  // past the first prompt (at 1 s) and its pause
    tapNextPage();
    EXPECT_EQ(played("pick a nice shape of eye brows.mp3"), 1);
    tapNextPage();
    EXPECT_EQ(played("select a beautiful eye liner.mp3"), 0) << "held back by the pause";
    wait(3.0f);
    tap(drawnAt(makeup->bottomPrevious()));
    wait(0.6f);
    tapNextPage();
    EXPECT_EQ(played("select a beautiful eye liner.mp3"), 1) << "asked again, it plays";
    EXPECT_EQ(played("pick a nice shape of eye brows.mp3"), 1) << "never twice";
    // From page 2 eight taps would lead to page 10, so the last one must do nothing.
    tapNextPage(8);
    EXPECT_EQ(makeup->page(), Makeup::kLastPage);
    EXPECT_EQ(makeup->bottomNext()->opacity(), 150);
    EXPECT_FLOAT_EQ(makeup->characterLayer()->scaleX(), 0.94f) << "she steps back for the hair page";
    // Tools off the current page are scaled down to 0 instead of being removed, so the scale tells
    // which page is out: hair and head piece at 1, the earrings of the page before at 0.
    for (int t = Makeup::kHair; t <= Makeup::kHeadPiece; ++t) EXPECT_EQ(makeup->tool(t)->scaleX(), 1);
    EXPECT_EQ(makeup->tool(Makeup::kEarrings)->scaleX(), 0);
}

// The lens is still the tool tapped last when the player returns, yet the page change has put its
// panel away. The second tap must therefore open the panel and not count as a repeat.
TEST_F(MakeupScene, TheToolTappedBeforeAPageChangeOpensItsSidePanelAgain) {
    enter();
    tap(drawnAt(makeup->tool(Makeup::kEyeLens)));
    wait(0.5f);
    EXPECT_EQ(makeup->sidePanel()->x(), 0);
    tapNextPage();
    EXPECT_EQ(makeup->sidePanel()->x(), Makeup::kPanelOutX);
    tap(drawnAt(makeup->bottomPrevious()));
    wait(0.6f);
    tap(drawnAt(makeup->tool(Makeup::kEyeLens)));
    wait(0.5f);
    EXPECT_EQ(makeup->sidePanel()->x(), 0);
    EXPECT_EQ(makeup->lensThumb(0)->scaleX(), 1) << "with the first lens page";
}

// The opposite case to a page change: while the panel is out, a repeated tap must not throw the
// player back to the first lens page. Lens 4 at full scale shows that the second page is still
// there.
TEST_F(MakeupScene, TappingTheToolInUseAgainKeepsTheSidePageOnScreen) {
    enter();
    tap(drawnAt(makeup->tool(Makeup::kEyeLens)));
    wait(1.0f);
    tap(drawnAt(makeup->sideNext()));
    wait(0.6f);
    EXPECT_EQ(makeup->sidePageShown(), 1);
    tap(drawnAt(makeup->tool(Makeup::kEyeLens)));
    wait(0.6f);
    EXPECT_EQ(makeup->sidePageShown(), 1);
    EXPECT_EQ(makeup->lensThumb(4)->scaleX(), 1);
    tap(drawnAt(makeup->sidePrevious()));
    wait(0.6f);
    EXPECT_EQ(makeup->sidePageShown(), 0);
    EXPECT_EQ(makeup->lensThumb(0)->scaleX(), 1);
    EXPECT_EQ(makeup->sidePrevious()->opacity(), 150) << "and no page below the first";
}

TEST_F(MakeupScene, ThePanelToggleFoldsTheToolsAwayAndNothingOnThemAnswers) {
    enter();
    tap(drawnAt(makeup->panelToggle()));
    wait(0.6f);
    EXPECT_EQ(makeup->bottomPanel()->y(), Makeup::kPanelFoldedY);
    // A fixed point, because drawnAt would follow the tools to where the folded panel has taken
    // them.
    tap({704, 330});
    wait(0.6f);
    EXPECT_EQ(makeup->page(), 0);
    tap(drawnAt(makeup->panelToggle()));
    wait(0.6f);
    EXPECT_EQ(makeup->bottomPanel()->y(), 0);
}

// The two waits stand on either side of the half second: after 0.4 s nothing has been handed on,
// after 0.6 s the flag is set and the six face files are written.
TEST_F(MakeupScene, MenuLeavesAfterHalfASecondAndHandsTheFaceOn) {
    enter();
    tap(drawnAt(makeup->menuButton()));
    EXPECT_FALSE(makeup->entry().touchListener()->enabled());
    wait(0.4f);
    EXPECT_FALSE(isMakeupMaintain);
    wait(0.2f);
    EXPECT_TRUE(isMakeupMaintain);
    for (int tool = kLips; tool <= kEyeBrow; ++tool) {
        EXPECT_TRUE(std::filesystem::exists(writableDir() + "/" + kPaintedFaceFiles[tool])) << tool;
        EXPECT_TRUE(paintedFaceWritten(tool));
    }
    backKey();  // while the fade runs: the face is not written twice, nor the scene left twice
    wait(1.2f);
    // One board made means that the back key did not start a second exit on top of the Menu
    // button's.
    EXPECT_EQ(test::scenesMade, 1);
}

// The first press comes before the key is awake and must change nothing. The second sets the flag
// within its own frame, without the Menu button's delay.
TEST_F(MakeupScene, TheBackKeyWakesAfterASecondAndLeavesAtOnce) {
    enter();
    backKey();
    EXPECT_FALSE(isMakeupMaintain);
    wait(1.0f);
    backKey();
    EXPECT_TRUE(isMakeupMaintain);
    wait(1.2f);
    EXPECT_EQ(test::scenesMade, 1);
}

TEST_F(MakeupScene, ASecondVisitShowsTheSameFaceAndHair) {
    enter();
    tapNextPage(6);
    // Lipstick on page 6, then three pages on to the hair: one painted layer and one worn item,
    // which come back by different ways, the first as pixels and the second through the globals.
    paintWith(drawnAt(makeup->tool(Makeup::kFirstLipstick)), strokeArea({320, 486}, {0, 160}, {150, 80}));
    tapNextPage(3);
    tap(drawnAt(makeup->tool(Makeup::kHair)));
    wait(1.0f);
    tap(drawnAt(makeup->hairThumb(1)));
    wait(0.5f);
    // Copied before leaving, since the second visit fills Lips_Buffer again and the comparison
    // would otherwise be with itself.
    auto lips = std::make_unique<FacePixels>(Lips_Buffer);
    ASSERT_GT(test::paintedPixels(*lips), 500);
    backKey();
    wait(1.2f);

    enter();
    // Every pixel must match, so saving and loading the layer may not change a single value.
    EXPECT_TRUE(*lips == Lips_Buffer);
    EXPECT_EQ(makeup->hair()->texture(), textures().add("M_HairUsed1.png"));
    EXPECT_FLOAT_EQ(makeup->hair()->getHue(), hair_hue_color);
}

}  // namespace
}  // namespace velmora
