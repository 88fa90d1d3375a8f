// The spa played in the test's own frame loop, by touches on the screen as a player gives them, where a trace cannot
// show what matters: the makeover it resets, when it starts to listen, how a wash taken up again fades the face, and
// how a mask given up is wiped.

#include <functional>
#include <vector>

#include "Classes/shell/Globals.h"
#include "Classes/spa/Spa_View.h"
#include "menus/MenusTest.h"

namespace velmora::test {
namespace {

// The level is squeezed by 0.8 about the window's centre: where a point of the level shows on screen.
Vec2 onScreen(Vec2 level) {
    return {level.x, 512 + 0.8f * (level.y - 512)};
}

// Homes of the tools in the level (the panel hangs 2.85 x 44 below its drawing).
constexpr Vec2 kMaskBrush{176, 123.6f};
constexpr Vec2 kMaskTube{140, 117.6f};
constexpr Vec2 kShower{655, 181.6f};
constexpr Vec2 kSoap{60, 137.6f};
constexpr Vec2 kOtherSoap{200, 137.6f};
constexpr Vec2 kPimpleRemover{192, 55.6f};
constexpr Vec2 kTweezer{543, 58.6f};
constexpr Vec2 kNextArrow{650, -25.4f};
constexpr Vec2 kMenu{80, 1048};
constexpr Vec2 kShowerOverFace{408, 380};  // its water falls on the middle of the face
constexpr Vec2 kTowel{389, 67.6f};

// The water drops, and where the finger holds the towel so that it dries one.
const std::vector<Vec2> kDrops = {
    {287.16f, 750.61f}, {335.08f, 768.58f}, {444.9f, 760.59f},  {360.04f, 721.66f}, {341.07f, 570.9f},
    {387.99f, 771.57f}, {391.99f, 682.72f}, {443.9f, 567.91f},  {375.01f, 631.8f},  {482.84f, 563.91f},
    {265.19f, 568.91f}, {304.13f, 556.93f}, {460.87f, 529.97f}, {401.97f, 590.87f}, {283.17f, 526.98f},
    {442.9f, 501.02f},  {312.12f, 503.01f}, {404.97f, 740.62f},
};
constexpr Vec2 kTowelReach{18, 168};

// The face checkpoints a mask must cover.
const std::vector<Vec2> kFaceCheckpoints = {
    {291.15f, 499.02f}, {343.07f, 719.66f}, {351.05f, 761.59f}, {416.95f, 759.59f}, {477.85f, 721.66f},
    {242.23f, 595.86f}, {255.21f, 549.94f}, {298.14f, 541.95f}, {326.09f, 468.07f}, {415.95f, 459.09f},
    {447.89f, 487.04f}, {475.85f, 525.98f}, {334.08f, 560.92f}, {372.02f, 446.11f}, {378.01f, 596.86f},
    {516.78f, 588.87f}, {417.94f, 572.9f},  {402.97f, 717.66f}, {375.01f, 667.74f}, {379.01f, 630.8f},
    {287.16f, 735.63f}, {475.85f, 565.91f},
};
// Where each tool lays its mask, from the finger.
constexpr Vec2 kBrushReach{-45, 180};
constexpr Vec2 kHandReach{0, 50};

class SpaTest : public MenusTest {
protected:
    Spa_View* enter() {
        spa = run<Spa_View>(&Spa_View::createScene);
        return spa;
    }
    void awake() { wait(4.0f); }
    void nextPage() {
        tap(onScreen(kNextArrow));
        wait(0.7f);
    }
    void press(Vec2 level) {
        finger = level;
        down(onScreen(level));
    }
    // Even moves of the finger to a point of the level, calling `eachFrame` after each.
    void glide(Vec2 level, int steps, const std::function<void()>& eachFrame = {}) {
        Vec2 from = finger;
        for (int i = 1; i <= steps; ++i) {
            finger = from + (level - from) * (static_cast<float>(i) / static_cast<float>(steps));
            moveTo(onScreen(finger));
            if (eachFrame) eachFrame();
        }
    }
    void lift() {
        up(onScreen(finger));
        wait(0.7f);
    }
    // More than fifty moves of the water over the face, which bring the drops on any page.
    void showerOverTheFaceTillTheDropsCome() {
        press(kShower);
        glide(kShowerOverFace, 10);
        for (int i = 0; i < 30; ++i) {
            glide(kShowerOverFace + Vec2{6, 6}, 1);
            glide(kShowerOverFace, 1);
        }
        lift();
    }
    void paintMask(Vec2 tool, Vec2 reach, size_t checkpoints) {
        press(tool);
        for (size_t i = 0; i < checkpoints; ++i) glide(kFaceCheckpoints[i] - reach, 3);
        lift();
    }

    Spa_View* spa = nullptr;
    Vec2 finger;
};

TEST_F(SpaTest, EnteringStartsAFreshMakeoverAndListensOnlyOnceTheIntroHasBeenSpoken) {
    isMakeupMaintain = true;
    WhichHairTouch = WhichCrownTouch = WhichEaringTouch = WhichNecklaceTouch = 3;
    WhichEyeBallTouch = WhichDressTouch = 4;
    hair_hue_color = Shrugs_hue_color = 1.5f;
    ASSERT_NE(enter(), nullptr);
    EXPECT_EQ(WhichLevel, 1);
    EXPECT_FALSE(isMakeupMaintain);
    EXPECT_EQ(WhichHairTouch + WhichCrownTouch + WhichEaringTouch + WhichNecklaceTouch, 0);
    EXPECT_FLOAT_EQ(hair_hue_color, kResetHue);
    EXPECT_FLOAT_EQ(Shrugs_hue_color, kResetHue);
    EXPECT_EQ(WhichEyeBallTouch, 4) << "the eye lens and the clothes stay chosen";
    EXPECT_EQ(WhichDressTouch, 4);

    standInFor(Destination::Board);
    wait(2.0f);
    EXPECT_EQ(played("my face is looking ugly i need a spa treatment.mp3"), 1);
    tap(onScreen(kSoap));
    tap(onScreen(kNextArrow));
    backKey();
    wait(1.7f);  // 3.8 s in
    EXPECT_FALSE(director().dispatcher().enabled());
    EXPECT_EQ(played("tap button.mp3"), 0);
    EXPECT_EQ(spa->page(), spa::kSoapPage);
    EXPECT_EQ(standInsMade, 0);

    wait(0.2f);
    EXPECT_TRUE(director().dispatcher().enabled());
    tap(onScreen(kNextArrow));
    EXPECT_EQ(spa->page(), spa::kMask1Page);
    EXPECT_EQ(played("Tool Entry & Exit 1.mp3"), 1);
}

TEST_F(SpaTest, TheMenuLeadsToTheVillageHalfASecondAfterItsTap) {
    enter();
    standInFor(Destination::Board);
    awake();
    tap(onScreen(kMenu));
    EXPECT_FALSE(director().dispatcher().enabled()) << "a second tap cannot follow";
    wait(0.4f);
    EXPECT_EQ(standInsMade, 0);
    wait(0.2f);
    EXPECT_EQ(standInsMade, 1);
    EXPECT_EQ(lastStandIn, Destination::Board);
}

TEST_F(SpaTest, TheBackKeyLeadsToTheVillageAtOnceWhenAwake) {
    enter();
    standInFor(Destination::Board);
    awake();
    backKey();
    EXPECT_EQ(standInsMade, 1);
    EXPECT_EQ(lastStandIn, Destination::Board);
}

// The wash lowers the dirt with the mask. Broken off and taken up again, the dirt reaches nothing before the mask
// does; it must stay gone rather than wrap round to opaque.
TEST_F(SpaTest, AWashBrokenOffAndTakenUpAgainNeverBringsTheDirtBack) {
    enter();
    awake();
    nextPage();
    paintMask(kMaskBrush, kBrushReach, kFaceCheckpoints.size());
    ASSERT_EQ(spa->treatmentsCounted(), 1) << "mask 1";

    press(kShower);
    glide(kShowerOverFace, 20);
    frames(4);
    lift();
    uint8_t dirtLeft = spa->dirtSprite()->opacity();
    ASSERT_GT(dirtLeft, 0);
    ASSERT_LT(dirtLeft, 255);
    EXPECT_EQ(spa->treatmentsCounted(), 1) << "a wash broken off counts nothing";

    paintMask(kMaskBrush, kBrushReach, kFaceCheckpoints.size());
    EXPECT_EQ(spa->treatmentsCounted(), 1) << "mask 1 again counts nothing";
    EXPECT_EQ(spa->maskOverlay(1)->opacity(), 255);

    std::vector<uint8_t> dirt;
    auto watch = [&] { dirt.push_back(spa->dirtSprite()->opacity()); };
    press(kShower);
    glide(kShowerOverFace, 20, watch);
    for (int frame = 0; frame < 120 && spa->treatmentsCounted() < 2; ++frame) {
        frames(1);
        watch();
    }
    EXPECT_EQ(spa->treatmentsCounted(), 2) << "the wash";
    for (size_t i = 1; i < dirt.size(); ++i) ASSERT_LE(dirt[i], dirt[i - 1]) << "frame " << i;
    EXPECT_EQ(dirt.back(), 0);
    EXPECT_EQ(spa->maskOverlay(1)->opacity(), 0);
}

// The treatments of a page come in their order: water and towel before their turn do what they show and count
// nothing.
TEST_F(SpaTest, TheShowerAndTheTowelBeforeTheirTurnCountNothing) {
    enter();
    awake();
    // Page 0 without soap: enough water on the face brings drops, and drying them counts nothing.
    showerOverTheFaceTillTheDropsCome();
    ASSERT_TRUE(spa->drop(1)->visible());
    EXPECT_EQ(spa->towelSprite()->opacity(), 255);
    press(kTowel);
    for (Vec2 drop : kDrops) glide(drop - kTowelReach, 4);
    lift();
    for (int k = 1; k <= spa::kDropCount; ++k) EXPECT_FALSE(spa->drop(k)->visible()) << k;
    EXPECT_EQ(spa->treatmentsCounted(), 0);

    // Page 1 with mask 1 half painted: the water takes the mask off but leaves the dirt.
    nextPage();
    paintMask(kMaskBrush, kBrushReach, 2);
    ASSERT_LT(spa->maskProgress(), spa::kMaskDone);
    press(kShower);
    glide(kShowerOverFace, 20);
    wait(1.0f);
    lift();
    EXPECT_EQ(spa->maskOverlay(1)->opacity(), 0);
    EXPECT_EQ(spa->dirtSprite()->opacity(), 255);
    EXPECT_EQ(spa->treatmentsCounted(), 0);
}

// Emma asks for each tool as it is first picked up, and then lets the child work: a prompt does not come again within
// its cool-down, and the towel's not again on the same visit of the page, whatever was held in between.
TEST_F(SpaTest, APickUpPromptSpeaksOnceAndKeepsQuietThroughItsCoolDown) {
    enter();
    awake();
    showerOverTheFaceTillTheDropsCome();
    ASSERT_EQ(spa->towelSprite()->opacity(), 255) << "the water brought the drops";
    for (Vec2 tool : {kTowel, kShower, kTowel, kShower, kTowel}) {
        press(tool);
        lift();
    }
    wait(15.0f);  // past the longest cool-down: the page visit alone keeps it quiet now
    press(kTowel);
    lift();
    EXPECT_EQ(played("use the towel.mp3"), 1);

    struct Prompt {
        int page;
        Vec2 first, again;
        const char* voice;
    };
    const Prompt kPrompts[] = {
        {spa::kSoapPage, kSoap, kOtherSoap, "use the soap.mp3"},
        {spa::kMask1Page, kMaskBrush, kMaskBrush, "apply the cream.mp3"},
        {spa::kPimplePage, kPimpleRemover, kPimpleRemover, "remove all the pimples.mp3"},
        {spa::kBrowPage, kTweezer, kTweezer, "4 SHAPE UP THE EYE BROWS.mp3"},
    };
    for (const Prompt& prompt : kPrompts) {
        while (spa->page() < prompt.page) nextPage();
        for (Vec2 tool : {prompt.first, prompt.again}) {
            press(tool);
            lift();
        }
        EXPECT_EQ(played(prompt.voice), 1) << prompt.voice;
    }
}

TEST_F(SpaTest, MaskThreeGivenUpIsWipedAndTheNextPickUpStartsItAfresh) {
    enter();
    awake();
    for (int page = 1; page <= 6; ++page) nextPage();
    ASSERT_EQ(spa->page(), spa::kMask3Page);

    press(kMaskTube);
    EXPECT_EQ(spa->tool(), spa::kMaskHand);
    for (size_t i = 0; i < 3; ++i) glide(kFaceCheckpoints[i] - kHandReach, 3);
    EXPECT_GT(spa->maskProgress(), 1);
    EXPECT_EQ(spa->maskOverlay(3)->opacity(), 255);
    lift();
    EXPECT_EQ(spa->maskOverlay(3)->opacity(), 0);

    press(kMaskTube);
    EXPECT_EQ(spa->maskOverlay(3)->opacity(), 255);
    EXPECT_EQ(spa->maskProgress(), 0);
    lift();
    EXPECT_EQ(spa->treatmentsCounted(), 0);
}

}  // namespace
}  // namespace velmora::test
