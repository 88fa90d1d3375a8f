// The level board: where it opens, the drag, the five houses and their signboards, Home and the back key, and a
// house that is still hit where it is drawn when a banner has squeezed the screen.

#include <gtest/gtest.h>

#include "Classes/engine_ext/BannerSqueeze.h"
#include "Classes/menus/LevelScreen.h"
#include "Classes/menus/MainScreen.h"
#include "Classes/shell/Globals.h"
#include "MenusTest.h"

namespace velmora {
namespace {

constexpr Destination kLevelOf[] = {Destination::Title, Destination::Spa,     Destination::Makeup,
                                    Destination::Nails, Destination::DressUp, Destination::Photo};

class Board : public test::MenusTest {
protected:
    Board() {
        for (Destination to : kLevelOf) standInFor(to);
    }
    LevelScreen* enter(int fromLevel) {
        WhichLevel = fromLevel;
        return board = run<LevelScreen>(&LevelScreen::createScene);
    }
    // Lets the fade after a choice run out; the destination stood in for, or nothing.
    std::optional<Destination> arrived(float seconds = 1.5f) {
        int before = standInsMade;
        wait(seconds);
        if (standInsMade == before) return std::nullopt;
        return lastStandIn;
    }
    LevelScreen* board = nullptr;
};

TEST_F(Board, OpensOnThePartOfTheVillageOfTheLevelJustLeft) {
    struct Case {
        int fromLevel;
        float y;
    };
    for (Case c : {Case{1, 179}, Case{2, 179}, Case{3, 179}, Case{4, 179}, Case{5, -179}}) {
        enter(c.fromLevel);
        EXPECT_FLOAT_EQ(board->boardLayer()->y(), c.y) << c.fromLevel;
        drag({384, 500}, {384, 450});
        EXPECT_FLOAT_EQ(board->boardLayer()->y(), std::max(c.y - 50, -179.0f)) << "drags count at once";
        director().end();
    }
}

TEST_F(Board, AfterTheStoryTheVillageGlidesDownAndIgnoresTheFingerForThreeSeconds) {
    enter(0);
    EXPECT_FLOAT_EQ(board->boardLayer()->y(), -179);
    EXPECT_EQ(played("level  music.mp3"), 1);
    wait(0.4f);
    EXPECT_FLOAT_EQ(board->boardLayer()->y(), -179);
    drag({384, 500}, {384, 300});
    tap(drawnAt(board->homeButton()));
    tap(drawnAt(board->house(4)));
    EXPECT_EQ(arrived(2.0f), std::nullopt);
    wait(1.2f);
    EXPECT_FLOAT_EQ(board->boardLayer()->y(), 179);
    EXPECT_TRUE(board->entry().touchListener()->enabled());
}

TEST_F(Board, ADragIsRelativeToTheFingerAndStopsAtEitherEnd) {
    enter(1);
    down({300, 600});
    moveTo({300, 560});
    EXPECT_FLOAT_EQ(board->boardLayer()->y(), 139) << "no jump to the finger";
    moveTo({300, 100});
    EXPECT_FLOAT_EQ(board->boardLayer()->y(), -179);
    moveTo({300, 1000});
    EXPECT_FLOAT_EQ(board->boardLayer()->y(), 179);
    up({300, 1000});
    EXPECT_TRUE(logged("Background_Layer179.000000"));
}

TEST_F(Board, EachHouseAndItsSignboardOpenItsLevel) {
    for (int j = 1; j <= LevelScreen::kHouseCount; ++j) {
        for (bool onSign : {false, true}) {
            SCOPED_TRACE(std::to_string(j) + (onSign ? " sign" : " house"));
            enter(j);
            sounds.clear();
            if (j == 5) wait(0.1f);
            Node* target = onSign ? static_cast<Node*>(board->signboard(j)) : board->house(j);
            // A sign answers on its lower half, where the child reads its name.
            Vec2 at = onSign ? target->parent()->toWorldSpace(target->position() + Vec2(0, 20)) : drawnAt(target);
            tap(at);
            EXPECT_EQ(WhichLevel, j);
            EXPECT_EQ(played("particle 1.mp3"), 1);
            EXPECT_FALSE(board->entry().touchListener()->enabled());
            EXPECT_EQ(arrived(), kLevelOf[j]);
            director().end();
        }
    }
}

TEST_F(Board, ADragThatEndsOnAHouseOnlyScrolls) {
    enter(1);
    Vec2 house = drawnAt(board->house(1));
    drag(house + Vec2(0, 12), house);
    EXPECT_EQ(WhichLevel, 1);
    EXPECT_TRUE(board->entry().touchListener()->enabled());
    EXPECT_EQ(arrived(), std::nullopt);
}

TEST_F(Board, ATapAboveASignsMiddleOrOnBareGroundOpensNothing) {
    enter(1);
    Sprite* sign = board->signboard(1);
    tap(sign->parent()->toWorldSpace(sign->position() + Vec2(0, sign->contentSize().height * 0.8f)));
    tap({700, 300});
    EXPECT_TRUE(board->entry().touchListener()->enabled());
    EXPECT_EQ(arrived(), std::nullopt);
}

TEST_F(Board, HomeAndTheBackKeyReturnToTheTitle) {
    enter(2);
    drag({300, 500}, drawnAt(board->homeButton()));  // a drag that ends on Home counts
    EXPECT_EQ(played("tap button.mp3"), 1);
    EXPECT_EQ(WhichLevel, 0);
    EXPECT_EQ(arrived(0.45f), std::nullopt);
    EXPECT_EQ(arrived(1.2f), Destination::Title);
    director().end();

    enter(3);
    wait(0.5f);
    backKey();
    EXPECT_EQ(arrived(), std::nullopt) << "the back key sleeps for a second";
    int made = standInsMade;
    backKey();
    EXPECT_EQ(standInsMade, made + 1);
    EXPECT_EQ(lastStandIn, Destination::Title);
}

TEST_F(Board, AfterAChoiceNothingElseOnTheBoardActs) {
    enter(1);
    tap(drawnAt(board->house(3)));
    tap(drawnAt(board->house(1)));
    tap(drawnAt(board->homeButton()));
    EXPECT_EQ(WhichLevel, 3);
    EXPECT_EQ(arrived(), Destination::Nails);
    EXPECT_EQ(standInsMade, 1);
}

// Squeezed for a banner, the village is drawn lower and flatter; a house is hit where the child sees it. The tap
// is near the foot of the nail salon, to the right of its sign: on the drawn house, off the house's box where the
// unsqueezed screen would have it.
TEST_F(Board, UnderABannerSqueezeAHouseIsHitWhereItIsDrawn) {
    enter(1);
    banner::onBannerHeight("79");
    wait(0.6f);
    ASSERT_FLOAT_EQ(director().runningScene()->scaleY(), 0.8f);
    Sprite* house = board->house(3);
    Vec2 inBoard = board->toNodeSpace(house->parent()->toWorldSpace(house->position())) + Vec2(86, -73);
    tap(board->toWorldSpace(inBoard));
    EXPECT_EQ(WhichLevel, 3);
    EXPECT_EQ(arrived(), Destination::Nails);
}

TEST_F(Board, TheSignsShowTheirPaintedNamesAndNoLabel) {
    enter(1);
    wait(2.0f);
    for (int j = 1; j <= LevelScreen::kHouseCount; ++j) {
        EXPECT_FALSE(board->signLabel(j)->visible());
        EXPECT_EQ(board->signboard(j)->texture()->debugName(), "Level_EnglishBoard" + std::to_string(j) + ".png");
    }
    EXPECT_TRUE(errors().empty()) << errors().front();
}

}  // namespace
}  // namespace velmora
