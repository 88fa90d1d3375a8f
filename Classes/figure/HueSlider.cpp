/*
 * Builds the hue bar and carries its values to a sprite. createHueSlider sets range, look and
 * call-back and returns the bar hidden, to be revealed through showHueSlider. applyHue recolours
 * the target's sprite and stores the same value in the target's hue.
 */
#include "Classes/figure/HueSlider.h"

#include <utility>

#include "Classes/paint/SpriteWithHue.h"
#include "Classes/shell/Kit.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"

namespace velmora {
namespace {

constexpr const char* kTrackPicture = "hue_slider.png";
constexpr const char* kThumbPicture = "hue_slider_scroll_btn_sel.png";
constexpr Vec2 kHangsFromTop{0.5f, 1.0f};
constexpr float kUpright = 90;  // the bar is drawn lying down

}  // namespace

Slider* createHueSlider(Node* parent, Vec2 position, int z, std::function<void(Slider*)> onValueChanged) {
    Slider* slider = Slider::create(kTrackPicture, kTrackPicture, kThumbPicture);
    if (slider == nullptr) return nullptr;
    slider->setAnchor(kHangsFromTop);
    slider->setMinimumValue(kHueMinimum);
    slider->setMaximumValue(kHueMaximum);
    slider->setValue(kHueLowestDrag);
    slider->setMaximumAllowedValue(kHueHighestDrag);
    slider->setMinimumAllowedValue(kHueLowestDrag);
    slider->setPosition(position);
    slider->setRotation(kUpright);
    Vec2 scale = layoutScale();
    slider->setScale(scale.x, scale.y);
    // Attached after setValue above, so the starting 0.2 does not reach the call-back while the
    // caller is still waiting for the returned pointer.
    slider->onValueChanged = std::move(onValueChanged);
    if (parent != nullptr) parent->addChild(slider, z);
    slider->setVisible(false);
    return slider;
}

void applyHue(float value, HueTarget target) {
    logDebug("Slide Method Value St =====  %f", static_cast<double>(value));
    // Returns before the write below, so the remembered hue stays as it was when there is no
    // sprite to recolour.
    if (target.sprite == nullptr) return;
    target.sprite->setHue(value);
    if (target.hue != nullptr) *target.hue = value;
}

void showHueSlider(Slider* slider, bool shown) {
    if (slider != nullptr) slider->setVisible(shown);
}

void setHueSliderValue(Slider* slider, float value) {
    if (slider != nullptr) slider->setValue(value);
}

}  // namespace velmora
