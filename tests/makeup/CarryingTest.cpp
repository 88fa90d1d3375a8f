// What the finger carries: the tool in use, or its brush, lipstick or lash shape, rides 50 above the finger over
// everything with the Menu button out of the way, and goes straight home when the finger lifts; and the thumbnail
// chosen last is the one that wiggles.

#include <gtest/gtest.h>

#include <cmath>

#include "Classes/paint/DrawMakeover.h"
#include "Classes/shell/Globals.h"
#include "MakeupTest.h"

namespace velmora {
namespace {

constexpr int kLashShape = 100;  // 100 + k: lash shape k is taken instead of a tool

struct Carried {
    const char* what;
    int page;
    int tool;
    Sprite* (*item)(const Makeup*);
    bool hasShadow;
    int homeZ;
    int inUseAfter;  // the tool still in use once the finger has lifted
};

const Carried kCarried[] = {
    {"eyebrow eraser", 1, Makeup::kBrowEraser, [](const Makeup* m) { return m->tool(Makeup::kBrowEraser); }, true, 1,
     Makeup::kNoTool},
    {"lipstick", 6, Makeup::kFirstLipstick + 2, [](const Makeup* m) { return m->tool(Makeup::kFirstLipstick + 2); },
     true, 1, Makeup::kNoTool},
    {"glitter eyeshadow", 3, Makeup::kGlitterShadowPalette, [](const Makeup* m) { return m->shadowBrush(2); }, false,
     20, Makeup::kNoTool},
    {"blush", 5, Makeup::kBlushPalette, [](const Makeup* m) { return m->blushBrush(1); }, false, 20,
     Makeup::kBlushPalette},
    {"glitter lipstick", 7, Makeup::kFirstGlitterLipstick + 3, [](const Makeup* m) { return m->glitterLipstick(4); },
     false, 20, Makeup::kFirstGlitterLipstick + 3},
    {"lash shape", 4, kLashShape + 2, [](const Makeup* m) { return m->lashShapeSprite(2); }, true, 20, Makeup::kNoTool},
};

class Carrying : public test::MakeupTest {
protected:
    // The finger's place comes back from the screen's pixels, so to within a fraction of a unit.
    static bool near(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f; }
};

TEST_F(Carrying, TheItemRidesAboveTheFingerAndGoesHomeWhenItLifts) {
    for (const Carried& c : kCarried) {
        SCOPED_TRACE(c.what);
        enter();
        tapNextPage(c.page);
        Sprite* item = c.item(makeup);
        const Vec2 home = item->position();
        Node* shadow = c.hasShadow ? item->children().front() : nullptr;

        // Taken up where it lies, and held past the lock a fresh choice sets.
        down(c.tool >= kLashShape ? drawnAt(item) : drawnAt(makeup->tool(c.tool)));
        wait(1.0f);
        moveTo({300, 560});
        moveTo({320, 580});
        EXPECT_TRUE(near(item->position(), {320, 630}));
        EXPECT_EQ(item->z(), 100) << "over the other tools";
        EXPECT_FALSE(makeup->menuButton()->visible());
        if (shadow != nullptr) {
            EXPECT_FALSE(shadow->visible()) << "it is off the panel";
        }
        EXPECT_NE(makeup->drawMakeover()->drawMode, -1) << "and paints under the finger";

        up();
        EXPECT_EQ(item->position(), home);
        EXPECT_EQ(item->z(), c.homeZ);
        EXPECT_TRUE(makeup->menuButton()->visible());
        if (shadow != nullptr) {
            EXPECT_TRUE(shadow->visible());
        }
        EXPECT_FALSE(makeup->carrying());
        EXPECT_EQ(makeup->drawMakeover()->drawMode, -1) << "put down, it paints no more";
        EXPECT_EQ(makeup->toolInUse(), c.inUseAfter);
        EXPECT_EQ(makeup->heldLashShape(), 0);

        // A drag that follows carries only what is still in use, and paints nothing until it is chosen again.
        down({200, 600});
        moveTo({220, 620});
        EXPECT_EQ(near(item->position(), {220, 670}), c.inUseAfter != Makeup::kNoTool);
        EXPECT_EQ(makeup->drawMakeover()->drawMode, -1);
        up();
    }
}

TEST_F(Carrying, OnlyTheThumbnailChosenLastWigglesAndNoneNever) {
    enter();
    tap(drawnAt(makeup->tool(Makeup::kEyeLens)));
    wait(1.2f);
    for (int n = 0; n <= 3; ++n) EXPECT_EQ(makeup->lensThumb(n)->runningActionCount(), 0u) << "the plain eye: " << n;

    tap(drawnAt(makeup->lensThumb(2)));
    EXPECT_GT(makeup->lensThumb(2)->runningActionCount(), 0u);
    wait(0.3f);
    tap(drawnAt(makeup->lensThumb(3)));
    EXPECT_EQ(makeup->lensThumb(2)->runningActionCount(), 0u);
    EXPECT_EQ(makeup->lensThumb(2)->rotation(), 0) << "straightened";
    EXPECT_GT(makeup->lensThumb(3)->runningActionCount(), 0u);
    EXPECT_EQ(WhichEyeBallTouch, 3);

    tap(drawnAt(makeup->lensThumb(0)));
    EXPECT_EQ(WhichEyeBallTouch, 0);
    for (int n = 0; n <= 3; ++n) EXPECT_EQ(makeup->lensThumb(n)->runningActionCount(), 0u) << n;

    // Back on the page after another tool, the lens chosen last wiggles again once the page has shown for a second.
    tap(drawnAt(makeup->lensThumb(1)));
    tapNextPage();
    tap(drawnAt(makeup->bottomPrevious()));
    wait(0.6f);
    tap(drawnAt(makeup->tool(Makeup::kEyeLens)));
    wait(0.6f);
    EXPECT_EQ(makeup->lensThumb(1)->runningActionCount(), 0u);
    wait(0.5f);
    EXPECT_GT(makeup->lensThumb(1)->runningActionCount(), 0u);
}

}  // namespace
}  // namespace velmora
