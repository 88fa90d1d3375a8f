// The wardrobe's set-up: the room, the girl as the makeover left her, both panels with every thumbnail, the slider,
// the timed start, the eye that follows the finger and the way back to the board.

#include "Classes/dressup/dressupView.h"

#include <string>

#include "Classes/figure/HueSlider.h"
#include "Classes/paint/SpriteWithHue.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Kit.h"
#include "Classes/shell/Navigation.h"
#include "Classes/shell/ParticleSetup.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Slider.h"

namespace velmora {
namespace {

constexpr int kWardrobeLevel = 4;
constexpr int kParticlesZ = 100;
constexpr int kMenuZ = 100;
constexpr int kSliderZ = 90;
constexpr int kRoomZ = 0;
constexpr int kItemArrowZ = 1;

constexpr Vec2 kWindowCentre{384, 512};
constexpr float kMenuRowY = 960;  // plus 2 x I5_Height
constexpr float kMenuX = 80;
constexpr Vec2 kSliderAt{100, 512 + 150};
constexpr float kRoomStretchY = 1.27f;  // the room fills the tall screen the squeeze leaves

constexpr float kOpeningVoiceAfter = 0.5f;
constexpr float kOpeningVoiceHold = 3.0f;
constexpr float kPanelArrivesAfter = 1.0f;
constexpr float kTabMirroredAfter = 1.5f;
constexpr float kEyeFollow = 0.004f;

constexpr Vec2 kPanelBgAt{691, 530};
constexpr Vec2 kNextAt{714, 233};
constexpr Vec2 kPrevAt{714, 820};
constexpr Vec2 kCategoryTabAt{600, 238};
constexpr Vec2 kItemTabAt{612, 238};
constexpr Vec2 kParkedThumb{1714, 820};  // where every thumbnail is made

constexpr Vec2 kCategoryPlaces[] = {{},         {708, 749}, {708, 638}, {708, 528}, {708, 416},
                                    {708, 304}, {708, 749}, {708, 638}, {708, 528}};

// Where each item thumbnail of a category stands, from item 0 ("none"); a page shows a run of them in one column.
// Thumbnails past the places given keep where they were made, off the panel.
struct ThumbPlaces {
    int count;
    Vec2 at[15];
};
constexpr Vec2 kOffScreen{100000, 100000};                                  // head pieces 10-12 are not offered here
constexpr Vec2 kD1{710, 671}, kD2{710, 485}, kD3{707, 294};                 // three dresses a page
constexpr Vec2 kR1{708, 721}, kR2{708, 580}, kR3{709, 442}, kR4{707, 295};  // four accessories a page
// clang-format off
const ThumbPlaces kItemPlaces[] = {
    {},
    {11, {{710, 702}, {710, 520}, {709, 300}, {710, 702}, {710, 509}, {709, 341}, {710, 702}, {710, 509}, {709, 341},
          {710, 702}, {710, 509}}},
    {13, {{709, 753}, {709, 657}, {709, 562}, {706, 473}, {709, 386}, {709, 295}, {709, 753}, {709, 657}, {709, 562},
          {706, 473}, kOffScreen, kOffScreen, kOffScreen}},
    {15, {kD1, kD2, kD3, kD1, kD2, kD3, kD1, kD2, kD3, kD1, kD2, kD3, {710, 671}, {710, 510}, {707, 330}}},
    {12, {kR1, kR2, kR3, kR4, kR1, kR2, kR3, kR4, kR1, kR2, kR3, kR4}},
    {13, {kR1, kR2, kR3, kR4, kR1, kR2, kR3, kR4, kR1, kR2, kR3, kR4, {708, 721}}},
    {11, {{708, 731}, {708, 620}, {709, 462}, {707, 305}, {708, 721}, {708, 580}, {709, 442}, {707, 315}, {720, 700},
          {708, 580}, {709, 420}}},
    {11, {{708, 721}, {708, 580}, {709, 442}, {707, 310}, {708, 721}, {708, 580}, {709, 442}, {707, 315}, {708, 721},
          {708, 580}, {709, 442}}},
    {12, {{708, 721}, {708, 580}, {709, 442}, {707, 305}, {708, 721}, {708, 580}, {709, 442}, {707, 305}, {708, 721},
          {708, 580}, {709, 442}, {707, 305}}},
};
// clang-format on

}  // namespace

Scene* dressupView::createScene() {
    return sceneHolding<dressupView>();
}

dressupView* dressupView::create() {
    return createInitialised<dressupView>();
}

bool dressupView::init() {
    if (!Layer::init()) return false;
    WhichLevel = kWardrobeLevel;

    particles = ParticleSetup::create();
    if (particles != nullptr) addChild(particles, kParticlesZ);
    subPage = mainPage = 1;
    menuButton = createSprite(this, "Menu.png", {kMenuX, kMenuRowY + 2.0f * static_cast<float>(I5_Height)}, kMenuZ);
    background = createSprite(this, "Dressup_bg.png", kWindowCentre, kRoomZ);

    hueSlider = createHueSlider(this, kSliderAt, kSliderZ, [this](Slider* sender) { valueChanged(sender); });
    setHueSliderValue(hueSlider, hair_hue_color);  // no category is open: nothing is recoloured

    characterLayer = Layer::create();
    addChild(characterLayer, kRoomZ);
    girl.build(characterLayer, kWardrobePlacement);

    createCategoryPanel();
    createItemPanel();

    scheduleOnce(&dressupView::Start_Vocal, kOpeningVoiceAfter);
    vocalLock = true;
    scheduleOnce(&dressupView::funSoundON, kOpeningVoiceHold);

    InitMaintain();

    entry_.enter(this, "Velmora : dressupView", SceneInput::of(this));
    Director::get()->dispatcher().setEnabled(true);

    if (isIphone5) {
        setScaleY(BtnScaleY);
        background->setScaleY(kRoomStretchY);
    }
    return true;
}

void dressupView::createCategoryPanel() {
    mainPanel = Layer::create();
    addChild(mainPanel, kRoomZ);
    mainPanel->setPosition(kPanelAwayX, 0);
    mainPanelBg = createSprite(mainPanel, "dressup_panel.png", kPanelBgAt);
    mainNext = createSprite(mainPanel, "dressup_next.png", kNextAt);
    mainPrev = createSprite(mainPanel, "dressup_prev.png", kPrevAt);
    mainPrev->setOpacity(kArrowInert);
    for (int c = kHair; c <= kShoes; ++c) {
        mainThumb[ix(c)] = createSprite(mainPanel, getFormatedString("dressup_mainThumb%d.png", c), kCategoryPlaces[c]);
        if (c > kFirstPageCategories) mainThumb[ix(c)]->setScale(0);
    }
    backSubPanel = createSprite(mainPanel, "dressup_backSubPanel.png", kCategoryTabAt);
    backSubPanel->setFlippedX(true);

    mainPanel->run(sequence(delay(kPanelArrivesAfter), moveTo(kSlideSeconds, {0, 0})));
    // Busy until the panel has arrived, so the tab cannot tuck it away on its way in.
    backSubPanel->run(sequence(delay(kTabMirroredAfter), flipX(true)));
}

void dressupView::createItemPanel() {
    subPanel = Layer::create();
    addChild(subPanel, kRoomZ);
    subPanel->setPosition(kPanelAwayX, 0);
    subPanelBg = createSprite(subPanel, "dressup_panel.png", kPanelBgAt);
    // The lowest and highest thumbnails of a page reach over the arrows, which answer first: so they are drawn on
    // top, where the finger finds them.
    subNext = createSprite(subPanel, "dressup_next.png", kNextAt, kItemArrowZ);
    subPrev = createSprite(subPanel, "dressup_prev.png", kPrevAt, kItemArrowZ);
    subPrev->setOpacity(kArrowInert);

    // All 99 are made now and only shown or hidden by scale afterwards: nothing loads while she is dressed.
    for (int c = kHair; c <= kShoes; ++c) {
        for (int n = 1; n <= itemCount[ix(c)]; ++n) {
            std::string picture = "dressup_sidethumb_" + std::to_string(c) + "_" + std::to_string(n) + ".png";
            sideThumb[ix(c)][ix(n)] = createSprite(subPanel, picture, kParkedThumb);
        }
    }
    for (int c = kHair; c <= kShoes; ++c) sideThumb[ix(c)][0] = createSprite(subPanel, "M_sidenone.png", kParkedThumb);
    for (int c = kHair; c <= kShoes; ++c) {
        const ThumbPlaces& places = kItemPlaces[c];
        for (int n = 0; n < places.count; ++n) sideThumb[ix(c)][ix(n)]->setPosition(places.at[n]);
    }
    backMainPanel = createSprite(subPanel, "dressup_backMainPanel.png", kItemTabAt);
}

// What the earlier levels left: the face, the lens, and what she wore here last time, its thumbnail wiggling.
void dressupView::InitMaintain() {
    girl.dressFromMakeover(this, [this](int garment, int item) {
        switch (garment) {
            case kNecklace:
            case kHair:
            case kEarrings:
            case kHeadPiece:
                wiggle(sideThumb[ix(garment)][ix(item)]);
                break;
            default:
                setHueSliderValue(hueSlider, *garmentKind(garment).hue);
                break;
        }
    });
}

void dressupView::DoEyeRotation() {
    girl.eyeBall->setPosition(eyeRest + (touchPoint - eyeRest) * kEyeFollow);
}

void dressupView::StopEyeRotation() {
    girl.eyeBall->setPosition(eyeRest);
}

void dressupView::funSoundON() {
    vocalLock = false;
}

// The opening line plays though the voice lock is set: the lock keeps the other lines off it.
void dressupView::Start_Vocal() {
    if (AudioEngine* audio = sound()) audio->playEffect("its time for dresup can you help me.mp3");
}

void dressupView::EnableTouch() {
    entry_.setTouchEnabled(true);
}

void dressupView::DisableTouch() {
    entry_.setTouchEnabled(false);
}

void dressupView::LevelRedirect() {
    entry_.leave(Destination::Board);
}

void dressupView::onKeyReleased(KeyCode code, Event*) {
    if (code != KeyCode::Back) return;
    DisableTouch();
    if (AudioEngine* audio = sound()) audio->stopAllEffects();
    LevelRedirect();
}

}  // namespace velmora
