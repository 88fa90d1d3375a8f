// The nail salon as a whole: every node in its place when the level is entered, the five nails on the hand, the
// timers of the opening, and the way the level plugs into the game.

#include "Classes/nails/NailView.h"

#include "Classes/nails/NailViewLayout.h"
#include "Classes/paint/Clipping_finger.h"
#include "Classes/shell/Create.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Kit.h"
#include "Classes/shell/ParticleSetup.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace velmora {
using namespace nails;

// buildFingers fills slots 1 to 5; the others stay null, and so does the slot of a finger that
// could not be created.
std::array<Clipping_finger*, 10> clip{};
ParticleSetup* par_nail = nullptr;

namespace {

constexpr int kLevel = 3;
constexpr float kOpeningVoiceAt = 0.5f;
// The opening voice starts at 0.5 s, so it has 4 seconds before the gate opens to other voices.
constexpr float kVoiceGateOpensAt = 4.5f;

struct Finger {
    Vec2 at;  // the finger layer's corner on the hand layer; its nail is at its centre
    float scale;
    float turn;
};
// Entry 0 belongs to slot 1 of `clip`, so buildFingers reads this table with i - 1.
constexpr Finger kFingers[kFingerCount] = {
    {{-618, 522}, 0.4f, -14}, {{-185, 821}, 0.48f, 5}, {{128, 865}, 0.5f, 9},
    {{417, 668}, 0.5f, 14},   {{610, -80}, 0.4f, 40},
};
constexpr const char* kDefaultShape = "nailview_nailShape_default.png";
constexpr const char* kFirstColour = "NailView_color35.png";
constexpr Vec2 kColourCorner{264, 249};

constexpr Vec2 kHandAt{333, 506};
constexpr Vec2 kOverlayAt{384, 759};
constexpr Vec2 kWhiteBelowAt{384, -876};
constexpr Vec2 kWhiteLeftAt{-1213, 759};
constexpr float kWhiteScale = 2.08f;
constexpr uint8_t kWhiteOpacity = 100;

// Window positions, not hand positions: the hints are children of the scene and do not scale with
// handLayer. Their order is that of the fingers.
constexpr Vec2 kTapHintAt[kFingerCount] = {{92, 773}, {290, 919}, {433, 931}, {571, 841}, {656, 505}};
constexpr Vec2 kWindowCentre{384, 512};

constexpr Vec2 kMenuAt{80, 960};
constexpr Vec2 kRingAt{376, 589};
constexpr Vec2 kBottleAt{52, 473};
constexpr Vec2 kApplyAllAt{706, 805};
constexpr Vec2 kDoneAt{706, 960};  // the camera shares it: one shows in each view

constexpr Vec2 kMainPanelPictureAt{377, 84};
constexpr Vec2 kSubPanelPictureAt{377, 259};

}  // namespace

Scene* NailView::createScene() {
    return sceneHolding<NailView>();
}

NailView* NailView::create() {
    return createInitialised<NailView>();
}

// The category indexes the table unchecked. The count must not exceed kMostItems, 49, because
// buildItemThumbs uses it to index a row of subThumb.
int NailView::itemsIn(int category) {
    return kCategories[idx(category)].items;
}

// Rounds up so that a part-filled last page counts: 10 items at 4 a page give 13 / 4 = 3 pages,
// and 8 items give 11 / 4 = 2. perPage must not be 0.
int NailView::pagesOf(int category) {
    const CategoryRow& row = kCategories[idx(category)];
    return (row.items + row.perPage - 1) / row.perPage;
}

// The build calls depend on their order: buildHand makes the layer that the fingers and white
// layers are added to, and subPanel must exist before its pictures and thumbs.
bool NailView::init() {
    if (!Layer::init()) return false;
    WhichLevel = kLevel;
    mainPage = 1;
    selectedCategory = kBackground;
    subPage = 1;
    // `clip` is global and outlives a scene, so pointers from an earlier visit are dropped before
    // buildFingers fills it again.
    clip.fill(nullptr);
    // The screen name goes first, before each nail sends its own; the listeners are bound here too.
    entry_.enter(this, "Velmora : NailView", SceneInput::of(this));

    buildMenuAndEffects();
    buildHand();
    ring = createSprite(this, "NailVIew_ring12.png", kRingAt);
    ring->setVisible(false);
    subPanel = Layer::create();
    addChild(subPanel);
    // The panel starts in its shut position, although the items of the selected category are
    // already at full size on it.
    subPanel->setPosition(kSubPanelShut);
    buildMainPanel();
    buildRemover();
    buildSubPanel();
    buildItemThumbs();
    buildFingers();
    buildWhiteLayers();
    buildTapHints();
    buildButtons();

    scheduleOnce(&NailView::Start_Vocal, kOpeningVoiceAt);
    // The gate is shut at once, before the opening voice has begun, so that no gated voice can
    // talk over it; funsoundOn is scheduled for 4.5 s.
    voiceBusy = true;
    scheduleOnce(&NailView::funsoundOn, kVoiceGateOpensAt);
    Director::get()->dispatcher().setEnabled(true);
    return true;
}

void NailView::buildMenuAndEffects() {
    menuButton = createSprite(this, "Menu.png", kMenuAt, kMenuZ);
    menuButton->setScale(1, BtnScaleY);
    schedule(&NailView::HideLevel, 0);
    par_nail = ParticleSetup::create();
    // The level carries on without the effect layer if it could not be created, so par_nail can be
    // null for whoever uses it.
    if (par_nail != nullptr) addChild(par_nail, kEffectsZ);
    hintHand = createSprite(this, "Common_Indication_Hand.png", kHintHandParked, kHintHandZ);
    hintHand->setOpacity(0);
}

// The layer is scaled as a whole, so whatever is added to it, the nails and the white layers
// included, is placed in hand coordinates and shrinks or grows with the hand. The backdrop is
// added to the scene and keeps its size.
void NailView::buildHand() {
    background = createSprite(this, "NailView_bg1.png", kWindowCentre);
    handLayer = Layer::create();
    addChild(handLayer);
    handLayer->setScale(kHandViewScale);
    createSprite(handLayer, "NailView_hand.png", kHandAt);
}

void NailView::buildMainPanel() {
    mainPanel = Layer::create();
    addChild(mainPanel);
    createSprite(mainPanel, "NailView_panel1.png", kMainPanelPictureAt);
    for (int n = kFirstCategory; n <= kLastCategory; ++n) {
        Sprite* thumb =
            createSprite(mainPanel, getFormatedString("NailView_mainthumb%d.png", n), kCategories[idx(n)].mainThumbAt);
        // All nine categories get their thumb now, at scale 0 and so unseen; showMainThumbs below
        // brings out the three of hand view.
        thumb->setScale(0);
        mainThumb[idx(n)] = thumb;
    }
    mainNext = createSprite(mainPanel, "NailView_Next.png", kMainNextAt);
    mainPrevious = createSprite(mainPanel, "NailView_Previous.png", kMainPreviousAt);
    // Page 1 has nothing before it, so the arrow back starts in its inert look. Both arrows are
    // also scaled to 0, as hand view has a single set of categories.
    mainPrevious->setOpacity(kArrowInert);
    mainNext->setScale(0);
    mainPrevious->setScale(0);
    // Comes last because it works on the thumbs the loop has just stored.
    showMainThumbs(kBackground, kRing);
}

void NailView::buildRemover() {
    removerBottle = createSprite(this, "nailview_removerbottel.png", kBottleAt);
    removerBottle->setVisible(false);
    removerCotton = createSprite(this, "nailview_removerCotn.png", kCottonHome);
    removerCotton->setVisible(false);
}

void NailView::buildSubPanel() {
    createSprite(subPanel, "NailView_panel2.png", kSubPanelPictureAt);
    subNext = createSprite(subPanel, "NailView_Next.png", kSubNextAt);
    subNext->setScale(1, BtnScaleY);
    subPrevious = createSprite(subPanel, "NailView_Previous.png", kSubPreviousAt);
    // The item panel opens on page 1, so its arrow back starts inert too, but unlike the main
    // panel's arrows it is shown at full size.
    subPrevious->setOpacity(kArrowInert);
    subPrevious->setScale(1, BtnScaleY);
}

// Makes the thumbs of all categories in advance, so choosing a category has only to show and hide
// them. The backdrops start at full size because init selects that category.
void NailView::buildItemThumbs() {
    for (int n = kFirstCategory; n <= kLastCategory; ++n) {
        for (int j = 1; j <= itemsIn(n); ++j) {
            Sprite* thumb = createSprite(subPanel, getFormatedString(thumbFormat(n), j), itemSlot(n, j));
            if (n == kBackground)
                thumb->setScale(1, BtnScaleY);
            else
                thumb->setScale(0);
            // Row and column both count from 1, matching the picture numbers; row 0 and column 0
            // stay null.
            subThumb[idx(n)][idx(j)] = thumb;
        }
    }
}

// A finger that cannot be created is skipped in both passes and leaves its slot null, so users of
// `clip` have to check each slot.
void NailView::buildFingers() {
    for (int i = 1; i <= kFingerCount; ++i) {
        Clipping_finger* finger = Clipping_finger::create();
        if (finger == nullptr) continue;
        clip[idx(i)] = finger;
        handLayer->addChild(finger);
        // Both sprites are made with no parent and handed to the finger, which starts with the
        // default shape and the first colour.
        finger->createNail(createSprite(nullptr, kDefaultShape, Vec2{}));
        finger->createFloodFill(createSprite(nullptr, kFirstColour, Vec2{}), kColourCorner);
    }
    for (int i = 1; i <= kFingerCount; ++i) {
        if (clip[idx(i)] == nullptr) continue;
        // Slot 2, for example, takes entry 1: position (-185, 821), scale 0.48 and a turn of 5
        // degrees.
        const Finger& place = kFingers[idx(i - 1)];
        clip[idx(i)]->setPosition(place.at);
        clip[idx(i)]->setScale(place.scale);
        clip[idx(i)]->setRotation(place.turn);
    }
}

void NailView::buildWhiteLayers() {
    shapeOverlay = createSprite(handLayer, "nailview_whiteTransBGdefault.png", kOverlayAt);
    // Only the first of the three is kept in a member; the other two can be reached only as
    // children of the hand, with which they scale.
    for (Sprite* white : {shapeOverlay, createSprite(handLayer, "_0000_White-Transparent-Layer.png", kWhiteBelowAt),
                          createSprite(handLayer, "_0000_White-Transparent-Layer.png", kWhiteLeftAt)}) {
        white->setScale(kWhiteScale);
        white->setOpacity(kWhiteOpacity);
    }
}

void NailView::buildTapHints() {
    for (int i = 1; i <= kFingerCount; ++i) {
        // Made at the centre and pulsing before it moves to its fingertip.
        Sprite* hint = createSprite(this, "NailView_taphint.png", kWindowCentre);
        ScaleInOutEffect(hint);
        hint->setPosition(kTapHintAt[idx(i - 1)]);
        // Hint i belongs to the finger in slot i of `clip`.
        tapHint[idx(i)] = hint;
    }
}

// Sets the buttons for hand view, with only the camera showing. Done and the camera share one
// position, so exactly one of them may be visible at a time.
void NailView::buildButtons() {
    applyAllButton = createSprite(this, "nailview_Apply-all.png", kApplyAllAt);
    doneButton = createSprite(this, "nailview_done.png", kDoneAt);
    cameraButton = createSprite(this, "nallView_Camera.png", kDoneAt);
    for (Sprite* button : {applyAllButton, doneButton, cameraButton}) button->setScale(1, BtnScaleY);
    applyAllButton->setVisible(false);
    doneButton->setVisible(false);
}

void NailView::EnableTouch() {
    entry_.setTouchEnabled(true);
}

void NailView::DisableTouch() {
    entry_.setTouchEnabled(false);
}

void NailView::EnableKeyBack() {
    if (entry_.keyListener() != nullptr) entry_.keyListener()->setEnabled(true);
}

// Plays directly and not through gatedVoice, since init has already shut the gate for it. Without
// an audio engine it does nothing.
void NailView::Start_Vocal() {
    if (AudioEngine* audio = Director::get()->audio())
        audio->playEffect("get ready to stand out with colourful and shiny naills.mp3");
}

// The view has no flag of its own: the visibility of Apply-all is the state. Hiding or showing
// that button for another reason would change the answer here. Before the buttons are built the
// answer is false.
bool NailView::inFingerView() const {
    return applyAllButton != nullptr && applyAllButton->visible();
}

}  // namespace velmora
