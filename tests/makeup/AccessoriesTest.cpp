// Wearing and recolouring: each accessory's thumbnails put it on (or take it off) with a sparkle, and the hue
// slider recolours only the item of the tool in use.

#include <gtest/gtest.h>

#include "Classes/paint/SpriteWithHue.h"
#include "Classes/shell/Globals.h"
#include "MakeupTest.h"
#include "engine/render/Texture.h"
#include "engine/ui/Slider.h"

namespace velmora {
namespace {

// One row per tool that puts something on. The test loop reads the level's results through the two
// pointers, so a row must name the same globals that its tool writes.
struct Accessory {
    const char* what;
    int page;
    int tool;
    int item;      // chosen on its side page
    int sidePage;  // where the item is
    int sparkles;
    int* chosen;
    float* hue;  // null for the lens
    float startHue;
    const char* picture;
};

class Accessories : public test::MakeupTest {
protected:
    // A tool not listed falls through to the head piece, so the rows may use only these five
    // tools.
    Sprite* thumb(int tool, int n) const {
        switch (tool) {
            case Makeup::kEyeLens:
                return makeup->lensThumb(n);
            case Makeup::kEarrings:
                return makeup->earringThumb(n);
            case Makeup::kNecklace:
                return makeup->necklaceThumb(n);
            case Makeup::kHair:
                return makeup->hairThumb(n);
            default:
                return makeup->headPieceThumb(n);
        }
    }
    // The lens has no case here and would get the head piece's sprite; the loop therefore finishes
    // the lens row before it calls this.
    SpriteWithHue* worn(int tool) const {
        switch (tool) {
            case Makeup::kEarrings:
                return makeup->earing();
            case Makeup::kNecklace:
                return makeup->necklace();
            case Makeup::kHair:
                return makeup->hair();
            default:
                return makeup->bow();
        }
    }
    // Pages are only turned forward: from page 0 to page 8 takes eight taps, from 8 to 8 none, and
    // a negative difference turns nothing. Whoever calls this must ask for pages in rising order.
    void chooseTool(int page, int tool) {
        tapNextPage(page - makeup->page());
        tap(drawnAt(makeup->tool(tool)));
        wait(1.0f);
    }
    // Counts from the side page now showing, not from the first one.
    void turnSidePages(int pages) {
        for (int p = 0; p < pages; ++p) {
            tap(drawnAt(makeup->sideNext()));
            wait(0.6f);
        }
    }
    // Drags the slider's thumb to `value`.
    void slide(float value) {
        Slider* slider = makeup->hueSlider();
        Size size = slider->contentSize();
        auto at = [&](float v) {
            // The value's share of the slider's range becomes the same share of its width, so a
            // value halfway between minimum and maximum lies at half the width.
            float f = (v - slider->minimumValue()) / (slider->maximumValue() - slider->minimumValue());
            return slider->toWorldSpace({size.width * f, size.height / 2});
        };
        // The drag begins at the current value, because that is where the thumb is drawn.
        down(at(slider->value()));
        moveTo(at(value));
        up();
    }
};

TEST_F(Accessories, EachItemIsWornWithASparkleAndAFreshHueAndNoneTakesItOff) {
    // Rows stay in rising page order for chooseTool. The fixture starts the head piece's hue at
    // kResetHue, but its row expects 0, the hue that choosing the item must leave behind.
    const Accessory kAccessories[] = {
        {"eye lens", 0, Makeup::kEyeLens, 6, 1, 2, &WhichEyeBallTouch, nullptr, 0, "M_EyeBallUsed6.png"},
        {"earrings", 8, Makeup::kEarrings, 12, 6, 2, &WhichEaringTouch, &earing_hue_color, kResetHue,
         "M_EaringUsed12.png"},
        {"necklace", 8, Makeup::kNecklace, 4, 1, 1, &WhichNecklaceTouch, &Nack_hue_color, kResetHue,
         "M_NecklaceUsed4.png"},
        {"hair", 9, Makeup::kHair, 5, 2, 1, &WhichHairTouch, &hair_hue_color, kResetHue, "M_HairUsed5.png"},
        {"head piece", 9, Makeup::kHeadPiece, 10, 3, 1, &WhichCrownTouch, &headwear_hue_color, 0, "M_BowUsed10.png"},
    };
    enter();
    for (const Accessory& a : kAccessories) {
        SCOPED_TRACE(a.what);
        chooseTool(a.page, a.tool);
        turnSidePages(a.sidePage);
        // The sounds pile up over the whole test, so each row counts from here: the lens row's two
        // sparkles are already in the list when the earrings begin.
        int before = played("particle 1.mp3");
        tap(drawnAt(thumb(a.tool, a.item)));
        wait(0.2f);
        EXPECT_EQ(*a.chosen, a.item);
        EXPECT_EQ(played("particle 1.mp3") - before, a.sparkles);
        if (a.hue == nullptr) {
            EXPECT_EQ(makeup->eyeBall()->texture(), textures().add(a.picture));
            continue;
        }
        EXPECT_EQ(worn(a.tool)->texture(), textures().add(a.picture));
        EXPECT_FLOAT_EQ(*a.hue, a.startHue);
        EXPECT_TRUE(makeup->hueSlider()->visible());
        slide(3.0f);
        EXPECT_NEAR(*a.hue, 3.0f, 0.05f);
        EXPECT_NEAR(worn(a.tool)->getHue(), 3.0f, 0.05f);
        if (a.tool == Makeup::kHair) continue;  // the plain hair is still hair
        EXPECT_EQ(worn(a.tool)->opacity(), Makeup::kWorn);
        turnSidePages(0);
        // Thumbnail 0, which takes the item off, is on the first side page, so the test goes back
        // as many pages as it went forward.
        for (int p = 0; p < a.sidePage; ++p) {
            tap(drawnAt(makeup->sidePrevious()));
            wait(0.6f);
        }
        tap(drawnAt(thumb(a.tool, 0)));
        wait(0.2f);
        EXPECT_EQ(*a.chosen, 0);
        EXPECT_EQ(worn(a.tool)->opacity(), Makeup::kNotWorn);
        EXPECT_FALSE(makeup->hueSlider()->visible());
    }
}

TEST_F(Accessories, TheLongNecklaceHangsOffCentreAndAnotherMovesBack) {
    enter();
    chooseTool(8, Makeup::kNecklace);
    turnSidePages(4);
    tap(drawnAt(makeup->necklaceThumb(12)));
    // Checked with no wait after the tap, so the necklace must be in its place within the tap's
    // own frames.
    EXPECT_FLOAT_EQ(makeup->necklace()->x(), 290.153717f);
    tap(drawnAt(makeup->sidePrevious()));
    wait(0.6f);
    tap(drawnAt(makeup->necklaceThumb(9)));
    EXPECT_FLOAT_EQ(makeup->necklace()->x(), 308);
}

TEST_F(Accessories, TheHairKeepsItsColourWhenTheHeadPieceToolTakesTheSlider) {
    // Set before enter(), so that the level starts with a head piece already worn in a hue
    // different from the hair's.
    WhichCrownTouch = 4;
    headwear_hue_color = 1.0f;
    enter();
    chooseTool(9, Makeup::kHair);
    slide(5.0f);
    ASSERT_NEAR(hair_hue_color, 5.0f, 0.05f);
    tap(drawnAt(makeup->tool(Makeup::kHeadPiece)));
    wait(0.5f);
    // Changing tools moves the slider from 5 to 1; that move must not be written into the hair's
    // hue as if the player had dragged it.
    EXPECT_NEAR(hair_hue_color, 5.0f, 0.05f);
    EXPECT_NEAR(makeup->hair()->getHue(), 5.0f, 0.05f);
    EXPECT_FLOAT_EQ(makeup->hueSlider()->value(), 1.0f) << "the slider shows the head piece's hue";
    slide(2.0f);
    EXPECT_NEAR(headwear_hue_color, 2.0f, 0.05f);
    EXPECT_NEAR(hair_hue_color, 5.0f, 0.05f);
}

}  // namespace
}  // namespace velmora
