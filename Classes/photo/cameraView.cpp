// The studio's set-up: the set and its ornaments, Emma and John on their holders, both panels and the three buttons,
// the six effects waiting, the popup shut, Menu, the dialogue board below the screen, and the way back to the board.

#include "Classes/photo/cameraView.h"

#include <string>

#include "Classes/shell/Globals.h"
#include "Classes/shell/Kit.h"
#include "Classes/shell/Navigation.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/ParticleSystem.h"

namespace velmora {
namespace {

constexpr int kStudioLevel = 5;
constexpr int kSetZ = 0;
constexpr int kHolderZ = 1;
constexpr int kMenuZ = 4;
constexpr int kPanelZ = 5;  // panels, buttons, effects and popup, drawn in the order they are added
constexpr int kBoardZ = 6;
constexpr int kLineZ = 10;

constexpr Vec2 kWindowCentre{384, 512};
constexpr float kSetStretchY = 1.27f;  // the set fills the tall screen the squeeze leaves

// ---- the set and its ornaments ----
constexpr Vec2 kCircleAt{66, 1017};
constexpr Vec2 kGlitterAt[] = {{744, 579}, {841, 625}, {933, 720}, {737, 693}};  // in the circle
constexpr Vec2 kLeftLampAt{14, 1070};
constexpr Vec2 kRightLampAt{764, 1070};
constexpr float kSwingDegrees = 10;
constexpr float kSwingHalfSeconds = 2.0f;
constexpr uint32_t kEndless = 4294967295u;

// ---- the characters ----
constexpr const char* kHolderPicture = "NailView_panel1111.png";
constexpr Vec2 kBoyHolderAt{491, 541};
constexpr Vec2 kGirlHolderAt{289, 468};
constexpr Vec2 kGirlLayerAt{-300, -100};  // in her holder
constexpr float kGirlScale = 0.9f;
constexpr Vec2 kBoyShadowAt{100, 1};
constexpr Vec2 kBoyAt{100, -50};
constexpr float kBoyScale = 0.95f;

// ---- the panels and buttons ----
constexpr Vec2 kFoldAnchor{1, 0.5f};  // they fold towards the right edge
constexpr Vec2 kGalleryPanelAt{443, 355};
constexpr Vec2 kSetThumbAt[] = {{}, {337, 353}, {432, 353}, {531, 353}};
constexpr Vec2 kParticlePanelAt{377, 220};
constexpr float kEffectThumbY = 221;
constexpr float kEffectThumbX[] = {0, 126, 215, 305, 397, 486, 576};
constexpr Vec2 kGalleryButtonAt{697, 353};
constexpr Vec2 kParticleButtonAt{697, 219};
constexpr Vec2 kCameraButtonAt{697, 86};

// ---- the popup ----
constexpr Vec2 kPhotoAt{387, 512};
constexpr Vec2 kPhotoScale{0.86f, 0.91f};
constexpr Vec2 kCloseAt{680, 915};
constexpr Vec2 kSaveAt{384, 120};

// ---- Menu and the dialogue ----
constexpr float kMenuX = 80;
constexpr float kMenuRowY = 960;  // plus 2 x I5_Height
constexpr Vec2 kBoardRestAt{384, -190};
constexpr Vec2 kLineAt{400, 160};
constexpr Size kLineBox{500, 200};
constexpr const char* kLineFont = "Cambria";
constexpr float kLineSize = 40;
constexpr const char* kJohnsLine = "John: Wow Emma, You're so gorgeous.";

// ---- the timeline ----
constexpr float kOpeningVoiceAfter = 0.5f;
constexpr float kDialogueAfter = 1.0f;

float tallRow() {
    return 2.0f * static_cast<float>(I5_Height);
}

void swing(Node* node) {
    node->run(repeat(sequence(rotateTo(kSwingHalfSeconds, kSwingDegrees), rotateTo(kSwingHalfSeconds, 0)), kEndless));
}

}  // namespace

Scene* cameraView::createScene() {
    return sceneHolding<cameraView>();
}

cameraView* cameraView::create() {
    return createInitialised<cameraView>();
}

bool cameraView::init() {
    if (!Layer::init()) return false;
    WhichLevel = kStudioLevel;

    createStudio();
    createCharacters();
    createPanels();
    createEffects();
    createPopup();

    scheduleOnce(&cameraView::Start_Vocal, kOpeningVoiceAfter);
    voiceBusy = true;  // no praise over the opening line
    scheduleOnce(&cameraView::funSoundON, kOpeningQuietSeconds);

    menuButton = createSprite(this, "Menu.png", {kMenuX, kMenuRowY + tallRow()}, kMenuZ);
    createDialogue();

    entry_.enter(this, "Velmora : cameraView", SceneInput::of(this));
    Director::get()->dispatcher().setEnabled(true);

    if (isIphone5) {
        setScaleY(BtnScaleY);
        background->setScaleY(kSetStretchY);
    }
    InitMaintain();
    return true;
}

void cameraView::createStudio() {
    background = createSprite(this, "camera_bg1.png", kWindowCentre, kSetZ);

    circle = createSprite(this, "camera_circle.png", kCircleAt, kSetZ);
    swing(circle);
    for (int i = 1; i <= 4; ++i) {
        glitter[ix(i)] = createSprite(circle, "camera_gliter_1.png", kGlitterAt[i - 1]);
        swing(glitter[ix(i)]);
    }

    light[1] = createSprite(this, "camera_light.png", kLeftLampAt, kSetZ);
    light[1]->setAnchor({0, 1});
    light[2] = createSprite(this, "camera_light.png", kRightLampAt, kSetZ);
    light[2]->setAnchor({1, 1});
    light[2]->setFlippedX(true);
    for (int i = 1; i <= 2; ++i) {
        swing(light[ix(i)]);
        light[ix(i)]->setVisible(false);
    }
}

// The holders are invisible pictures: their boxes are what the finger takes hold of, and moving one moves its
// character.
void cameraView::createCharacters() {
    boyPanel = createSprite(this, kHolderPicture, kBoyHolderAt, kHolderZ);
    boyPanel->setOpacity(0);
    girlPanel = createSprite(this, kHolderPicture, kGirlHolderAt, kHolderZ);
    girlPanel->setOpacity(0);

    girlLayer = Layer::create();
    girlPanel->addChild(girlLayer, 0);
    girlLayer->setScale(kGirlScale);
    girlLayer->setPosition(kGirlLayerAt);
    girl.build(girlLayer, kStudioPlacement);

    boyShadow = createSprite(boyPanel, "Dressup_girlShadow.png", kBoyShadowAt);
    boySkeleton =
        createSkeletonAnimation(boyPanel, "boy-1 body - ani.json", "boy-1 body - ani.atlas", kBoyScale, kBoyAt, 0);
    BoyAnimation();
}

void cameraView::createPanels() {
    galleryPanel = Layer::create();
    addChild(galleryPanel, kPanelZ);
    galleryPanel->setAnchor(kFoldAnchor);
    galleryPanelBg = createSprite(galleryPanel, "camera_gallerypanel.png", kGalleryPanelAt);
    for (int i = 1; i <= kSets; ++i)
        galleryThumb[ix(i)] =
            createSprite(galleryPanel, getFormatedString("camera_galleryThumb%d.png", i), kSetThumbAt[i]);

    particlePanel = Layer::create();
    addChild(particlePanel, kPanelZ);
    particlePanel->setAnchor(kFoldAnchor);
    particlePanelBg = createSprite(particlePanel, "camera_particlepanel.png", kParticlePanelAt);
    for (int i = 1; i <= kEffects; ++i) {
        particleThumb[ix(i)] = createSprite(particlePanel, getFormatedString("camera_particleThumb%d.png", i),
                                            {kEffectThumbX[i], kEffectThumbY});
    }

    galleryButton = createSprite(this, "camera_gallerybutton.png", kGalleryButtonAt, kPanelZ);
    particleButton = createSprite(this, "camera_particlebutton.png", kParticleButtonAt, kPanelZ);
    cameraButton = createSprite(this, "camera_camerabutton.png", kCameraButtonAt, kPanelZ);
}

// Every effect is built now and waits stopped; effects 1, 3 and 4 rise from below the screen, 2 and 5 fall from
// above it, and the four emitters of effect 6 pour from the top centre.
void cameraView::createEffects() {
    auto waiting = [this](const std::string& plist, Vec2 at) {
        ParticleSystem* system = ParticleSystem::create(plist);
        system->setScale(1);
        system->setPosition(at);
        addChild(system, kPanelZ);
        system->stop();
        return system;
    };
    const Vec2 below{384, -tallRow()};
    const Vec2 above{384, 1024 + tallRow()};
    const Vec2 topCentre{384, 1024};
    for (int k = 1; k <= 4; ++k)
        effect[ix(kEffects - 1 + k)] = waiting(getFormatedString("camera_particle6_%d.plist", k), topCentre);
    for (int i = 1; i <= kEffects - 1; ++i) {
        bool falls = i == 2 || i == 5;
        effect[ix(i)] = waiting(getFormatedString("camera_particle%d.plist", i), falls ? above : below);
    }
}

// Shut at scale 0 until a photo opens it; the photo sits under the frame.
void cameraView::createPopup() {
    photoPopup = Layer::create();
    addChild(photoPopup, kPanelZ);
    photoPopup->setScale(0);
    popupBackground = createSprite(photoPopup, "PopUp_Bg.png", kWindowCentre);
    photoSprite = createSprite(photoPopup, "cameraView_frame.png", kPhotoAt);
    photoSprite->setScale(kPhotoScale.x, kPhotoScale.y);
    popupFrame = createSprite(photoPopup, "cameraView_frame.png", kWindowCentre);
    closeButton = createSprite(photoPopup, "stng_Close.png", kCloseAt);
    saveButton = createSprite(photoPopup, "SettingDownload_Btn.png", kSaveAt);
}

void cameraView::createDialogue() {
    dialogueBoard = createSprite(this, "Story_StoryBoard.png", kBoardRestAt, kBoardZ);
    dialogueLabel = Label::create(kJohnsLine, kLineFont, kLineSize, kLineBox, HAlign::Left, VAlign::Top);
    if (dialogueLabel != nullptr) {
        dialogueLabel->setPosition(kLineAt);
        dialogueBoard->addChild(dialogueLabel, kLineZ);
    }
    scheduleOnce(&cameraView::ShowFirstLabel, kDialogueAfter);
}

// Emma as the makeover left her. The hidden target the blush is rebuilt through stays on the studio layer.
void cameraView::InitMaintain() {
    girl.dressFromMakeover(this);
}

void cameraView::funSoundON() {
    voiceBusy = false;
}

void cameraView::Start_Vocal() {
    if (AudioEngine* audio = sound()) audio->playEffect("take a good picture.mp3");
}

void cameraView::EnableTouch() {
    entry_.setTouchEnabled(true);
}

void cameraView::DisableTouch() {
    entry_.setTouchEnabled(false);
}

void cameraView::LevelRedirect() {
    entry_.leave(Destination::Board);
}

}  // namespace velmora
