// The two panels by touch: paging items and categories, the tabs, and what answers while a panel slides.

#include <gtest/gtest.h>

#include "WardrobeTest.h"

namespace velmora::test {
namespace {

using PanelsTest = WardrobeTest;

TEST_F(PanelsTest, TheDressPagesRunOneToFiveWithTheArrowsActiveOnlyWhereThereIsMore) {
    enter();
    openCategory(kDress);
    Sprite* next = room->itemArrow(true);
    Sprite* prev = room->itemArrow(false);
    const uint8_t kActive = dressupView::kArrowActive, kInert = dressupView::kArrowInert;
    struct Step {
        bool forward;
        int page;
        uint8_t prev, next;
    };
    const Step kSteps[] = {{true, 2, kActive, kActive},  {true, 3, kActive, kActive},  {true, 4, kActive, kActive},
                           {true, 5, kActive, kInert},   {true, 5, kActive, kInert},   {false, 4, kActive, kActive},
                           {false, 3, kActive, kActive}, {false, 2, kActive, kActive}, {false, 1, kInert, kActive},
                           {false, 1, kInert, kActive}};
    EXPECT_EQ(prev->opacity(), kInert);
    for (const Step& s : kSteps) {
        press(s.forward ? next : prev);
        EXPECT_EQ(room->itemPage(), s.page);
        EXPECT_EQ(prev->opacity(), s.prev);
        EXPECT_EQ(next->opacity(), s.next);
    }
    // Page 1 shows thumbnails 0-2 only.
    for (int n = 0; n <= 14; ++n) EXPECT_EQ(room->itemThumb(kDress, n)->scaleX(), n <= 2 ? 1.0f : 0.0f) << n;
}

TEST_F(PanelsTest, AnArrowMidSqueezeAndAHiddenPageAnswerNothing) {
    enter();
    openCategory(kHair);
    tap(drawnAt(room->itemArrow(true)));
    tap(drawnAt(room->itemArrow(true)));  // within its squeeze
    wait(0.6f);
    EXPECT_EQ(room->itemPage(), 2);
    // Thumbnail 4 of page 2 stands where thumbnail 1 of page 1 stood: only the shown one answers.
    press(room->itemThumb(kHair, 4));
    EXPECT_EQ(WhichHairTouch, 4);
    press(room->itemArrow(false));
    press(room->itemArrow(true));
    EXPECT_GT(room->itemThumb(kHair, 4)->runningActionCount(), 0u) << "back on its page, the worn one still wiggles";
    // The head piece's second page shows 6-9; 10 is parked off the screen.
    backToCategories();
    openCategory(kHeadPiece);
    press(room->itemArrow(true));
    EXPECT_EQ(room->itemArrow(true)->opacity(), dressupView::kArrowInert);
    EXPECT_GT(room->itemThumb(kHeadPiece, 10)->x(), 10000);
}

TEST_F(PanelsTest, TheCategoryTabTucksThePanelAndBringsItBack) {
    enter();
    Sprite* tab = room->categoryTab();
    EXPECT_TRUE(tab->flippedX());
    tap(drawnAt(tab));
    tap(drawnAt(tab));  // a second tap within 0.5 s is ignored
    wait(0.6f);
    EXPECT_EQ(room->categoryPanel()->x(), dressupView::kTuckedX);
    EXPECT_FALSE(tab->flippedX());
    // Tucked: a category thumbnail does not answer, the tab does.
    tap(drawnAt(room->categoryThumb(kHair)));
    EXPECT_EQ(room->openCategory(), 0);
    press(tab);
    EXPECT_EQ(room->categoryPanel()->x(), 0);
    EXPECT_TRUE(tab->flippedX());
}

TEST_F(PanelsTest, TheCategoryArrowsTurnBetweenTheTwoPages) {
    enter();
    press(room->categoryArrow(false));  // inert on page 1
    EXPECT_EQ(room->categoryPage(), 1);
    press(room->categoryArrow(true));
    EXPECT_EQ(room->categoryPage(), 2);
    for (int c = kHair; c <= kShoes; ++c) EXPECT_EQ(room->categoryThumb(c)->scaleX(), c >= 6 ? 1.0f : 0.0f) << c;
    press(room->categoryArrow(false));
    EXPECT_EQ(room->categoryPage(), 1);
}

TEST_F(PanelsTest, WhilePanelsSlideTheItemsDoNotAnswer) {
    enter();
    tap(drawnAt(room->categoryThumb(kDress)));  // the categories start sliding aside
    wait(0.55f);                                // the touch lock is over, the panels have arrived
    Vec2 itemTab = drawnAt(room->itemTab());
    tap(itemTab);  // back towards the categories: both slide
    wait(0.2f);
    tap(drawnAt(room->itemThumb(kDress, 1)));
    EXPECT_EQ(WhichDressTouch, 0);
    wait(0.4f);
    EXPECT_EQ(room->categoryPanel()->x(), 0);
    EXPECT_EQ(room->itemPanel()->x(), dressupView::kCategoriesAsideX);
}

}  // namespace
}  // namespace velmora::test
