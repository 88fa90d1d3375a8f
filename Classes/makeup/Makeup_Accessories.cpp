// What an item thumbnail does to the girl (eye lens, hair, head piece, earrings, necklace), and the hue slider.

#include "Classes/figure/HueSlider.h"
#include "Classes/makeup/Makeup.h"
#include "Classes/paint/SpriteWithHue.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Kit.h"
#include "Classes/shell/ParticleSetup.h"
#include "engine/ui/Slider.h"

namespace velmora {
namespace {

constexpr float kHeadPieceOwnColours = 0;  // a head piece starts in its picture's colours

// Sparkles in the scene layer; the heights allow for the tall screen.
constexpr Vec2 kLensSparkles[] = {{232, 515}, {407, 515}};
constexpr Vec2 kHairSparkle{275, 675};
constexpr Vec2 kHeadPieceSparkle{320, 753};
constexpr Vec2 kEarringSparkles[] = {{243, 454}, {553, 454}};
constexpr Vec2 kNecklaceSparkle{380, 306};

}  // namespace

// The burst number indexes the particles array directly, so it must be 1 or 2; a slot with no
// effect in it is skipped.
void Makeup::sparkle(int burst, Vec2 at) {
    if (ParticleSetup* effect = particles[ix(burst)]) effect->ResetParticle(false, at, 0, true);
}

// The item number comes from the global WhichEyeBallTouch, which must be set before the call. Item
// 0 gives a tap sound instead of the two sparkles, but still swaps the picture. The hue slider is
// left alone, as the lens has no case in valueChanged.
void Makeup::ChangeEyeBall() {
    int n = WhichEyeBallTouch;
    if (n < 1) {
        TapSound();
    } else {
        sparkle(1, kLensSparkles[0]);
        sparkle(2, kLensSparkles[1]);
    }
    showPicture(eyeBall_, getFormatedString("M_EyeBallUsed%d.png", n));
}

// The slider stays on screen even for item 0, because the default hair can be recoloured too. Both
// branches set the stored hue and the slider to kResetHue, so a hue chosen for one style is not
// carried over to the next.
void Makeup::ChangeHair() {
    int n = WhichHairTouch;
    showHueSlider(hueSlider_, true);
    if (n == 0) {
        setHueSliderValue(hueSlider_, kResetHue);
        hair_hue_color = kResetHue;
        TapSound();
    } else {
        sparkle(1, kHairSparkle);
        hair_hue_color = kResetHue;
        setHueSliderValue(hueSlider_, hair_hue_color);
    }
    showPicture(hair_, getFormatedString("M_HairUsed%d.png", n));
}

void Makeup::ChangeCrown() {
    if (WhichCrownTouch == 0) {
        setHueSliderValue(hueSlider_, kResetHue);
        headwear_hue_color = kResetHue;
        // The opacity is a flag, not a fade: 254 against 255 can hardly be seen, yet it records
        // whether the piece is worn. Both branches must therefore set it.
        bow_->setOpacity(kNotWorn);
        showHueSlider(hueSlider_, false);
        TapSound();
    } else {
        // Unlike hair, earrings and necklaces, a newly chosen head piece starts at hue 0 and not
        // at kResetHue.
        headwear_hue_color = kHeadPieceOwnColours;
        setHueSliderValue(hueSlider_, headwear_hue_color);
        sparkle(1, kHeadPieceSparkle);
        bow_->setOpacity(kWorn);
        ColorSliderManage();
    }
    showPicture(bow_, getFormatedString("M_BowUsed%d.png", WhichCrownTouch));
}

void Makeup::Change_Earing() {
    int n = WhichEaringTouch;
    showPicture(earing_, getFormatedString("M_EaringUsed%d.png", n));
    if (n == 0) {
        TapSound();
        setHueSliderValue(hueSlider_, kResetHue);
        earing_hue_color = kResetHue;
        earing_->setOpacity(kNotWorn);
        showHueSlider(hueSlider_, false);
    } else {
        showHueSlider(hueSlider_, true);
        earing_hue_color = kResetHue;
        setHueSliderValue(hueSlider_, earing_hue_color);
        earing_->setOpacity(kWorn);
        ColorSliderManage();
        sparkle(1, kEarringSparkles[0]);
        sparkle(2, kEarringSparkles[1]);
    }
}

void Makeup::Change_Necklace() {
    int n = WhichNecklaceTouch;
    // The position depends on the item, since necklace 12 hangs off-centre. Setting it on each
    // change also brings the sprite back when another necklace follows that one.
    necklace_->setPosition(necklaceAt(n));
    showPicture(necklace_, getFormatedString("M_NecklaceUsed%d.png", n));
    // Shown first for each item; the branch for item 0 hides it again.
    showHueSlider(hueSlider_, true);
    if (n == 0) {
        TapSound();
        showHueSlider(hueSlider_, false);
        setHueSliderValue(hueSlider_, kResetHue);
        Nack_hue_color = kResetHue;
        necklace_->setOpacity(kNotWorn);
    } else {
        Nack_hue_color = kResetHue;
        setHueSliderValue(hueSlider_, Nack_hue_color);
        necklace_->setOpacity(kWorn);
        ColorSliderManage();
        sparkle(1, kNecklaceSparkle);
    }
}

// Only the item of the tool in use takes the colour: a tap on another accessory's tool moves the slider without
// touching the hair the player coloured before.
void Makeup::valueChanged(Slider* sender) {
    // Each case pairs a sprite with the global that stores its hue, so the two must belong to the
    // same item. For other tools the target keeps its default value and is still passed to
    // applyHue.
    HueTarget target;
    switch (whichmainpanel) {
        case kHair:
            target = {hair_, &hair_hue_color};
            break;
        case kEarrings:
            target = {earing_, &earing_hue_color};
            break;
        case kNecklace:
            target = {necklace_, &Nack_hue_color};
            break;
        case kHeadPiece:
            target = {bow_, &headwear_hue_color};
            break;
        default:
            break;
    }
    applyHue(sender->value(), target);
}

}  // namespace velmora
