// The story as it tells itself, and the three ways a child cuts it short or steers it: Skip, the back key and the
// finger that carries the phone.

#include <gtest/gtest.h>

#include <cmath>

#include "Classes/menus/LevelScreen.h"
#include "Classes/menus/MainScreen.h"
#include "Classes/menus/StoryView.h"
#include "Classes/shell/Kit.h"
#include "MenusTest.h"

namespace velmora {
namespace {

class Story : public test::MenusTest {
protected:
    StoryView* enter() { return story = run<StoryView>(&StoryView::createScene); }
    // Runs frames until `done` holds or `seconds` have passed; the time it held, or a negative number.
    template <class F>
    double until(F done, float seconds) {
        // The condition is tested before each frame, so one that already holds costs no time. The
        // seconds are turned into frames at 60 a second: 1.5 gives 90.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return director().totalTime();
            frames(1);
        }
        // The frame run last has not been looked at yet. The result is the director's total time,
        // not the time spent waiting, so an interval needs the difference of two results.
        return done() ? director().totalTime() : -1;
    }
    StoryView* story = nullptr;
};

TEST_F(Story, WithoutATouchItTellsEveryBeatInTurnAndEndsOnTheBoard) {
    enter();
    ASSERT_NE(story, nullptr);
    // Read from the skeletons, so the expected times below follow the animations when their
    // lengths change.
    const float E = GetAnimationDuration(story->boy(), "Entry");
    const float D = GetAnimationDuration(story->dialling(), "Dial");
    const float K = GetAnimationDuration(story->answering(), "Call");
    ASSERT_GT(E, 0);
    ASSERT_GE(D, 1.8f) << "six digits 0.3 s apart";
    ASSERT_GT(K, 0);
    EXPECT_EQ(story->boardLabel()->string(), "John:Hi,I am john! Can you give me your phone number?");
    EXPECT_TRUE(story->skipButton()->visible());

    // The first rise holds the board at 140 while John asks; the room is still transparent above it.
    wait(9.6f);
    EXPECT_FLOAT_EQ(story->board()->y(), 140);
    EXPECT_EQ(story->room()->opacity(), 0);
    EXPECT_EQ(story->boy()->currentAnimation(1)->name.substr(0, 4), "Idle");

    double second = until([&] { return story->dialogue() == 2; }, 2);
    // Tolerances are counted in frames, because an event is noticed only when a frame has run.
    // They widen further on, where more timed steps lie behind the event.
    EXPECT_NEAR(second, 11.0, 2.5 / 60);
    EXPECT_EQ(story->boardLabel()->string(), "Emma:Okay,Give me your phone.");
    wait(1.6f);
    EXPECT_FLOAT_EQ(story->board()->y(), 100);

    // The dial: six digits a tick apart once "Dial" starts, then nothing until the ring.
    double firstDigit = until([&] { return played("Number Dial 4.mp3") > 0; }, 8);
    // When "Dial" starts: 15.55 s of fixed steps plus the boy's "Entry". The first digit sounds
    // 0.3 s later.
    const double T1 = 15.55 + E;
    EXPECT_NEAR(firstDigit, T1 + 0.3, 2.5 / 60);
    double ring = until([&] { return played("Dial Ring tone.mp3") > 0; }, 12);
    // The ring comes 4.6 s plus the length of "Dial" after T1, so at least 6.4 s given the 1.8 s
    // demanded above.
    const double T3 = T1 + D + 0.6 + 2.0;
    EXPECT_NEAR(ring, T3 + 2.0, 3.5 / 60);
    // The whole filtered list is compared, so a digit that is repeated, missing or out of order
    // fails, while music and other sounds do not matter.
    std::vector<std::string> dialled;
    for (const std::string& s : sounds) {
        if (s.rfind("Number Dial", 0) == 0 || s == "Dial Ring tone.mp3") dialled.push_back(s);
    }
    EXPECT_EQ(dialled, (std::vector<std::string>{"Number Dial 4.mp3", "Number Dial 8.mp3", "Number Dial 0.mp3",
                                                 "Number Dial 7.mp3", "Number Dial 0.mp3", "Number Dial 8.mp3",
                                                 "Dial Ring tone.mp3"}));
    EXPECT_EQ(story->dial(), StoryView::kRing);
    EXPECT_EQ(story->phone()->opacity(), 255) << "the phone shows as it rings";

    // Morning: she answers, and the board now rises over the room.
    double third = until([&] { return story->dialogue() == 3; }, 6 + K);
    // That is 2 s plus "Call" after the ring, which leaves the window of 6 + K about 4 s to spare.
    EXPECT_NEAR(third, T3 + 3.8 + 0.2 + K, 4.5 / 60);
    EXPECT_EQ(story->boardLabel()->string(), "John:Hi,John here! can we meet today?");
    EXPECT_GT(story->board()->z(), story->room()->z());
    EXPECT_EQ(story->room()->opacity(), 255);
    double fourth = until([&] { return story->dialogue() == 4; }, 4);
    // Taken between two measured times, so lateness gathered earlier does not count here.
    EXPECT_NEAR(fourth - third, 3.5, 2.5 / 60);
    EXPECT_EQ(story->boardLabel()->string(), "Emma:Okay,See you.");

    double fading = until([&] { return director().runningScene()->isTransition(); }, 4);
    // The sum of the steps above: the third line falls at 22.15 + E + D + K, the fourth 3.5 s
    // later, and the fade another 3.5 s after that.
    EXPECT_NEAR(fading, 29.15 + E + D + K, 6.5 / 60);
    // layerOf gives null while the fade runs, so the first non-null result marks its end.
    double board = until([&] { return layerOf<LevelScreen>() != nullptr; }, 1.5f);
    EXPECT_NEAR(board - fading, 1.0, 2.5 / 60);
    EXPECT_EQ(played("level  music.mp3"), 1);
    EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(Story, EveryLineFitsTheBoardsTextBox) {
    for (const char* line : {"John:Hi,I am john! Can you give me your phone number?", "Emma:Okay,Give me your phone.",
                             "John:Hi,John here! can we meet today?", "Emma:Okay,See you."}) {
        // The line wraps at a width of 500 and its height is left open, so the measured height
        // shows whether the wrapped text stays within 200.
        Label* laidOut = Label::create(line, "Cambria", 40, {500, 0});
        EXPECT_LE(laidOut->contentSize().height, 200) << line;
    }
}

TEST_F(Story, SkipWorksAtOnceAndLeadsToTheBoardHalfASecondLater) {
    enter();
    Vec2 skip = drawnAt(story->skipButton());
    tap(skip);
    EXPECT_EQ(played("tap button.mp3"), 1);
    tap(skip);
    EXPECT_EQ(played("tap button.mp3"), 1) << "one Skip is enough";
    double fading = until([&] { return director().runningScene()->isTransition(); }, 1);
    // Compared with the total time since the scene began, so the frames spent before and during
    // the tap use up part of the tolerance.
    EXPECT_NEAR(fading, 0.5, 3.5 / 60);
    wait(1.05f);
    ASSERT_NE(layerOf<LevelScreen>(), nullptr);
}

TEST_F(Story, TheBackKeyReturnsToTheTitleOnlyAfterTheFirstSecond) {
    enter();
    wait(0.5f);
    backKey();
    wait(0.2f);
    // A press that had counted would have started a fade, and layerOf would then give null. This
    // also shows that the early press is not saved up for later.
    EXPECT_EQ(layerOf<StoryView>(), story);
    wait(0.5f);
    backKey();
    EXPECT_TRUE(director().runningScene()->isTransition());
    wait(1.05f);
    EXPECT_NE(layerOf<MainScreen>(), nullptr);
}

TEST_F(Story, ThePhoneFollowsTheFingerAndATouchElsewhereDoesNothingMore) {
    enter();
    drag({100, 100}, {300, 420});
    // The phone goes to the finger itself, unlike the board's village, which moves by the distance
    // dragged.
    EXPECT_EQ(story->phone()->position(), Vec2(300, 420));
    EXPECT_EQ(played("tap button.mp3"), 0);
    EXPECT_TRUE(logged("Vec2(POSX*300,POSY*420)"));
    wait(2.0f);
    // Long enough for a Skip to have led away, so the drag was not taken for one.
    EXPECT_EQ(layerOf<StoryView>(), story);
}

}  // namespace
}  // namespace velmora
