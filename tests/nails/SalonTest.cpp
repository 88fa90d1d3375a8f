// The salon played through its touches: entry and the ways out, the voice gate, both panels and their pages, the
// zoom onto a finger and back, what each kind of item does, the remover, Apply-all and the photo.

#include <gtest/gtest.h>

#include <filesystem>

#include "Classes/shell/Globals.h"
#include "NailsTest.h"
#include "engine/render/ClippingNode.h"

namespace velmora {
namespace {

using namespace nails;
using Salon = test::NailsTest;

// Thumbs and arrows that are off the current page or view are squeezed to zero width rather than
// made invisible, so these tests read the horizontal scale for them and keep visible() for the
// other nodes.
bool hidden(const Node* node) {
    return node->scaleX() == 0;
}

// Counts exact matches only, so the name must hold everything after "sendScreen ", the "Velmora :
// " prefix included.
int sentScreens(const test::RecordingHost& host, const std::string& name) {
    return static_cast<int>(std::count(host.calls.begin(), host.calls.end(), "sendScreen " + name));
}

// The helpers' waits add up here. openCategory takes about 1.1 s (0.6 s in press, 0.5 s for the
// panel), so the later wait of 3.5 s brings the visit to about 4.6 s, just past the gate. The ring
// prompt then plays, and the next category is tapped about 1.1 s after it, too soon for another
// voice.
TEST_F(Salon, OpensInHandViewAndSpeaksOnlyAfterTheGateOpens) {
    enter();
    EXPECT_EQ(WhichLevel, 3);
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls.front(), "sendScreen Velmora : NailView") << "the level's screen before its nails'";
    EXPECT_EQ(sentScreens(host, "Velmora : Clipping_finger"), 5);
    for (int n = kBackground; n <= kClipArt; ++n) EXPECT_EQ(hidden(salon->categoryThumb(n)), n > kRing) << n;
    EXPECT_TRUE(hidden(salon->mainArrow(true)) && hidden(salon->mainArrow(false)));
    // The sub panel is parked 300 units down while no category is open, and stands at y 0 once it
    // has risen. Other tests use the same two positions to tell closed from open.
    EXPECT_EQ(salon->subPanelLayer()->position(), (Vec2{0, -300}));
    EXPECT_TRUE(salon->camera()->visible());
    EXPECT_FALSE(salon->applyAll()->visible() || salon->done()->visible() || salon->ringSprite()->visible());
    EXPECT_FLOAT_EQ(salon->hand()->scale(), 0.48f);

    // A category tap before 4.5 s opens its panel but says nothing.
    openCategory(kBackground);
    EXPECT_EQ(salon->subPanelLayer()->position(), (Vec2{0, 0}));
    EXPECT_EQ(played("get ready to stand out with colourful and shiny naills.mp3"), 1);
    EXPECT_EQ(played("select your favourite one.mp3"), 0);
    wait(3.5f);
    EXPECT_FALSE(salon->voiceGateClosed());
    openCategory(kRing);
    EXPECT_EQ(played("choose your favourite decorative items.mp3"), 1);
    openCategory(kBackground);
    EXPECT_EQ(played("select your favourite one.mp3"), 0) << "within 2 s of the last prompt";
}

// Voices keep 2 s apart, whichever kind came last. The prompt sounds at the category tap. Item 2
// follows about 1.1 s later and stays silent, item 3 about 2.7 s after the prompt and earns
// praise, and the ring category only 0.6 s after that praise, so its own prompt is dropped.
TEST_F(Salon, PraiseAndPromptsTakeTurnsAndPaintItemsStayQuiet) {
    // Adds up all four praise clips, so the test holds whichever of them is spoken.
    auto praised = [this] {
        return played("amazing.mp3") + played("awesome.mp3") + played("hmm welldone.mp3") + played("looks good.mp3");
    };
    enter();
    wait(4.5f);
    openCategory(kBackground);
    EXPECT_EQ(played("select your favourite one.mp3"), 1);
    press(salon->itemThumb(kBackground, 2));
    EXPECT_EQ(praised(), 0) << "within 2 s of the prompt";
    wait(1.0f);
    press(salon->itemThumb(kBackground, 3));
    EXPECT_EQ(praised(), 1);
    openCategory(kRing);
    EXPECT_EQ(played("choose your favourite decorative items.mp3"), 0) << "within 2 s of the praise";

    wait(2.0f);
    zoomAndOpen(2, kColour);
    // Lets any voice from the zoom or the category run out its 2 s. Without this wait the silence
    // after the colour item could come from the pause between voices instead of from the kind of
    // item.
    wait(2.0f);
    press(salon->itemThumb(kColour, 3));
    EXPECT_EQ(praised(), 1) << "a colour answers through the brush, not a voice";
    EXPECT_FALSE(salon->voiceGateClosed());

    // The nail shape has two prompts, either of them; every other category always says its own.
    press(salon->done());
    // Each round lasts about 2.1 s (1.1 s in openCategory and 1 s here), just over the 2 s pause,
    // so no prompt is swallowed and the two counts must add up to 16. If the two clips were picked
    // with even odds, 16 rounds would miss one of them about once in 32768 runs.
    for (int i = 0; i < 16; ++i) {
        openCategory(kNailShape);
        wait(1.0f);
    }
    EXPECT_EQ(played("Choose an amzing shape of nail.mp3") + played("Select a nice shape.mp3"), 16);
    EXPECT_GT(played("Choose an amzing shape of nail.mp3"), 0);
    EXPECT_GT(played("Select a nice shape.mp3"), 0);
}

TEST_F(Salon, TheBackKeyWakesAfterASecondAndLeavesAtOnceWhileMenuLeavesAfterHalfASecond) {
    enter();
    backKey();
    wait(0.2f);
    EXPECT_EQ(standInsMade, 0);
    wait(1.0f);
    backKey();
    frames(2);
    EXPECT_EQ(standInsMade, 1);

    // Ends the first visit so that enter() can start a fresh one. The counter does not belong to
    // the visit and is set back by hand.
    director().end();
    standInsMade = 0;
    enter();
    // A plain tap, because press would wait 0.6 s and run past the half second under test. The
    // checks at 0.3 s and 0.7 s bracket the moment of leaving.
    tap(drawnAt(salon->menu()));
    wait(0.3f);
    EXPECT_EQ(standInsMade, 0);
    EXPECT_FALSE(salon->entry().touchListener()->enabled());
    wait(0.4f);
    EXPECT_EQ(standInsMade, 1);
}

TEST_F(Salon, EveryCategoryPagesThroughItsItemsAndItsArrowsSayWhereTheEndsAre) {
    // One row of the table: how many pages a category has and how many thumbs are left on its last
    // one. Twelve rings, for example, fill pages of 5, 5 and 2, which gives 3 pages with 2 on the
    // last.
    struct Case {
        int category;
        int pages;
        int onLastPage;
    };
    enter();
    for (Case c : {Case{kBackground, 3, 3}, Case{kNailShape, 1, 5}, Case{kRing, 3, 2}, Case{kColour, 7, 5},
                   Case{kGlitter, 6, 5}, Case{kPattern, 4, 5}, Case{kDiamond, 3, 2}, Case{kClipArt, 3, 1}}) {
        SCOPED_TRACE(c.category);
        // Categories up to kRing are offered in hand view only, so finger view has to be left
        // first. In the table's present order those three rows come first and this press is not
        // reached; it keeps the loop right if rows are moved.
        if (c.category <= kRing && salon->inFingerView()) press(salon->done());
        if (c.category <= kRing)
            openCategory(c.category);
        else
            zoomAndOpen(2, c.category);
        Sprite* next = salon->subArrow(true);
        Sprite* previous = salon->subArrow(false);
        // A single page shows no arrows at all. With several pages, the arrow that has nowhere to
        // go stays on screen at opacity 150 and must ignore taps.
        if (c.pages == 1) {
            EXPECT_EQ(next->opacity(), 0);
            EXPECT_EQ(previous->opacity(), 0);
        } else {
            EXPECT_EQ(previous->opacity(), 150);
            press(previous);
            EXPECT_EQ(salon->page(), 1) << "the inert arrow does nothing";
        }
        // Every category opens on page 1, so pages - 1 presses reach the end: six for the seven
        // pages of kColour.
        for (int p = 1; p < c.pages; ++p) press(next);
        EXPECT_EQ(salon->page(), c.pages);
        int shownItems = 0;
        // Goes through every item of the category, not just the last few, so a thumb left over
        // from an earlier page would raise the count as well.
        for (int j = 1; j <= NailView::itemsIn(c.category); ++j)
            shownItems += hidden(salon->itemThumb(c.category, j)) ? 0 : 1;
        EXPECT_EQ(shownItems, c.onLastPage);
        if (c.pages > 1) {
            EXPECT_EQ(next->opacity(), 150);
            press(next);
            EXPECT_EQ(salon->page(), c.pages);
        }
    }
}

TEST_F(Salon, AFingertipZoomsOntoItsNailAndDoneGoesBackToTheWholeHand) {
    enter();
    wait(4.5f);
    openCategory(kRing);
    press(salon->itemThumb(kRing, 4));
    EXPECT_TRUE(salon->ringSprite()->visible());

    press(salon->fingertipHint(3));
    EXPECT_EQ(salon->finger(), 3);
    EXPECT_EQ(played("lets paint the nails .mp3"), 0) << "the praise of the ring still holds the gate";
    // These values are the resting pose for finger 3. They can be compared exactly because the
    // zoom has ended within the 0.6 s that press waits.
    EXPECT_FLOAT_EQ(salon->hand()->scale(), 2.2f);
    EXPECT_FLOAT_EQ(salon->hand()->rotation(), -10);
    EXPECT_EQ(salon->hand()->position(), (Vec2{79, -1754}));
    EXPECT_TRUE(salon->applyAll()->visible() && salon->done()->visible() && salon->cotton()->visible());
    EXPECT_FALSE(salon->camera()->visible() || salon->ringSprite()->visible());
    for (int n = kBackground; n <= kClipArt; ++n)
        EXPECT_EQ(hidden(salon->categoryThumb(n)), n < kColour || n > kGlitter) << n;
    press(salon->fingertipHint(1));
    EXPECT_EQ(salon->finger(), 3) << "no fingertip answers in finger view";

    // Pages 2 and 3 of the main panel disarm the nail; turning back does not arm it again.
    openCategory(kColour);
    press(salon->itemThumb(kColour, 2));
    // clip is indexed by finger number, counting from 1, so clip[3] is the nail of the finger
    // zoomed onto above.
    EXPECT_TRUE(clip[3]->colourLayer->paintEnabled);
    press(salon->mainArrow(true));
    EXPECT_EQ(salon->panelPage(), 2);
    EXPECT_EQ(salon->subPanelLayer()->position(), (Vec2{0, -300}));
    EXPECT_FALSE(clip[3]->colourLayer->paintEnabled);
    press(salon->mainArrow(false));
    EXPECT_FALSE(clip[3]->colourLayer->paintEnabled);

    press(salon->done());
    EXPECT_FLOAT_EQ(salon->hand()->scale(), 0.48f);
    EXPECT_EQ(salon->hand()->position(), (Vec2{0, 0}));
    // The ring was only put out of sight for finger view. That it returns here shows the choice
    // made before the zoom was kept.
    EXPECT_TRUE(salon->ringSprite()->visible() && salon->camera()->visible());
    // The hint disappears for the visited finger only. The press that follows still aims at the
    // hidden hint's place, which shows that the fingertip answers without its hint.
    for (int i = 1; i <= kFingerCount; ++i) EXPECT_EQ(salon->fingertipHint(i)->visible(), i != 3) << i;
    press(salon->fingertipHint(3));
    EXPECT_EQ(salon->finger(), 3) << "a visited finger can be zoomed on again";
}

// Uses tap with a wait of 0.1 s instead of press, which would let the first animation finish. The
// final wait of 1 s gives any leftover step of that animation time to raise the panel or unsqueeze
// a thumb, so the checks after it would catch it.
TEST_F(Salon, AQuickTapIntoTheOtherViewOrPageLeavesNothingOfTheLastCategoryShowing) {
    enter();
    // Each time the category's squeeze and its panel's rise are still running when the view or the page changes.
    tap(drawnAt(salon->categoryThumb(kRing)));
    wait(0.1f);
    tap(drawnAt(salon->fingertipHint(2)));
    wait(1.0f);
    ASSERT_TRUE(salon->inFingerView());
    EXPECT_EQ(salon->subPanelLayer()->position(), (Vec2{0, -300}));
    EXPECT_TRUE(hidden(salon->categoryThumb(kRing)));

    tap(drawnAt(salon->categoryThumb(kColour)));
    wait(0.1f);
    tap(drawnAt(salon->mainArrow(true)));
    wait(1.0f);
    ASSERT_EQ(salon->panelPage(), 2);
    EXPECT_EQ(salon->subPanelLayer()->position(), (Vec2{0, -300}));
    for (int n = kBackground; n <= kClipArt; ++n) EXPECT_EQ(hidden(salon->categoryThumb(n)), n != kPattern) << n;

    tap(drawnAt(salon->categoryThumb(kPattern)));
    wait(0.1f);
    tap(drawnAt(salon->done()));
    wait(1.0f);
    EXPECT_EQ(salon->subPanelLayer()->position(), (Vec2{0, -300}));
    for (int n = kBackground; n <= kClipArt; ++n) EXPECT_EQ(hidden(salon->categoryThumb(n)), n > kRing) << n;
}

// The second item is tapped before the lock has run out, so its tap makes no sound and the count
// stays at 2. The wiggle belongs to the chosen thumb: a page turn stops it where it stands, and
// opening a category sets the thumb upright again.
TEST_F(Salon, AnItemTapLocksTouchForHalfASecondAndWigglesUntilTheNextCategory) {
    enter();
    openCategory(kBackground);
    tap(drawnAt(salon->itemThumb(kBackground, 2)));
    tap(drawnAt(salon->itemThumb(kBackground, 3)));
    EXPECT_EQ(played("tap button.mp3"), 2) << "the category and the first item only";
    wait(0.6f);
    EXPECT_NE(salon->itemThumb(kBackground, 2)->runningActionCount(), 0u);
    wait(0.3f);
    // Sampled just before the page turn, to compare with the angle the thumb is stopped at. It
    // must not be 0, or the last check, that a category tap straightens the thumb, would pass
    // without proving anything.
    float tilt = salon->itemThumb(kBackground, 2)->rotation();
    EXPECT_NE(tilt, 0);
    press(salon->subArrow(true));
    press(salon->subArrow(false));
    EXPECT_EQ(salon->itemThumb(kBackground, 2)->runningActionCount(), 0u);
    EXPECT_FLOAT_EQ(salon->itemThumb(kBackground, 2)->rotation(), tilt) << "a page turn leaves it tilted";
    openCategory(kBackground);
    EXPECT_FLOAT_EQ(salon->itemThumb(kBackground, 2)->rotation(), 0);
}

TEST_F(Salon, ColourPatternAndStickerItemsDecorateTheNailOnScreen) {
    enter();
    zoomAndOpen(2, kColour);
    press(salon->itemThumb(kColour, 4));
    EXPECT_TRUE(clip[2]->colourLayer->paintEnabled);
    EXPECT_EQ(salon->hint()->opacity(), 255) << "the hint hand shows how to rub";
    wait(2.6f);
    EXPECT_EQ(salon->hint()->opacity(), 0);
    EXPECT_EQ(salon->hint()->position(), (Vec2{316, 454}));
    paintNail(2);
    // The stroke was made in screen coordinates, while the grids are indexed in the layer's own,
    // so the point is converted before cell() turns it into an index.
    Vec2 c = clip[2]->colourLayer->toNodeSpace(nailOnScreen(2));
    Color4B cell =
        clip[2]->colourLayer->canvasGrid[SpriteFloodFill1::cell(static_cast<int>(c.x), static_cast<int>(c.y))];
    // Painting copies the source picture's colour at the same cell, so the two grids agree
    // wherever the brush has passed.
    EXPECT_EQ(cell,
              clip[2]->colourLayer->sourceGrid()[SpriteFloodFill1::cell(static_cast<int>(c.x), static_cast<int>(c.y))]);

    zoomAndOpen(2, kPattern);
    press(salon->itemThumb(kPattern, 3));
    EXPECT_TRUE(clip[2]->patternSprite->visible());
    press(salon->itemThumb(kPattern, 3));
    EXPECT_FALSE(clip[2]->patternSprite->visible()) << "the same pattern again takes it off";

    zoomAndOpen(2, kDiamond);
    // Counted from here, because the steps before may already have played the burst. Only the two
    // stickers below should add to it.
    int bursts = played("particle 1.mp3");
    press(salon->itemThumb(kDiamond, 1));
    press(salon->itemThumb(kDiamond, 5));
    // stickerTag holds the tag of the newest sticker, and the same number finds its node under
    // clipNode. A new sticker starts at (384, 512), the point nailOnScreen takes as the nail's
    // centre.
    EXPECT_EQ(clip[2]->stickerTag, 10002);
    EXPECT_EQ(played("particle 1.mp3"), bursts + 2);
    EXPECT_EQ(clip[2]->clipNode->childByTag(10002)->position(), (Vec2{384, 512}));
    zoomAndOpen(2, kGlitter);
    press(salon->itemThumb(kGlitter, 1));
    EXPECT_EQ(salon->hint()->opacity(), 0) << "the hint hand runs once a visit";
}

TEST_F(Salon, TheCottonWipesWhileHeldAndDisarmsTheNailWhenLetGo) {
    enter();
    zoomAndOpen(1, kGlow);
    press(salon->itemThumb(kGlow, 7));
    // Paint has to be on the nail first. On a bare nail the empty cell checked at the end would
    // say nothing about the cotton.
    paintNail(1);
    Vec2 from = drawnAt(salon->cotton());
    down(from);
    EXPECT_TRUE(salon->cottonHeld());
    EXPECT_TRUE(clip[1]->colourLayer->eraserMode);
    Vec2 nail = nailOnScreen(1);
    // Carries the cotton over in ten even steps, as a finger would. It was grabbed at its centre,
    // so its position must end up right under the finger.
    for (int i = 1; i <= 10; ++i) moveTo(from + (nail - from) * (i / 10.0f));
    EXPECT_LT(salon->cotton()->position().distance(salon->toNodeSpace(nail)), 0.01f);
    for (int dx = -100; dx <= 100; dx += 20) moveTo(nail + Vec2{static_cast<float>(dx), 0});
    up(nail);
    EXPECT_FALSE(salon->cottonHeld());
    // Letting go clears both modes, so a colour must be chosen again before the nail takes paint.
    EXPECT_FALSE(clip[1]->colourLayer->eraserMode || clip[1]->colourLayer->paintEnabled);
    EXPECT_EQ(salon->cotton()->position(), (Vec2{85, 416}));
    Vec2 c = clip[1]->colourLayer->toNodeSpace(nail);
    EXPECT_EQ(clip[1]->colourLayer->canvasGrid[SpriteFloodFill1::cell(static_cast<int>(c.x), static_cast<int>(c.y))],
              (Color4B{0, 0, 0, 0}));
}

TEST_F(Salon, ApplyAllGivesTheOtherNailsTheStickersPatternAndPaintOfTheNailOnScreen) {
    enter();
    // Finger 4 already shows pattern 5 with a sticker: Apply-all replaces the sticker and keeps the pattern on.
    zoomAndOpen(4, kPattern);
    press(salon->itemThumb(kPattern, 5));
    zoomAndOpen(4, kClipArt);
    press(salon->itemThumb(kClipArt, 2));
    // Done is needed before another finger: zoomAndOpen taps a fingertip only from hand view, and
    // would otherwise go on decorating finger 4.
    press(salon->done());

    zoomAndOpen(2, kPattern);
    press(salon->itemThumb(kPattern, 5));
    zoomAndOpen(2, kColour);
    press(salon->itemThumb(kColour, 9));
    paintNail(2);
    zoomAndOpen(2, kDiamond);
    press(salon->itemThumb(kDiamond, 3));
    press(salon->itemThumb(kDiamond, 6));
    Node* turned = clip[2]->clipNode->childByTag(10002);
    // Turned and scaled directly instead of by a two-finger gesture, since only the copying of
    // these values is tested here.
    turned->setRotation(30);
    turned->setScale(1.2f);
    press(salon->applyAll());
    EXPECT_FALSE(salon->inFingerView());

    const SpriteFloodFill1* from = clip[2]->colourLayer;
    for (int o : {1, 3, 4, 5}) {
        SCOPED_TRACE(o);
        ASSERT_EQ(clip[o]->stickerTag, 10002);
        Node* copy = clip[o]->clipNode->childByTag(10002);
        EXPECT_FLOAT_EQ(copy->rotation(), 30);
        EXPECT_FLOAT_EQ(copy->scale(), 1.2f);
        EXPECT_NE(copy, turned);
        EXPECT_TRUE(clip[o]->patternSprite->visible());
        EXPECT_TRUE(clip[o]->patternShown()) << "what shows and what the nail knows agree";
        EXPECT_EQ(clip[o]->patternSprite->z(), clip[2]->patternSprite->z());
        // Compares what was painted on finger 2 with what the other nail's texture shows, at every
        // seventh cell each way. Cells near black or near white do not count as paint, which also
        // skips untouched cells, as those are all zero. The copy is expected fully opaque.
        int same = 0, painted = 0;
        for (int x = 0; x < from->canvasWidth; x += 7) {
            for (int y = 0; y < from->canvasHeight; y += 7) {
                Color4B c = from->canvasGrid[SpriteFloodFill1::cell(x, y)];
                bool paint = !(c.r <= 9 && c.g <= 9 && c.b <= 9) && !(c.r >= 251 && c.g >= 251 && c.b >= 251);
                if (!paint) continue;
                ++painted;
                Color4B texel = clip[o]->colourLayer->canvasTexture->pixelAt({float(x), float(y)});
                same += texel == Color4B{c.r, c.g, c.b, 255} ? 1 : 0;
            }
        }
        // Keeps the next check from passing as 0 equal to 0 when no paint was found.
        EXPECT_GT(painted, 100);
        EXPECT_EQ(same, painted);
    }
    EXPECT_EQ(clip[2]->stickerTag, 10002) << "the nail on screen keeps its own";

    // The next tap on the same pattern takes it off again, on a nail that showed it before Apply-all too.
    zoomAndOpen(4, kPattern);
    press(salon->itemThumb(kPattern, 5));
    EXPECT_FALSE(clip[4]->patternSprite->visible());
}

TEST_F(Salon, TheCameraSavesTheHandWithoutTheButtonsAndAsksTheHostToKeepIt) {
    enter();
    press(salon->camera());
    EXPECT_EQ(played("camera click.mp3"), 1);
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "SaveImageToGallery Image_Save.png"), 1);
    Image photo = Image::load(files().writableDir() + "Image_Save.png");
    ASSERT_EQ(photo.width(), 768);
    ASSERT_EQ(photo.height(), 1024);
    Image screen = drawScreen();
    // Menu stands at (80, 960) on the screen and not in the photo, where the backdrop shows instead.
    EXPECT_NE(test::pixel(photo, 80, 1024 - 960), test::pixel(screen, 80, 1024 - 960));
    // A second photo goes out under the same file name, which shows that the first one left the
    // camera working.
    press(salon->camera());
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "SaveImageToGallery Image_Save.png"), 2);
}

TEST_F(Salon, MenuAndDoneStepAsideWhileAStickerIsDragged) {
    enter();
    zoomAndOpen(2, kClipArt);
    press(salon->itemThumb(kClipArt, 1));
    Vec2 nail = nailOnScreen(2);
    down(nail);
    moveTo(nail + Vec2{20, 30});
    EXPECT_FALSE(salon->menu()->visible() || salon->done()->visible());
    up(nail + Vec2{20, 30});
    EXPECT_TRUE(salon->menu()->visible() && salon->done()->visible());
    press(salon->done());
    EXPECT_TRUE(salon->menu()->visible());
    EXPECT_FALSE(salon->done()->visible()) << "Done belongs to finger view only";
}

// drawnAt gives the squeezed place on the screen, so each tap lands only if the salon takes the
// scene's scale into account when it looks for what was touched.
TEST_F(Salon, UnderABannerSqueezeEverythingAnswersWhereItIsDrawn) {
    enter();
    Director::get()->runningScene()->setScaleY(0.9f);
    openCategory(kNailShape);
    EXPECT_EQ(salon->subPanelLayer()->position(), (Vec2{0, 0}));
    press(salon->itemThumb(kNailShape, 4));
    EXPECT_NE(salon->itemThumb(kNailShape, 4)->runningActionCount(), 0u) << "it wiggles";
    press(salon->fingertipHint(5));
    EXPECT_EQ(salon->finger(), 5);
}

// A writable folder that takes nothing, as a full disk would.
class FullDisk : public Files {
public:
    using Files::Files;
    // Only writing fails. Reading is inherited, so pictures still load while the photo cannot be
    // stored.
    bool write(std::string_view, const void*, size_t) override { return false; }
};

TEST_F(Salon, APhotoThatCannotBeWrittenIsNotHandedToTheGallery) {
    enter();
    // Swapped in after entry, with the same two folders, so that the photo is the first thing in
    // this test to meet the failing write.
    setFiles(std::make_unique<FullDisk>(files().assetsDir(), files().writableDir()));
    press(salon->camera());
    EXPECT_EQ(played("camera click.mp3"), 1);
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "SaveImageToGallery Image_Save.png"), 0);
    EXPECT_FALSE(errors().empty());
}

}  // namespace
}  // namespace velmora
