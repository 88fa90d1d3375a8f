// The story's pictures, rigs and board, as they stand before the first step of the timeline.

#include "Classes/menus/StoryView.h"

#include "Classes/engine_ext/LabelWrap.h"
#include "Classes/menus/MenuKit.h"
#include "Classes/menus/StoryViewParts.h"
#include "Classes/shell/Create.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Kit.h"
#include "engine/actions/Actions.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace velmora {
namespace {

// Seconds from init to View1Start. It is the only delay of the timeline set here; the later steps
// are started by the step before them.
constexpr float kFirstStepAt = 2.0f;

constexpr Vec2 kShineAt[StoryView::kShineCount] = {{321, 977}, {530, 915}, {245, 836}, {138, 798}, {163, 959}};

// The heart swings between 0.5 and 0.6 of its size; the height is also multiplied by BtnScaleY.
constexpr Vec2 kHeartAt{368, 416};
constexpr float kHeartRest = 0.5f;
constexpr float kHeartBeat = 0.6f;

struct Rig {
    const char* skeleton;
    const char* atlas;
    Vec2 at;
    int z;
};
constexpr Rig kBoyMeets{"View 2.json", "View 2.atlas", {400, -5}, 1};
constexpr Rig kGirlDials{"View 3.json", "View 3.atlas", {369, -150}, 1};
// At z 4 this rig stands over the room, which fades in at kSceneryZ, 2, while the two rigs at z 1
// lie under it.
constexpr Rig kGirlAnswers{"View 4.json", "View 4.atlas", {369, -160}, 4};

constexpr Vec2 kPhoneAt{373, 520};
constexpr int kPhoneZ = 8;
constexpr Vec2 kLeftVibrationAt{-90, 350};
constexpr Vec2 kRightVibrationAt{490, 350};

constexpr int kSceneryZ = 2;  // the night, the morning, the room and the board before it is raised
constexpr int kLabelZ = 10;
constexpr float kStoryFontSize = 40;
constexpr Color3B kNightLabelColour{255, 255, 0};

constexpr Vec2 kBoardLabelAt{400, 160};
constexpr Size kBoardLabelBox{500, 200};

constexpr Vec2 kSkipAt{689, 957};
constexpr int kSkipZ = 10;
constexpr Vec2 kSkipLabelAt{60, 30};
constexpr Size kSkipLabelFit{100, 50};

// Opacity 0 and not setVisible(false), so that a later step can reveal the sprite with fadeIn
// alone.
Sprite* transparentSprite(Node* parent, const char* picture, Vec2 at, int z) {
    Sprite* sprite = createSprite(parent, picture, at, z);
    sprite->setOpacity(0);
    return sprite;
}

}  // namespace

Scene* StoryView::createScene() {
    return sceneHolding<StoryView>();
}

StoryView* StoryView::create() {
    return createInitialised<StoryView>();
}

// Builds every node before the first step is scheduled, because the steps use the members without
// null checks. If the base layer fails, nothing is built and no music starts.
bool StoryView::init() {
    if (!Layer::init()) return false;
    menus::playMenuMusic("dj music.mp3");
    buildPictures();
    buildBoard();
    room_ = transparentSprite(this, "Story_Roombg.png", menus::middleOf(winSize()), kSceneryZ);
    buildSkip();

    scheduleOnce(&StoryView::View1Start, kFirstStepAt);
    // By now skipButton_ and phone_ exist; the touch handlers use both without a null check.
    entry_.enter(this, "Velmora : StoryView", SceneInput::of(this));
    // The title's Play switched every listener off.
    Director::get()->dispatcher().setEnabled(true);
    return true;
}

void StoryView::buildPictures() {
    Size window = winSize();
    Vec2 centre = menus::middleOf(window);
    firstPicture_ = createSprite(this, "Story_Bkg1.png", centre);
    // Each axis is stretched on its own to fill the window: a 768 by 1280 window gives scales 1
    // and 1.25.
    firstPicture_->setScale(window.width / 768, window.height / 1024);

    // Slots of `shine` run from 1 to 5 and slot 0 stays null, while kShineAt counts from 0, hence
    // the i - 1.
    for (int i = 1; i <= kShineCount; ++i) {
        Sprite* twinkle = createSprite(this, "Shine.png", kShineAt[i - 1]);
        // Both angles fall in [5, 10) and are drawn once, so each star keeps its own swing:
        // fractions 0.2 and 0.6 rock it between 6 and -8 degrees, half a second each way.
        float left = 5 + 5 * menus::fraction(), right = 5 + 5 * menus::fraction();
        twinkle->run(repeatForever(sequence(rotateTo(0.5f, left), rotateTo(0.5f, -right))));
        shine[static_cast<size_t>(i)] = twinkle;
    }

    pictureBook_ = transparentSprite(this, "Story_BkgChange1.png", centre, 0);

    heart_ = transparentSprite(this, "Story_PinkHeart.png", kHeartAt, 1);
    heart_->setScale(kHeartRest);
    // One beat lasts 0.5 + 1.0 + 0.1 = 1.6 s. It already runs while the heart is transparent, so
    // ShowSpine only has to fade it in; BoyGivePhoneToGirl ends it with stopAllActions.
    heart_->run(repeatForever(sequence(elasticOut(scaleTo(0.5f, kHeartBeat, kHeartBeat * BtnScaleY), 0.5f),
                                       scaleTo(1.0f, kHeartRest, kHeartRest * BtnScaleY), delay(0.1f))));

    auto rig = [this](const Rig& r) {
        SkeletonNode* node = createSkeletonAnimation(this, r.skeleton, r.atlas, 1, r.at, r.z);
        node->setScale(1, BtnScaleY);
        return node;
    };
    view2_ = rig(kBoyMeets);
    // Hidden by visibility because ShowSpine reveals this rig with show(); the other two are
    // revealed with fadeIn and so start at opacity 0 instead.
    view2_->setVisible(false);
    view3_ = rig(kGirlDials);
    view3_->setOpacity(0);
    view4_ = rig(kGirlAnswers);
    view4_->setOpacity(0);

    phone_ = transparentSprite(this, "Story_mobile.png", kPhoneAt, kPhoneZ);
    phone_->setScale(1, BtnScaleY);
    // Both marks are children of the phone, so they turn with it as it rings and follow it when a
    // finger drags it. Each has its own opacity, which the timeline fades alongside the phone's.
    leftVibration_ = transparentSprite(phone_, "Story_Vibration.png", kLeftVibrationAt, kPhoneZ);
    leftVibration_->setFlippedX(true);
    rightVibration_ = transparentSprite(phone_, "Story_Vibration.png", kRightVibrationAt, kPhoneZ);

    morningView_ = transparentSprite(this, "Story_Morning-View.png", centre, kSceneryZ);
    nightView_ = transparentSprite(this, "Story_Night-View.png", centre, kSceneryZ);
    nightLabel_ = Label::create("The Second Day!", "Cambria", kStoryFontSize);
    nightView_->addChild(nightLabel_, kLabelZ);
    nightLabel_->setPosition(menus::middleOf(morningView_->contentSize()));
    nightLabel_->setColor(kNightLabelColour);
    // The label starts transparent like the picture that holds it, and ShowNight runs the same
    // fade on both to keep them together.
    nightLabel_->setOpacity(0);
}

void StoryView::buildBoard() {
    board_ = createSprite(this, "Story_StoryBoard.png", story::kBoardHome, kSceneryZ);
    // The opening line is set here and nowhere else: ShowLabel skips entries whose step is 0.
    boardLabel_ = Label::create(story::kDialogue[0].text, "Cambria", kStoryFontSize, {}, HAlign::Left, VAlign::Top);
    board_->addChild(boardLabel_, kLabelZ);
    boardLabel_->setPosition(kBoardLabelAt);
    // The box stays the same for all four lines, so each text that ShowLabel puts in starts from
    // the same top left corner.
    boardLabel_->setDimensions(kBoardLabelBox);
}

// The button is a direct child of the layer because onTouchesBegan tests its bounding box against
// a point in the layer's own space.
void StoryView::buildSkip() {
    skipButton_ = createSprite(this, "Shop_RestoreBlank.png", kSkipAt, kSkipZ);
    skipLabel_ = Label::create("Skip", "Cambria", kStoryFontSize);
    skipButton_->addChild(skipLabel_, kLabelZ);
    skipLabel_->setPosition(kSkipLabelAt);
    wrapText(skipLabel_, kSkipLabelFit);
}

}  // namespace velmora
