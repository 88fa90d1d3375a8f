#pragma once
// The hue slider of the makeup and dress-up levels: an upright bar at the left edge whose thumb turns the colour of
// the worn hair, accessory or garment. Both levels build it here and recolour through `applyHue`, so the range, the
// pictures and what a value does are the same in both.
//
// The whole range is 0 to 6.8 radians; the player's thumb stays within 0.2 to 6.5, while a level may set any value
// (a head piece starts at its own colours, hue 0). Setting the value runs the call-back, as a drag does.

#include <functional>

#include "engine/core/Types.h"

namespace velmora {

class Node;
class Slider;
class SpriteWithHue;

constexpr float kHueMinimum = 0.0f;
constexpr float kHueMaximum = 6.8f;
constexpr float kHueLowestDrag = 0.2f;
constexpr float kHueHighestDrag = 6.5f;

// A hidden slider at `position` (x without the layout scale), added to `parent` at `z`, standing upright. Null only
// when its pictures cannot be loaded; the level then plays on without recolouring.
Slider* createHueSlider(Node* parent, Vec2 position, int z, std::function<void(Slider*)> onValueChanged);

// What one value recolours: the worn sprite, and the makeover global that remembers its hue for the other levels.
struct HueTarget {
    SpriteWithHue* sprite = nullptr;
    float* hue = nullptr;
};

// Logs the value and gives it to the target; a target without a sprite changes nothing.
void applyHue(float value, HueTarget target);

// Showing and setting a slider that failed to load do nothing, so the level still runs.
void showHueSlider(Slider* slider, bool shown);
void setHueSliderValue(Slider* slider, float value);

}  // namespace velmora
