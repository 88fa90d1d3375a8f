// What the salon says and how it is kept from talking over itself, the photo of the hand, the two ways back to the
// village, and Menu and Done stepping aside while a sticker is dragged.

#include <iterator>
#include <string>

#include "Classes/nails/NailView.h"
#include "Classes/nails/NailViewLayout.h"
#include "Classes/paint/Clipping_finger.h"
#include "Classes/shell/Capture.h"
#include "Classes/shell/demoClass.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace velmora {
using namespace nails;

namespace {

constexpr float kPraiseHold = 2.0f;
constexpr float kPromptHold = 2.0f;

constexpr const char* kPraise[] = {"amazing.mp3", "awesome.mp3", "hmm welldone.mp3", "looks good.mp3"};

constexpr const char* kShapePrompts[] = {"Choose an amzing shape of nail.mp3", "Select a nice shape.mp3"};

// Row n is category n's prompt; the nail shape has two, chosen at random.
constexpr const char* kPrompts[] = {
    "",
    "select your favourite one.mp3",
    "",
    "choose your favourite decorative items.mp3",
    "pick a nice nail paint.mp3",
    "lets add some shine to it.mp3",
    "select your favorite design for the nail.mp3",
    "choose a great patterm.mp3",
    "pick your favourite nail art.mp3",
    "place the sticker you want on your nail by tapping it.mp3",
};

template <size_t N>
const char* anyOf(const char* const (&choices)[N]) {
    return choices[random32() % N];
}

}  // namespace

void NailView::funsoundOn() {
    voiceBusy = false;
}

bool NailView::gatedVoice(const std::string& file, float holdSeconds) {
    if (voiceBusy) return false;
    voiceBusy = true;
    scheduleOnce(&NailView::funsoundOn, holdSeconds);
    if (AudioEngine* audio = Director::get()->audio()) audio->playEffect(file);
    return true;
}

void NailView::appre() {
    if (voiceBusy) return;
    gatedVoice(anyOf(kPraise), kPraiseHold);
}

void NailView::mainThumbVocal() {
    if (voiceBusy) return;
    const char* prompt = selectedCategory == kNailShape ? anyOf(kShapePrompts) : kPrompts[idx(selectedCategory)];
    gatedVoice(prompt, kPromptHold);
}

bool NailView::take_Photo() {
    textures().clear();
    handLayer->setScale(kHandViewScale);
    // Menu, the sub panel, the hints, the remover and the buttons stay out of the picture.
    const bool taken = capturePhoto({background, handLayer, ring, mainPanel});
    handLayer->setScale(kHandViewScale);
    if (taken) demoClass::saveToGallry(kPhotoFile);
    return taken;
}

void NailView::LevelRedirect() {
    entry_.leave(Destination::Board);
}

void NailView::onKeyReleased(KeyCode code, Event*) {
    if (code != KeyCode::Back) return;
    DisableTouch();
    if (AudioEngine* audio = Director::get()->audio()) audio->stopAllEffects();
    entry_.leave(Destination::Board);
}

void NailView::HideLevel() {
    // While a sticker is dragged the screen is the sticker's: Menu and Done step aside until it is dropped.
    menuButton->setVisible(!IsLevelHide);
    doneButton->setVisible(!IsLevelHide && applyAllButton->visible());
}

}  // namespace velmora
