// Praise, the six effects and their thumbnails, the photo in its frame, and the fold of the two panels.

#include <cstdint>

#include "Classes/photo/cameraView.h"
#include "Classes/shell/Capture.h"
#include "Classes/shell/Kit.h"
#include "Classes/shell/demoClass.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/ui/ParticleSystem.h"

namespace velmora {
namespace {

constexpr float kPopupOpensAfter = 0.2f;
constexpr float kPopupGrowSeconds = 0.5f;
constexpr float kFoldSeconds = 0.4f;
constexpr float kTurn = 360;

}  // namespace

void cameraView::appreciation() {
    if (voiceBusy) return;
    voiceBusy = true;
    scheduleOnce(&cameraView::funSoundON, kVoiceHoldSeconds);
    if (AudioEngine* audio = sound()) audio->playEffect(anyPraise());
}

// Effect 6 is four emitters, 6 to 9; the others one each.
void cameraView::generateParticle() {
    const int i = selectedEffect;
    if (i < 1 || i > kEffects) return;
    const bool on = effectOn[ix(i)];
    particleThumb[ix(i)]->setImage(
        getFormatedString(on ? "camera_particleThumbselected%d.png" : "camera_particleThumb%d.png", i));
    const int first = i == kTopCentreEffect ? kTopCentreEffect : i;
    const int last = i == kTopCentreEffect ? kEmitters : i;
    for (int e = first; e <= last; ++e) {
        if (on) {
            effect[ix(e)]->reset();
        } else {
            effect[ix(e)]->stop();  // what is already out lives out its life
        }
    }
}

// The whole studio as it stands, without the buttons, the panels and Menu; the player never sees them go, since
// they are back before the frame is drawn.
void cameraView::take_Photo() {
    Director::get()->textures().clear();  // the photo below is read from its file, not an older one from the cache
    Node* keptOut[] = {cameraButton, particleButton, galleryButton, galleryPanel, particlePanel, menuButton};
    for (Node* node : keptOut) node->setVisible(false);
    const bool taken = capturePhoto({this});
    for (Node* node : keptOut) node->setVisible(true);

    // Without the new photo the popup stays shut, so nothing older is shown or saved as this one.
    if (!taken) return;
    // The photo takes the place of the picture the sprite showed and keeps its size, so the whole photo fills the
    // frame's opening.
    const Size shown{photoSprite->contentSize().width * photoSprite->scaleX(),
                     photoSprite->contentSize().height * photoSprite->scaleY()};
    if (!photoSprite->setImage(files().writableDir() + kPhotoFile)) {
        logError("the photo %s cannot be shown; the popup stays shut", kPhotoFile);
        return;
    }
    const Size photo = photoSprite->contentSize();
    if (photo.width > 0 && photo.height > 0)
        photoSprite->setScale(shown.width / photo.width, shown.height / photo.height);
    photoPopup->run(sequence(delay(kPopupOpensAfter), backOut(scaleTo(kPopupGrowSeconds, 1, 1))));
}

// Both panels fold towards the right edge together, or come back; the buttons spin one way to fold and the other
// to unfold, the thumbnails always the same way. The camera's spin keeps all three buttons busy meanwhile.
void cameraView::btnTapAction() {
    panelsHidden = !panelsHidden;
    const float panelWidth = panelsHidden ? 0.0f : 1.0f;
    const float buttonTurn = panelsHidden ? kTurn : -kTurn;
    for (Layer* panel : {galleryPanel, particlePanel}) panel->run(scaleTo(kFoldSeconds, panelWidth, 1));
    for (Sprite* button : {galleryButton, particleButton, cameraButton})
        button->run(rotateBy(kFoldSeconds, buttonTurn));
    for (int i = 1; i <= kSets; ++i) galleryThumb[ix(i)]->run(rotateBy(kFoldSeconds, kTurn));
    for (int i = 1; i <= kEffects; ++i) particleThumb[ix(i)]->run(rotateBy(kFoldSeconds, kTurn));
}

// Set 1 has the circle and its sparkles, set 2 nothing, set 3 the two lamps.
void cameraView::showSet(int i) {
    background->setImage(getFormatedString("camera_bg%d.png", i));
    circle->setVisible(i == 1);
    for (int g = 1; g <= 4; ++g) glitter[ix(g)]->setVisible(i == 1);
    for (int l = 1; l <= 2; ++l) light[ix(l)]->setVisible(i == 3);
}

}  // namespace velmora
