// The village: its nodes, its opening scroll and the drag that moves it.

#include "Classes/menus/LevelScreen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/engine_ext/LabelWrap.h"
#include "Classes/menus/MenuKit.h"
#include "Classes/shell/Create.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Kit.h"
#include "Classes/shell/ParticleSetup.h"
#include "Classes/shell/demoClass.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace velmora {
namespace {

// Builds the scrolling village and turns a finger's vertical drag into the position of one layer.
// Houses, signs, trees and waterfalls hang on boardLayer_ and move with it, while the clouds, the
// Home button and the burst are children of the screen itself. WhichLevel, shared with the other
// scenes, picks the starting scroll. An action running on background_ closes the board to drags
// and taps until it ends. Touch-down stores the values that the drag here and the tap test in
// onTouchesEnded read, so both depend on it coming first.
constexpr float kAdAt = 1.0f;
constexpr float kOpeningGuardSeconds = 3.0f;  // after the story nothing on the board answers for this long
constexpr float kOpeningWait = 0.5f;
constexpr float kOpeningGlideSeconds = 3.0f;

constexpr int kVillageZ = 1;
constexpr int kCloudZ = 2;
constexpr int kTopZ = 200;  // the Home button and the burst

// ---- in boardLayer ----
constexpr int kGroundZ = 0;
// Trees at z 4 stand behind the houses, and the one at 7 stands between the houses and their
// signs.
constexpr int kHouseZ = 6;
constexpr int kSignZ = 8;
constexpr Vec2 kBackgroundAt{384, 512};

struct Tree {
    Vec2 at;
    int z;
    float scale;  // 0: the squeezed scale of the buttons
};
// A marker rather than a size, compared exactly in buildTrees, so no tree can ask for a real scale
// of 0.
constexpr float kSqueezed = 0;
// Positions are the trees' feet. An entry too many does not compile, but one too few leaves a
// zero-filled tree at the layer's origin.
constexpr Tree kTrees[LevelScreen::kTreeCount] = {
    {{21, -168}, 4, kSqueezed}, {{24, -13}, 4, kSqueezed},  {{576, -150}, 4, kSqueezed}, {{753, -190}, 4, kSqueezed},
    {{524, 116}, 4, kSqueezed}, {{677, 110}, 4, kSqueezed}, {{751, 231}, 4, kSqueezed},  {{440, 239}, 4, kSqueezed},
    {{593, 303}, 4, 0.8f},      {{313, 290}, 4, kSqueezed}, {{21, 210}, 8, kSqueezed},   {{25, 448}, 4, kSqueezed},
    {{40, 640}, 8, kSqueezed},  {{376, 622}, 8, kSqueezed}, {{315, 880}, 4, kSqueezed},  {{140, 969}, 4, 0.6f},
    {{692, 822}, 7, kSqueezed}, {{766, 980}, 4, kSqueezed},
};
constexpr float kTreeSway = 5;

struct HouseSpot {
    Vec2 house;
    Vec2 sign;
};
// House j stands at row j - 1: 1 spa, 2 makeup, 3 nails, 4 dresses, 5 the photo studio.
constexpr HouseSpot kHouses[LevelScreen::kHouseCount] = {
    {{326, 64}, {491, 31}},   {{624, 616}, {674, 457}},  {{214, 374}, {168, 207}},
    {{179, 784}, {251, 549}}, {{570, 1073}, {611, 893}},
};
constexpr Vec2 kSignLabelAt{45, 62};
constexpr Size kSignLabelFit{80, 100};
constexpr Color3B kSignLabelColour{110, 2, 12};

struct Waterfall {
    Vec2 at;
    const char* frames;
    int frameCount;
};
constexpr Waterfall kWaterfalls[] = {{{711, 20}, "level_WaterFall1_%d.png", 6},
                                     {{415, 466}, "level_WaterFall2_%d.png", 2}};
constexpr float kWaterfallFrameSeconds = 0.1f;

// ---- on the board's own layer: they stay put while the village scrolls ----
constexpr Vec2 kHomeAt{80, 960};
constexpr Vec2 kCloudAt[LevelScreen::kCloudCount] = {{127, 871}, {221, 691}, {840, 563}, {1056, 367}};
constexpr float kCloudGoneX = 1050;
constexpr float kCloudBackX = -100;

}  // namespace

Scene* LevelScreen::createScene() {
    return sceneHolding<LevelScreen>();
}

LevelScreen* LevelScreen::create() {
    return createInitialised<LevelScreen>();
}

bool LevelScreen::init() {
    if (!Layer::init()) return false;
    textures().clear();  // the level just left lets go of its pictures first
    menus::stopAllEffects();
    menus::playMenuMusic("level  music.mp3");

    Level_prtcl = ParticleSetup::create();
    // A child of the screen, not of boardLayer_, because chooseLevel places the burst at
    // touchPoint, which is in the screen's space.
    if (Level_prtcl != nullptr) addChild(Level_prtcl, kTopZ);
    // Has to come before the opening scroll and the other boardLayer_ builders, which use the
    // layer and background_ without a null test.
    buildVillage();
    scheduleOnce(&LevelScreen::ShowFullAd, kAdAt);
    setOpeningScroll();
    buildTrees();
    buildHouses();
    buildSky();
    buildWaterfalls();

    // Input is connected after the building, as the touch handlers use boardLayer_, background_
    // and homeButton_ unchecked.
    entry_.enter(this, "Velmora : LevelScreen", SceneInput::of(this));
    // A level's back key may have switched every listener off.
    Director::get()->dispatcher().setEnabled(true);
    return true;
}

void LevelScreen::buildVillage() {
    boardLayer_ = Layer::create();
    addChild(boardLayer_, kVillageZ);
    background_ = createSprite(boardLayer_, "Level_bg.png", kBackgroundAt, kGroundZ);
}

void LevelScreen::setOpeningScroll() {
    if (WhichLevel == 0) {
        // From the story: the top of the village, then a slow glide down to the first houses.
        background_->run(delay(kOpeningGuardSeconds));
        boardLayer_->setPosition(0, kUpperVillageY);
        boardLayer_->run(sequence(delay(kOpeningWait), moveTo(kOpeningGlideSeconds, {0, kLowerVillageY})));
    } else {
        // House 5 stands at y 1073: the layer at -179 brings it to 894, whereas 179 would carry it
        // up to 1252. So level 5 opens on the upper village.
        bool lowerLevel = WhichLevel >= 1 && WhichLevel <= 4;
        boardLayer_->setPosition(0, lowerLevel ? kLowerVillageY : kUpperVillageY);
    }
}

void LevelScreen::buildTrees() {
    for (size_t i = 0; i < trees_.size(); ++i) {
        const Tree& spot = kTrees[i];
        Sprite* tree = createSprite(boardLayer_, "Level_Tree.png", spot.at, spot.z);
        // The pivot is the middle of the bottom edge, so the tree sways about its foot.
        tree->setAnchor({0.5f, 0});
        if (spot.scale == kSqueezed)
            tree->setScale(1, BtnScaleY);
        else
            tree->setScale(spot.scale);
        // Both times are drawn once per tree and then repeat unchanged; a fraction of 0.5 gives a
        // swing of 2 seconds. Separate draws keep the trees from swaying in step.
        float there = 1 + 2 * menus::fraction(), back = 1 + 2 * menus::fraction();
        tree->run(repeatForever(sequence(rotateTo(there, -kTreeSway), rotateTo(back, kTreeSway))));
        trees_[i] = tree;
    }
}

void LevelScreen::buildHouses() {
    for (int j = 1; j <= kHouseCount; ++j) {
        const HouseSpot& spot = kHouses[j - 1];
        Sprite* house = createSprite(boardLayer_, getFormatedString("LevelScreenhouse%d.png", j), spot.house, kHouseZ);
        house->setScale(1, BtnScaleY);

        Sprite* sign = createSprite(boardLayer_, "Level_Board.png", spot.sign, kSignZ);
        sign->setAnchor({0.5f, 0});
        sign->setScale(1, BtnScaleY);
        // The English sign shows within the blank board's rectangle.
        sign->setTexture(textures().add(getFormatedString("Level_EnglishBoard%d.png", j)));
        // The pause and both scaling times are fixed when the action is built, so a sign repeats
        // its own rhythm rather than drawing a new one each round.
        sign->run(
            repeatForever(sequence(delay(2 + 2 * menus::fraction()), scaleTo(0.2f + 0.3f * menus::fraction(), 1.1f),
                                   scaleTo(0.2f + 0.3f * menus::fraction(), 1))));

        Label* label = Label::create(getFormatedString("Level%d", j), "Arial", 30);
        label->setColor(kSignLabelColour);
        label->setPosition(kSignLabelAt);
        sign->addChild(label);
        wrapText(label, kSignLabelFit);
        label->setVisible(false);  // the painted sign says it

        // Levels count from 1 and these arrays from 0; house(j), signboard(j) and signLabel(j)
        // take off the same 1.
        houses_[static_cast<size_t>(j - 1)] = house;
        signboards_[static_cast<size_t>(j - 1)] = sign;
        signLabels_[static_cast<size_t>(j - 1)] = label;
    }
}

void LevelScreen::buildSky() {
    homeButton_ = createSprite(this, "Home.png", kHomeAt, kTopZ);
    homeButton_->setScale(-1, BtnScaleY);
    homeButton_->run(
        repeatForever(sequence(rotateTo(1, -5), rotateTo(1, 5), rotateTo(1, 0), delay(1 + menus::fraction()))));

    for (size_t k = 0; k < clouds_.size(); ++k) {
        Vec2 at = kCloudAt[k];
        Sprite* cloud = createSprite(this, "levelcloud.png", at, kCloudZ);
        // The first leg starts at the cloud's own place, later ones at -100. The cloud from x 127
        // thus covers 923 units at first and 1150 afterwards in the same time, so it drifts faster
        // from the second round on. The 0.01 second move is the jump back to the left.
        cloud->run(repeatForever(sequence(delay(0.1f * static_cast<float>(k + 1)),
                                          moveTo(20 + 10 * menus::fraction(), {kCloudGoneX, at.y}),
                                          moveTo(0.01f, {kCloudBackX, at.y}))));
        clouds_[k] = cloud;
    }
}

void LevelScreen::buildWaterfalls() {
    for (size_t i = 0; i < waterfalls_.size(); ++i) {
        const Waterfall& fall = kWaterfalls[i];
        std::vector<std::string> frames;
        frames.reserve(static_cast<size_t>(fall.frameCount));
        // Frame numbers start at 0, so a count of 6 loads 0 to 5 and loops in 0.6 seconds. The
        // count must be at least 1, because frames.front() below gives the sprite its first
        // picture.
        for (int frame = 0; frame < fall.frameCount; ++frame) frames.push_back(getFormatedString(fall.frames, frame));
        Sprite* sprite = createSprite(boardLayer_, frames.front(), fall.at, kGroundZ);
        sprite->run(repeatForever(animate(Animation::create(frames, kWaterfallFrameSeconds))));
        waterfalls_[i] = sprite;
    }
}

// True while background_ has any action at all. Only the opening from the story gives it one, a
// plain delay; an idle animation added to the backdrop would block drags and taps for as long as
// it ran.
bool LevelScreen::openingRuns() const {
    return background_->runningActionCount() > 0;
}

bool LevelScreen::onTouchesBegan(Touch* touch, Event*) {
    touchPoint = menus::locationIn(this, touch);
    // Kept apart from touchPoint, which later moves overwrite: onTouchesEnded measures the
    // distance from here to tell a tap from a drag.
    touchStart = touchPoint;
    dragOffset = touchPoint.y - boardLayer_->y();
    return true;
}

// The village keeps the offset to the finger it had at touch-down, so it never jumps to the finger.
void LevelScreen::onTouchesMoved(Touch* touch, Event*) {
    touchPoint = menus::locationIn(this, touch);
    if (openingRuns()) return;
    // With the layer at 179, a touch at y 500 stores an offset of 321. Moving the finger to 400
    // puts the layer at 79; moving it to 100 would give -221, which is held at -179.
    float y = std::clamp(touchPoint.y - dragOffset, kUpperVillageY, kLowerVillageY);
    boardLayer_->setPosition(boardLayer_->x(), y);
    logDebug("Background_Layer%f", y);
}

// Back does not ask openingRuns(), so it also works during the opening. Unlike Home it leaves at
// once and does not change WhichLevel.
void LevelScreen::onKeyReleased(KeyCode code, Event*) {
    if (code != KeyCode::Back) return;
    DisableTouch();
    menus::stopAllEffects();
    entry_.leave(Destination::Title);
}

void LevelScreen::ShowFullAd() {
    demoClass::QoviPromotion_ShowMoreButton();
    demoClass::ShowFullScreenAd();
}

void LevelScreen::EnableKeyBack() {
    // Undoes the switch-off LevelRedirect makes once leaveForLevel has returned true; without a
    // key listener it does nothing.
    if (KeyListener* keys = entry_.keyListener()) keys->setEnabled(true);
}

// Closes touch only, the back key having its own listener. Choosing Home or a house calls this
// before the delayed redirect, so that a second tap in the wait cannot change WhichLevel.
void LevelScreen::DisableTouch() {
    entry_.setTouchEnabled(false);
}

}  // namespace velmora
