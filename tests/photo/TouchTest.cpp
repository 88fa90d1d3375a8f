// The studio by touch: the sets and their ornaments, the effects, the praise gate, folding the panels, the buttons'
// busy mark, and dragging Emma and John inside their boxes.

#include <gtest/gtest.h>

#include "StudioTest.h"

namespace velmora::test {
namespace {

using TouchTest = StudioTest;

// The sets are tapped in the order 2, 3, 1, so ornaments have to go as well as come: set 3 lights
// the lamps that set 2 left dark, and set 1 puts them out again while it brings up the circle and
// its four sparkles.
TEST_F(TouchTest, EachSetShowsItsOwnOrnaments) {
    enter();
    struct Case {
        int set;
        bool circle, lamps;
    };
    for (Case c : {Case{2, false, false}, Case{3, false, true}, Case{1, true, false}}) {
        SCOPED_TRACE(c.set);
        press(studio->setThumb(c.set));
        EXPECT_TRUE(shows(studio->set(), "camera_bg" + std::to_string(c.set) + ".png"));
        EXPECT_EQ(studio->ornament()->visible(), c.circle);
        for (int g = 1; g <= 4; ++g) EXPECT_EQ(studio->sparkle(g)->visible(), c.circle);
        EXPECT_EQ(studio->lamp(1)->visible(), c.lamps);
        EXPECT_EQ(studio->lamp(2)->visible(), c.lamps);
        wait(0.5f);
    }
    // One tap sound for each of the three thumbnails pressed in the loop.
    EXPECT_EQ(played("tap button.mp3"), 3);
}

// Emitters are not numbered one to one with effects: effect 6 runs emitters 6 to 9. Two effects
// are switched on together and off one at a time, to show that each tap changes its own emitters
// and its own thumbnail picture.
TEST_F(TouchTest, AnEffectThumbnailSwitchesItsOwnEffectOnAndOffAndItsParticlesLiveOut) {
    enter();
    press(studio->effectThumb(6));
    EXPECT_TRUE(studio->isOn(6));
    EXPECT_TRUE(emitting(6, 9)) << "all four emitters of the sixth";
    EXPECT_TRUE(silent(1, 5));
    EXPECT_TRUE(shows(studio->effectThumb(6), "camera_particleThumbselected6.png"));

    press(studio->effectThumb(2));
    EXPECT_TRUE(emitting(2, 2) && emitting(6, 9));
    // The second gives emitter 2 time to put particles out; without it the later check that they
    // outlive the switch-off would have nothing to count.
    wait(1.0f);
    ASSERT_GT(studio->emitter(2)->particleCount(), 0u);
    press(studio->effectThumb(2));
    EXPECT_FALSE(studio->isOn(2));
    EXPECT_TRUE(silent(2, 2));
    EXPECT_TRUE(shows(studio->effectThumb(2), "camera_particleThumb2.png"));
    EXPECT_GT(studio->emitter(2)->particleCount(), 0u) << "those already out live out their life";
    EXPECT_TRUE(emitting(6, 9)) << "the others are not touched";

    press(studio->effectThumb(6));
    EXPECT_TRUE(silent(1, cameraView::kEmitters));
    EXPECT_TRUE(shows(studio->effectThumb(6), "camera_particleThumb6.png"));
    // Any of the four sparkle sounds may answer a tap, so they are added up: effect 6 on, 2 on, 2
    // off, 6 off make four.
    int sparkles = 0;
    for (int k = 1; k <= 4; ++k) sparkles += played("Sparkle " + std::to_string(k) + ".mp3");
    EXPECT_EQ(sparkles, 4);
}

// Times run from entering the studio. The tap at about 1.0 s falls in the opening silence and the
// one at 3.1 s is praised. The tap 1.0 s later is held back, and the one 1.5 s after that is
// praised because 2.5 s have passed since the last praise; had the silent tap restarted the hold,
// only 1.5 s would have passed.
TEST_F(TouchTest, PraiseIsSilentForTheFirstThreeSecondsAndForTwoAndAHalfAfterEach) {
    enter(1.0f);
    press(studio->setThumb(2));
    EXPECT_EQ(praised(), 0);
    wait(2.1f);
    press(studio->setThumb(3));
    EXPECT_EQ(praised(), 1);
    wait(1.0f);
    press(studio->effectThumb(1));
    EXPECT_EQ(praised(), 1) << "held back, and the hold is not stretched by it";
    wait(1.5f);
    press(studio->setThumb(1));
    EXPECT_EQ(praised(), 2);
}

// Fault mended: the thumbnails of a folded panel are out of sight, so a tap where they lay is Emma's or John's.
TEST_F(TouchTest, FoldedPanelsAnswerNothingUntilTheyAreUnfolded) {
    enter();
    // Set 2 is chosen first because it has no circle, so a stray choice of set 1 under the folded
    // panel would show in both the picture and the ornament.
    press(studio->setThumb(2));
    press(studio->setsButton());
    EXPECT_TRUE(studio->folded());
    EXPECT_EQ(played("Other button sound.mp3"), 1);
    // Folding is animated; half a second is enough for both panels to reach zero width.
    wait(0.5f);
    EXPECT_EQ(studio->setsPanel()->scaleX(), 0);
    EXPECT_EQ(studio->effectsPanel()->scaleX(), 0);

    down(onScreen({337, 353}));  // where set 1 lay: Emma's skirt
    EXPECT_EQ(studio->dragging(), cameraView::kGirl);
    up(onScreen({337, 353}));
    EXPECT_TRUE(shows(studio->set(), "camera_bg2.png"));
    EXPECT_FALSE(studio->ornament()->visible());
    tap(onScreen({215, 221}));  // where effect 2 lay
    EXPECT_FALSE(studio->isOn(2));
    EXPECT_TRUE(silent(1, cameraView::kEmitters));

    // The sets' button folded the panels and the effects' button unfolds them: either one works
    // both.
    press(studio->effectsButton());
    EXPECT_FALSE(studio->folded());
    wait(0.5f);
    EXPECT_EQ(studio->setsPanel()->scaleX(), 1);
    press(studio->setThumb(1));
    EXPECT_TRUE(shows(studio->set(), "camera_bg1.png"));
}

TEST_F(TouchTest, WhileTheCameraSpinsNoneOfTheThreeButtonsAnswers) {
    enter();
    press(studio->setsButton());
    // A tenth of a second later the first fold is still under way, so the next two presses must
    // change nothing: no unfolding, no camera click, no popup.
    wait(0.1f);
    press(studio->effectsButton());
    press(studio->camera());
    EXPECT_TRUE(studio->folded()) << "the second fold waits for the first";
    EXPECT_EQ(played("camera click.mp3"), 0);
    EXPECT_EQ(studio->popup()->scaleX(), 0);
    // About 0.4 s after the first press the buttons answer again, and the same press that was
    // ignored now unfolds.
    wait(0.3f);
    press(studio->effectsButton());
    EXPECT_FALSE(studio->folded());
}

TEST_F(TouchTest, DraggedCharactersStayInsideTheirBoxesAndComeBackToRestWhenLetGo) {
    enter();
    struct Case {
        const char* who;
        Sprite* holder;
        Node* parts;
        Sprite* shadow;
        Vec2 to;
        Vec2 corner;
    };
    // Each target is a corner of the 768 by 1024 design space, well outside the character's box,
    // so the holder must stop at the box's own corner: a finger at (0, 0) leaves Emma at (213,
    // 396).
    const Case cases[] = {
        {"Emma to the bottom left",
         studio->girlHolder(),
         studio->girlParts(),
         studio->figure().girlShadow,
         {0, 0},
         {213, 396}},
        {"John to the top right", studio->boyHolder(), studio->boy(), studio->boysShadow(), {768, 1024}, {656, 581}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        down(drawnAt(c.holder));
        // Touching alone lifts the character to z 2; the shadow and the menu go only with the
        // first move.
        EXPECT_EQ(c.parts->z(), 2);
        EXPECT_TRUE(c.shadow->visible() && studio->menu()->visible()) << "nothing hides before a move";
        moveTo(c.to);
        EXPECT_EQ(c.holder->position(), c.corner);
        EXPECT_FALSE(c.shadow->visible());
        EXPECT_FALSE(studio->menu()->visible());
        up(c.to);
        // Letting go does not send the holder back: it stays where it was dragged, while z, shadow
        // and menu return to their resting state.
        EXPECT_EQ(c.holder->position(), c.corner);
        EXPECT_TRUE(c.shadow->visible() && studio->menu()->visible());
        EXPECT_EQ(c.parts->z(), 1);
        EXPECT_EQ(studio->dragging(), cameraView::kNothing);
    }
    // The holder's centre goes under the finger itself.
    down(drawnAt(studio->girlHolder()) + Vec2{30, 30});
    // The finger went down 30 units off the centre on both axes. If that offset were kept during
    // the drag, the holder would stop short of (400, 500).
    moveTo(onScreen({400, 500}));
    EXPECT_EQ(studio->girlHolder()->position(), (Vec2{400, 500}));
    up(onScreen({400, 500}));
}

}  // namespace
}  // namespace velmora::test
