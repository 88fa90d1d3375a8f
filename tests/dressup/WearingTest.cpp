// Dressing her by touch: every category, the dress rule, "none", the hue slider and the praise through the voice lock.

#include <gtest/gtest.h>

#include "WardrobeTest.h"

namespace velmora::test {
namespace {

using WearingTest = WardrobeTest;

struct Wear {
    int category;
    int item;
    const char* picture;
};

TEST_F(WearingTest, EveryCategoryPutsItsItemOnWithAFreshHueAndRemembersIt) {
    enter();
    const Wear kWear[] = {
        {kHair, 5, "dressup_hair5.png"},
        {kHeadPiece, 7, "dressup_bow7.png"},
        {kDress, 13, "dressup_dress_13.png"},
        {kEarrings, 4, "dressup_earing4.png"},
        {kNecklace, 11, "Dressup_neckless_11.png"},
        {kBottom, 9, "dressup_pent9.png"},
        {kTop, 2, "dressup_top2.png"},
        {kShoes, 10, "dressup_shoes10.png"},
    };
    // The order matters for the checks after the loop: the dress comes third, then the bottom,
    // then the top, so the last two have put the dress away by the end.
    for (const Wear& w : kWear) {
        SCOPED_TRACE(w.category);
        *garmentKind(w.category).hue = 4.0f;
        // Bursts add up over the whole loop, so each round compares with the count taken before
        // its own tap.
        int bursts = played("particle 1.mp3");
        openCategory(w.category);
        EXPECT_EQ(room->openCategory(), w.category);
        pickItem(w.item);
        SpriteWithHue* sprite = girl().worn(w.category);
        EXPECT_TRUE(shows(sprite, w.picture));
        EXPECT_TRUE(sprite->visible());
        EXPECT_EQ(*garmentKind(w.category).item, w.item);
        // The stored hue was set to 4 before the tap, so finding kResetHue here shows that putting
        // an item on resets both the stored value and the sprite.
        EXPECT_FLOAT_EQ(*garmentKind(w.category).hue, kResetHue);
        EXPECT_FLOAT_EQ(sprite->getHue(), kResetHue);
        EXPECT_TRUE(room->slider()->visible());
        EXPECT_EQ(played("particle 1.mp3"), bursts + 1);
        EXPECT_GT(room->itemThumb(w.category, w.item)->runningActionCount(), 0u) << "the worn one wiggles";
        // openCategory starts from the category panel, so each round has to return there before
        // the next one.
        backToCategories();
    }
    // The top came last of the three: the dress is away.
    EXPECT_FALSE(girl().dress->visible());
    // Dress 13 has been forgotten, while bottom 9 is still remembered after the top was put on: a
    // top and a bottom do not displace each other.
    EXPECT_EQ(WhichDressTouch, 0);
    EXPECT_EQ(WhichPentTouch, 9);
}

TEST_F(WearingTest, ADressAndABottomOrTopPutEachOtherAway) {
    enter();
    wearItem(kTop, 3);
    EXPECT_TRUE(girl().pent->visible()) << "the plain bottom comes with the top";
    EXPECT_TRUE(shows(girl().pent, "dressup_pent11.png"));
    EXPECT_FALSE(girl().dress->visible());

    wearItem(kDress, 4);
    EXPECT_TRUE(girl().dress->visible());
    EXPECT_FALSE(girl().pent->visible() || girl().top->visible());
    EXPECT_EQ(WhichTopTouch, 0);
    EXPECT_EQ(WhichPentTouch, 0);
    // WhichTopTouch is already 0 here, yet top 3 still wiggles. The wiggle of a thumbnail is
    // therefore no proof that its item is worn.
    EXPECT_GT(room->itemThumb(kTop, 3)->runningActionCount(), 0u) << "only the open category's marks are reset";

    wearItem(kBottom, 6);
    EXPECT_FALSE(girl().dress->visible());
    EXPECT_EQ(WhichDressTouch, 0);
    // "None" on the dress now dresses the hidden dress plainly and leaves the pair on.
    wearItem(kDress, 0);
    // Item 0 of the dress is a picture of its own, the same plain dress she opens in, and not an
    // empty sprite.
    EXPECT_TRUE(shows(girl().dress, "dressup_dress_15.png"));
    EXPECT_FALSE(girl().dress->visible());
    // Only a bottom was picked since the dress put both away, yet the top shows as well: choosing
    // either half of the pair brings back the other.
    EXPECT_TRUE(girl().pent->visible() && girl().top->visible());
    // This time the dress was the open category, so its old mark is cleared, unlike the top's mark
    // above.
    EXPECT_EQ(room->itemThumb(kDress, 4)->runningActionCount(), 0u);
}

TEST_F(WearingTest, NoneTakesAnAccessoryOffAndHidesTheSlider) {
    enter();
    wearItem(kEarrings, 2);
    openCategory(kEarrings);
    EXPECT_TRUE(room->slider()->visible());
    pickItem(0);
    EXPECT_FALSE(girl().earing->visible());
    EXPECT_FALSE(room->slider()->visible());
    EXPECT_EQ(WhichEaringTouch, 0);
    EXPECT_EQ(room->itemThumb(kEarrings, 2)->runningActionCount(), 0u);
    backToCategories();
    openCategory(kEarrings);
    EXPECT_FALSE(room->slider()->visible()) << "nothing worn, nothing to recolour";
    backToCategories();
    // No dress has been chosen in this test, so the item is still 0. For the dress that means the
    // plain one, which can be recoloured, while for earrings it means nothing worn.
    openCategory(kDress);
    EXPECT_TRUE(room->slider()->visible()) << "the dress always has a colour";
}

TEST_F(WearingTest, TheSliderRecoloursTheOpenCategoryWithinItsRange) {
    enter();
    wearItem(kHair, 3);
    openCategory(kHair);
    Slider* slider = room->slider();
    Sprite* thumb = slider->thumb();
    Vec2 from = drawnAt(thumb);
    // The bar stands upright; drag the thumb a long way along it, past its end.
    drag(from, from + Vec2{0, -2000}, 12);
    float hue = girl().hair->getHue();
    // The sprite and the stored hue must move together, since the stored one is what a later
    // opening of the category shows.
    EXPECT_FLOAT_EQ(hue, hair_hue_color);
    EXPECT_TRUE(hue == kHueLowestDrag || hue == kHueHighestDrag) << hue;
    // The thumb's place is read again because the first drag moved it. The pull is the opposite
    // way, so the hue must land on the other end of the range; the test does not fix which
    // direction gives which end.
    drag(drawnAt(thumb), drawnAt(thumb) + Vec2{0, 2000}, 12);
    EXPECT_NE(girl().hair->getHue(), hue);
    EXPECT_TRUE(girl().hair->getHue() == kHueLowestDrag || girl().hair->getHue() == kHueHighestDrag);
    EXPECT_EQ(WhichHairTouch, 3) << "dragging the slider takes nothing off";

    // Another category shows its own stored hue.
    backToCategories();
    shoes_hue_color = 2.5f;
    // 2.5 was written straight to the stored hue, with no shoes picked, so both values checked
    // below can only come from opening the category.
    openCategory(kShoes);
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    EXPECT_FLOAT_EQ(girl().shoes->getHue(), 2.5f);
}

TEST_F(WearingTest, PraiseWithinTwoAndAHalfSecondsIsOnlyASparkle) {
    enter(3.1f);          // the opening lock is over
    // The prompt starts a new voice lock. press() waits 0.6 s after this tap, so with no page to
    // turn the pick below comes about 0.6 s into the 2.5 s.
    openCategory(kHair);  // the prompt takes the voice
    EXPECT_EQ(played("choose a nice hair style.mp3"), 1);
    size_t before = sounds.size();
    pickItem(2);
    std::vector<std::string> heard(sounds.begin() + static_cast<long>(before), sounds.end());
    int sparkles = 0, praise = 0;
    for (const std::string& s : heard) {
        // Matched by the start of the name, since there are several sparkle sounds and any of them
        // will do.
        sparkles += s.rfind("Sparkle ", 0) == 0;
        praise += s == "lovely.mp3" || s == "wow.mp3" || s == "nice.mp3" || s == "superb.mp3" || s == "marvelous.mp3" ||
                  s == "too good.mp3" || s == "very good.mp3" || s == "wonderful.mp3" || s == "favourite one.mp3";
    }
    EXPECT_EQ(sparkles, 1);
    EXPECT_EQ(praise, 0);
    // Together with the 0.6 s spent after opening the category and again after the first pick,
    // this makes at least 3.2 s since the prompt, so the lock has run out.
    wait(2.0f);
    size_t later = sounds.size();
    pickItem(1);
    // Counted rather than named, because which praise is spoken is left open.
    EXPECT_EQ(sounds.size() - later, 3u) << "sparkle, praise and the burst";
}

}  // namespace
}  // namespace velmora::test
