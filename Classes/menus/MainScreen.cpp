// The title's nodes and its intro. What a tap does once the intro has opened the gate is in MainScreen_Touch.cpp.

#include "Classes/menus/MainScreen.h"

#include "Classes/menus/MenuKit.h"
#include "Classes/shell/Create.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Kit.h"
#include "Classes/shell/demoClass.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/ParticleSystem.h"

namespace velmora {
namespace {

// ---- the intro's clock, in seconds after the scene starts running ----
constexpr float kMusicAt = 1.0f;
constexpr float kZoomAt = 1.0f;
constexpr float kZoomSeconds = 0.8f;
constexpr float kPopupAt = 1.5f;
constexpr float kPlayPopAt = 2.5f;
constexpr float kTouchOpensAt = 3.5f;
constexpr float kButtonEntryAfterKiss = 2.0f;
constexpr float kIdleAfterButtons = 0.5f;

// The whole picture starts at double size about a point up and to the right, and zooms out to the squeezed title.
constexpr Vec2 kZoomAnchor{0.8f, 0.8f};
constexpr float kZoomStartScale = 2.0f;
constexpr float kZoomEndScaleX = 1.0f;  // and BtnScaleY upright, the squeeze of the tall phone
constexpr Vec2 kCentredAnchor{0.5f, 0.5f};
constexpr float kBackgroundStretchY = 1.25f;  // with the layer's 0.8 the backdrop fills the height again

constexpr int kTitleOffsetY = 128;  // titleLayer stands this much higher on a tall screen, which every screen is

struct Placed {
    const char* picture;
    Vec2 at;
};

constexpr Placed kClouds[] = {{"MS_cloud1.png", {-200, 885}}, {"MS_cloud1.png", {-200, 947}}};
constexpr float kCloudGoneX = 1500;
constexpr Vec2 kRainAt{120, 1134};
constexpr Vec2 kHeartsAt{253, 690};
constexpr Vec2 kGlitterAt{371, 556};
constexpr float kGlitterStretchX = 1.3f;
constexpr Vec2 kCoupleAt{617, -65};
constexpr float kCoupleScale = 0.5f;
constexpr Vec2 kPlayAt{236, 450};

constexpr Vec2 kLetterAt[MainScreen::kLetterCount] = {{150, 773}, {332, 698}, {128, 627}, {313, 566}, {211, 490}};

struct Water {
    Vec2 at;
    bool mirrored;
};
constexpr Water kWater[] = {{{93, -50}, true}, {{375, -8}, false}, {{792, -123}, true}};

// The drops splash on the open pond, left of the bank the couple stands on, between the lily pads and below the
// sound switch; a drop's ripple lies 22 below its centre.
constexpr Vec2 kDropAt[MainScreen::kDropCount] = {{78, -93},  {100, -40}, {160, -23}, {225, -78},
                                                  {290, -80}, {365, -96}, {398, -46}};

// The switches and share roll in from the left edge and stay, evenly spaced, wholly on screen: the intro places
// them at the spot the roll-in ends on, so the two never disagree.
struct RollIn {
    Vec2 start;
    Vec2 rest;
};
constexpr RollIn kSoundRoll{{-179, 110}, {75, 40}};
constexpr RollIn kMusicRoll{{-179, 222}, {75, 160}};
constexpr RollIn kShareRoll{{-179, 347}, {75, 280}};
constexpr float kRollSeconds = 0.5f;

// z of the title's layers of depth.
constexpr int kBackZ = 0;
constexpr int kTitleZ = 1;
constexpr int kPlayZ = 2;
constexpr int kSparkleZ = 10;
constexpr int kButtonZ = 11;

void resetMakeover() {
    isMakeupMaintain = false;
    WhichNecklaceTouch = WhichHairTouch = WhichEaringTouch = WhichCrownTouch = 0;
    WhichDressTouch = WhichPentTouch = WhichTopTouch = WhichShoesTouch = 0;
    for (float* hue : {&top_hue_color, &bottom_hue_color, &dress_hue_color, &shoes_hue_color, &bag_hue_color,
                       &hair_hue_color, &Nack_hue_color, &headwear_hue_color, &earing_hue_color, &Shrugs_hue_color}) {
        *hue = kResetHue;
    }
    WhichLevel = 0;  // the lens stays: the eye colour is the girl's own
}

}  // namespace

Scene* MainScreen::createScene() {
    return sceneHolding<MainScreen>();
}

MainScreen* MainScreen::create() {
    return createInitialised<MainScreen>();
}

bool MainScreen::init() {
    if (!Layer::init()) return false;
    resetMakeover();
    textures().clear();  // the last scene's pictures go before the title's come in
    titleOffsetY = kTitleOffsetY;

    buildBackdrop();
    Create_PlayArea();
    applySoundSwitches();

    background_->setScaleY(kBackgroundStretchY);
    setAnchor(kZoomAnchor);
    setScale(kZoomStartScale);

    entry_.enter(this, "Velmora : MainScreen", SceneInput::of(this));
    scheduleIntro();
    return true;
}

void MainScreen::buildBackdrop() {
    Size window = winSize();
    background_ = createSprite(this, "MS_bg.png", window.width / 2, window.height / 2);

    for (size_t i = 0; i < clouds_.size(); ++i) clouds_[i] = createSprite(this, kClouds[i].picture, kClouds[i].at);
    Vec2 home1 = kClouds[0].at, home2 = kClouds[1].at;
    clouds_[0]->run(repeatForever(sequence(moveTo(15 + 5 * menus::fraction(), {kCloudGoneX, home1.y}), place(home1),
                                           delay(1 + 4 * menus::fraction()))));
    clouds_[1]->run(repeatForever(sequence(delay(1 + 4 * menus::fraction()),
                                           moveTo(15 + 5 * menus::fraction(), {kCloudGoneX, home2.y}), place(home2))));

    rain_ = ParticleSystem::create("Z_rainAboveHouse.plist");
    rain_->setPosition(kRainAt);
    addChild(rain_, kBackZ);

    hearts_ = ParticleSystem::create("Heart_Particle.plist");
    hearts_->setPosition(kHeartsAt);
    addChild(hearts_, kSparkleZ);
    hearts_->stop();  // they start with the kiss

    glitter_ = createSprite(this, "main_GLITTER.png", kGlitterAt, kSparkleZ);
    glitter_->setScale(kGlitterStretchX, 1);
    glitter_->setOpacity(0);
}

void MainScreen::Create_PlayArea() {
    couple_ = createSkeletonAnimation(this, "Main.json", "Main.atlas", kCoupleScale, kCoupleAt, kBackZ);

    soundButton_ = createSprite(this, "micOn.png", kSoundRoll.start, kButtonZ);
    musicButton_ = createSprite(this, "bkgOn.png", kMusicRoll.start, kButtonZ);
    shareButton_ = createSprite(this, "Share.png", kShareRoll.start, kButtonZ);

    playButton_ = createSprite(this, "MS_play.png", kPlayAt, kPlayZ);
    playButton_->setScale(0);

    titleLayer_ = Layer::create();
    titleLayer_->setPosition(0, static_cast<float>(titleOffsetY));
    addChild(titleLayer_, kTitleZ);
    for (int i = 0; i < kLetterCount; ++i) {
        Sprite* letter = createSprite(titleLayer_, getFormatedString("MainText%d.png", i + 1), kLetterAt[i]);
        letter->setScale(0);
        letters_[static_cast<size_t>(i)] = letter;
    }

    for (size_t i = 0; i < water_.size(); ++i) {
        water_[i] = createSprite(this, getFormatedString("Ms_water%d.png", static_cast<int>(i) + 1), kWater[i].at);
        water_[i]->setFlippedX(kWater[i].mirrored);
    }
    for (size_t i = 0; i < drops_.size(); ++i) {
        drops_[i] = createSprite(this, "MainwaterDrop.png", kDropAt[i], kSparkleZ);
        drops_[i]->setScale(0);
    }
}

// The switches outlive the title: a tune switched off on an earlier visit stays silent, though it still starts.
void MainScreen::applySoundSwitches() {
    AudioEngine* audio = sound();
    if (music == 0) {
        if (audio != nullptr) audio->setMusicVolume(0);
        musicButton_->setImage("bkgOff.png");
    }
    if (effects == 0) {
        if (audio != nullptr) audio->setEffectsVolume(0);
        soundButton_->setImage("micOff.png");
    }
}

void MainScreen::scheduleIntro() {
    scheduleOnce(&MainScreen::showCustomPopup, kPopupAt);
    scheduleOnce(&MainScreen::StartMusic, kMusicAt);
    scheduleOnce(&MainScreen::StartEffect, kZoomAt);

    playButton_->run(sequence(delay(kPlayPopAt), scaleTo(0.3f, 1.2f), scaleTo(0.3f, 1)));
    Touch_Method(kTouchOpensAt);
    for (auto [button, roll] : {std::pair{soundButton_, kSoundRoll}, std::pair{musicButton_, kMusicRoll},
                                std::pair{shareButton_, kShareRoll}}) {
        button->run(
            sequence(delay(kTouchOpensAt), spawn(rotateBy(kRollSeconds, 360), moveTo(kRollSeconds, roll.rest))));
    }
}

void MainScreen::StartMusic() {
    menus::playMenuMusic("main screen.mp3");
}

// The zoom-out pivots on the upper right, where the couple's faces are. Scaled about that point the squeezed
// title would stop short of the bottom edge and then jump when the kiss centres the anchor, so the layer glides
// down as it shrinks, by just what lands it where the centred anchor holds it.
void MainScreen::StartEffect() {
    Size window = winSize();
    Vec2 landing{(kCentredAnchor.x - kZoomAnchor.x) * window.width * (1 - kZoomEndScaleX),
                 (kCentredAnchor.y - kZoomAnchor.y) * window.height * (1 - BtnScaleY)};
    run(sequence(spawn(scaleTo(kZoomSeconds, kZoomEndScaleX, BtnScaleY), moveTo(kZoomSeconds, landing)),
                 call([this] { ThisAnchorPointChange(); })));
}

void MainScreen::showCustomPopup() {
    demoClass::QoviPromotion_ShowMoreButton();
    demoClass::QoviPromotion_ShowHomeScreenPopup(true);
}

void MainScreen::ThisAnchorPointChange() {
    couple_->setAnimation(1, "Kiss", true);
    setAnchor(kCentredAnchor);
    setPosition(0, 0);  // the centred anchor holds the picture where the glide left it
    for (int i = 0; i < kLetterCount; ++i) {
        letters_[static_cast<size_t>(i)]->run(sequence(delay(0.05f * static_cast<float>(i + 1)), scaleTo(0.4f, 1)));
    }
    hearts_->reset();
    glitter_->run(sequence(delay(0.5f), fadeTo(0.2f, 150), fadeTo(0.2f, 0), fadeTo(0.2f, 150), fadeTo(0.2f, 0),
                           fadeTo(0.2f, 255)));
    scheduleOnce(&MainScreen::buttonentry, kButtonEntryAfterKiss);
}

void MainScreen::buttonentry() {
    playButton_->run(repeatForever(sequence(scaleTo(0.3f, 0.8f), scaleTo(0.3f, 1), delay(1 + 3 * menus::fraction()))));
    for (auto [button, roll] : {std::pair{soundButton_, kSoundRoll}, std::pair{musicButton_, kMusicRoll},
                                std::pair{shareButton_, kShareRoll}}) {
        button->setPosition(roll.rest);
        button->run(repeatForever(sequence(rotateTo(0.5f, 5), rotateTo(0.5f, 0))));
    }
    scheduleOnce(&MainScreen::TitleIdleEffect, kIdleAfterButtons);
}

void MainScreen::TitleIdleEffect() {
    for (size_t i = 0; i < drops_.size(); ++i) {
        float wait = static_cast<float>(i + 1) * (0.1f + 0.4f * menus::fractionToOne());
        drops_[i]->run(
            repeatForever(sequence(delay(wait), elasticOut(scaleTo(0.8f, 1), 0.8f), delay(0.2f), scaleTo(0, 0))));
    }
    titleLayer_->run(repeatForever(sequence(scaleTo(0.4f, 1.05f), scaleTo(0.4f, 1), delay(2 + 3 * menus::fraction()))));
}

void MainScreen::Touch_Method(float seconds) {
    DisableTouch();
    unschedule(&MainScreen::EnableTouch);
    scheduleOnce(&MainScreen::EnableTouch, seconds);
}

void MainScreen::EnableTouch() {
    entry_.setTouchEnabled(true);
}

void MainScreen::DisableTouch() {
    entry_.setTouchEnabled(false);
}

void MainScreen::navigate() {
    entry_.leave(Destination::Story);
}

void MainScreen::onKeyReleased(KeyCode code, Event*) {
    if (code == KeyCode::Back) demoClass::getInstance();
}

}  // namespace velmora
