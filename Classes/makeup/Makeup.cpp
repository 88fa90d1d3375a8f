// The makeup table's set-up: the girl with her six face layers and what she wore last time, the slider and the
// buttons, the eye that follows the finger, the spoken prompts, and the way back to the board.

#include "Classes/makeup/Makeup.h"

#include <iterator>

#include "Classes/figure/HueSlider.h"
#include "Classes/paint/DrawMakeover.h"
#include "Classes/paint/SpriteWithHue.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Kit.h"
#include "Classes/shell/Navigation.h"
#include "Classes/shell/ParticleSetup.h"
#include "Classes/shell/demoClass.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/ui/Slider.h"

namespace velmora {
namespace {

constexpr int kBackgroundZ = 0;
constexpr int kCharacterZ = 1;
constexpr int kMenuZ = 0;
constexpr int kToggleZ = 30;
constexpr int kSliderZ = 90;
constexpr int kParticlesZ = 100;

constexpr Vec2 kWindowCentre{384, 512};
constexpr Vec2 kMenuAt{153, 960};
constexpr Vec2 kToggleAt{50, 450};
constexpr Vec2 kSliderAt{80, 512 + 250};
constexpr float kCharacterDrop = -2.3f;  // times I5_Width: the girl stands lower on a tall screen

constexpr float kFirstPromptAfter = 1.0f;
constexpr float kPromptPause = 3.0f;
constexpr float kEyeFollow = 0.004f;

// ---- in the character layer, back to front ----
constexpr int kWhitePartZ = 1;
constexpr int kEyeZ = 2;
constexpr int kPaintZ = 6;
constexpr int kNecklaceZ = 9;
constexpr int kHairZ = 10;
constexpr int kEarringZ = 11;
constexpr int kHeadPieceZ = 13;

constexpr Vec2 kWhitePartAt{322, 619};
constexpr Vec2 kEyeHome{321, 615};
constexpr Vec2 kBodyAt{325, 421};
constexpr Vec2 kEarringAt{318.107819f, 433.129547f};
constexpr Vec2 kNecklaceAt{308, 262};
constexpr Vec2 kLongNecklaceAt{290.153717f, 263.408325f};
constexpr Vec2 kHairAt{258.206207f, 359.250885f};
constexpr Vec2 kHeadPieceAt{333, 852};

// The six face layers, built in this order. The lips, lashes and brows are kept: a fresh makeover starts with the
// natural lashes and brows drawn. Stamp offsets are heights above DrawIphone.
struct FaceLayer {
    const char* picture;
    Vec2 at;
    void (*create)(DrawMakeover*, Sprite*, Vec2);
    void (DrawMakeover::*adjust)(float, float);
    Vec2 offset;
};
const FaceLayer kFaceLayers[] = {
    {"M_LipsUsed0.png",
     {320, 486},
     [](DrawMakeover* d, Sprite* s, Vec2 at) { d->create_Lips(s, at, true); },
     &DrawMakeover::LipsDrawAdjustment,
     {0, 70}},
    {"M_EyeShadowUsed0.png",
     {319, 638},
     [](DrawMakeover* d, Sprite* s, Vec2 at) { d->create_EyeShadow(s, at); },
     &DrawMakeover::EyeShadowDrawAdjustment,
     {-25, 50}},
    {"M_UsedEyeLine0.png",
     {322, 620},
     [](DrawMakeover* d, Sprite* s, Vec2 at) { d->create_EyeLiner(s, at); },
     &DrawMakeover::EyeLinerDrawAdjustment,
     {8, 150}},
    {"M_EyeLashUsed0.png",
     {320, 623},
     [](DrawMakeover* d, Sprite* s, Vec2 at) { d->create_EyeLash(s, at, true); },
     &DrawMakeover::EyeLashDrawAdjustment,
     {0, 100}},
    {"M_BlushUsed0.png",
     {324, 539},
     [](DrawMakeover* d, Sprite* s, Vec2 at) { d->create_Blush(s, at); },
     &DrawMakeover::BlushDrawAdjustment,
     {-10, 80}},
    {"M_EyebrowUsed0.png",
     {321, 683},
     [](DrawMakeover* d, Sprite* s, Vec2 at) { d->create_EyeBrow(s, at, true); },
     &DrawMakeover::EyeBrowDrawAdjustment,
     {0, 110}},
};

constexpr const char* kPrompts[Makeup::kPromptCount + 1] = {
    nullptr,
    "i need some good make up for the party can you help me.mp3",
    "select a nice eye lense.mp3",
    "pick a nice shape of eye brows.mp3",
    "select a beautiful eye liner.mp3",
    "choose an awesome eye shadow.mp3",
    "choose your favourite eye lashes.mp3",
    "choose your favourite blusher.mp3",
    "choose an amazing shade of lipstick.mp3",
    "choose a nice pair of earings.mp3",
    "choose a beautiful necklace.mp3",
    "choose your favourite hairastyle.mp3",
    "choose a nice head piece.mp3",
};

// A hue sprite of the picture, placed like createSprite places a sprite under a layer. A picture that will not load
// leaves an empty hue sprite, so the girl is built all the same.
SpriteWithHue* hueSprite(Layer* layer, const std::string& file, Vec2 at, int z) {
    SpriteWithHue* sprite = SpriteWithHue::create(file);
    if (sprite == nullptr) sprite = autoreleased(new SpriteWithHue());
    sprite->setPosition(at);
    Vec2 scale = layoutScale();
    sprite->setScale(scale.x, scale.y);
    layer->addChild(sprite, z);
    return sprite;
}

}  // namespace

void Makeup::showPicture(Sprite* sprite, const std::string& file) {
    if (Texture* texture = textures().add(file)) sprite->setTexture(texture);
}

Vec2 Makeup::necklaceAt(int n) {
    return n == kLongNecklace ? kLongNecklaceAt : kNecklaceAt;
}

Scene* Makeup::createScene() {
    return sceneHolding<Makeup>();
}

Makeup* Makeup::create() {
    return createInitialised<Makeup>();
}

bool Makeup::init() {
    if (!Layer::init()) return false;
    WhichLevel = 2;
    if (AudioEngine* audio = sound()) audio->stopAllEffects();
    textures().clear();

    for (size_t k = 1; k < particles.size(); ++k) {
        particles[k] = ParticleSetup::create();
        if (particles[k] != nullptr) addChild(particles[k], kParticlesZ);
    }
    background = createSprite(this, "makeup_bg.png", kWindowCentre, kBackgroundZ);
    Create_Character();
    Create_Bottom_Panel();
    CreateSidePanel();
    createHueSlider();

    vocalIndex = 1;
    scheduleOnce(&Makeup::PlayVocal, kFirstPromptAfter);

    menuButton_ = createSprite(this, "Menu.png", kMenuAt, kMenuZ);
    menuButton_->setScale(1, BtnScaleY);
    panelToggle_ = createSprite(this, "PanelOpen.png", kToggleAt, kToggleZ);
    panelToggle_->setScale(1, BtnScaleY);

    entry_.enter(this, "Velmora : Makeup", SceneInput::of(this));
    Director::get()->dispatcher().setEnabled(true);
    return true;
}

void Makeup::Create_Character() {
    characterLayer_ = Layer::create();
    addChild(characterLayer_, kCharacterZ);
    if (isIphone5) {
        characterLayer_->setScale(1, BtnScaleY);
        characterLayer_->setPosition(0, kCharacterDrop * static_cast<float>(I5_Width));
    }
    whitePart = createSprite(characterLayer_, "makeup_white_part.png", kWhitePartAt, kWhitePartZ);
    eyeHome = kEyeHome;
    eyeBall_ = createSprite(characterLayer_, "M_EyeBallUsed0.png", eyeHome, kEyeZ);
    if (WhichEyeBallTouch != 0) showPicture(eyeBall_, getFormatedString("M_EyeBallUsed%d.png", WhichEyeBallTouch));
    body = createSprite(characterLayer_, "charecter---Extended.png", kBodyAt, kEyeZ);

    drawMakeover_ = DrawMakeover::create();
    if (drawMakeover_ != nullptr) {
        characterLayer_->addChild(drawMakeover_, kPaintZ);
        createFaceLayers();
    }
    dressFromMakeover();
}

void Makeup::createFaceLayers() {
    // All six pictures are asked for first, so they decode side by side while the tools are made one by one. Each
    // picture is only read; it is not added anywhere.
    Sprite* pictures[std::size(kFaceLayers)];
    for (size_t i = 0; i < std::size(kFaceLayers); ++i) pictures[i] = Sprite::create(kFaceLayers[i].picture);
    for (size_t i = 0; i < std::size(kFaceLayers); ++i) {
        const FaceLayer& layer = kFaceLayers[i];
        layer.create(drawMakeover_, pictures[i], layer.at);
        (drawMakeover_->*layer.adjust)(layer.offset.x, DrawIphone + layer.offset.y);
    }
}

// The accessories as the makeover globals remember them: worn ones at full opacity with their hue.
void Makeup::dressFromMakeover() {
    earing_ = hueSprite(characterLayer_, "M_EaringUsed0.png", kEarringAt, kEarringZ);
    earing_->setOpacity(kNotWorn);
    if (WhichEaringTouch != 0) {
        showPicture(earing_, getFormatedString("M_EaringUsed%d.png", WhichEaringTouch));
        earing_->setOpacity(kWorn);
        earing_->setHue(earing_hue_color);
    }

    necklace_ = hueSprite(characterLayer_, getFormatedString("M_NecklaceUsed%d.png", 0), necklaceAt(WhichNecklaceTouch),
                          kNecklaceZ);
    necklace_->setOpacity(kNotWorn);
    if (WhichNecklaceTouch != 0) {
        necklace_->setHue(Nack_hue_color);
        showPicture(necklace_, getFormatedString("M_NecklaceUsed%d.png", WhichNecklaceTouch));
        necklace_->setOpacity(kWorn);
    }

    // The default hair can be recoloured too, so it always takes the remembered hue.
    hair_ = hueSprite(characterLayer_, "M_HairUsed0.png", kHairAt, kHairZ);
    hair_->setHue(hair_hue_color);
    if (WhichHairTouch != 0) {
        logDebug("hair_hue_color%f", static_cast<double>(hair_hue_color));
        showPicture(hair_, getFormatedString("M_HairUsed%d.png", WhichHairTouch));
        hair_->setHue(hair_hue_color);
    }

    bow_ = hueSprite(characterLayer_, "M_BowUsed0.png", kHeadPieceAt, kHeadPieceZ);
    bow_->setOpacity(kNotWorn);
    if (WhichCrownTouch != 0) {
        bow_->setOpacity(kWorn);
        showPicture(bow_, getFormatedString("M_BowUsed%d.png", WhichCrownTouch));
        bow_->setHue(headwear_hue_color);
    }
}

void Makeup::createHueSlider() {
    hueSlider_ = velmora::createHueSlider(this, kSliderAt, kSliderZ, [this](Slider* sender) { valueChanged(sender); });
    // No tool is in use yet, so this recolours nothing.
    setHueSliderValue(hueSlider_, hair_hue_color);
}

void Makeup::DoEyeRotation() {
    eyeBall_->setPosition(eyeHome + (touchPoint - eyeHome) * kEyeFollow);
}

void Makeup::StopEyeRotation() {
    eyeBall_->setPosition(eyeHome);
}

void Makeup::HideUI() {
    menuButton_->setVisible(false);
}

void Makeup::ShowUi() {
    menuButton_->setVisible(true);
}

// Each prompt plays once a visit, never within 3 s of the one before, and cuts that one off.
void Makeup::PlayVocal() {
    if (vocalIndex < 1 || vocalIndex > kPromptCount) return;
    if (background->runningActionCount() > 0 || vocalPlayed[ix(vocalIndex)]) return;
    vocalPlayed[ix(vocalIndex)] = true;
    background->run(delay(kPromptPause));
    if (AudioEngine* audio = sound()) {
        audio->stopEffect(vocalSoundId);
        vocalSoundId = audio->playEffect(kPrompts[vocalIndex]);
    }
}

void Makeup::EnableTouch() {
    entry_.setTouchEnabled(true);
}

void Makeup::DisableTouch() {
    entry_.setTouchEnabled(false);
}

void Makeup::onKeyReleased(KeyCode code, Event*) {
    if (code != KeyCode::Back) return;
    demoClass::QoviPromotion_HideMoreButton();
    if (AudioEngine* audio = sound()) audio->stopAllEffects();
    Director::get()->dispatcher().setEnabled(false);
    LevelRedirect();
}

// The face is handed on here: the later levels rebuild it from the six images and the globals.
void Makeup::LevelRedirect() {
    if (navigation::changeUnderWay()) return;  // Menu and then the back key: the face is written once
    isMakeupMaintain = true;
    if (drawMakeover_ != nullptr) drawMakeover_->Take_ScreenShot("Makeup_Photo.png");
    entry_.leave(Destination::Board);
}

}  // namespace velmora
