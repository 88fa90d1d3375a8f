#pragma once
// The banner squeeze: when the host shows a banner ad it tells the game its height, and the running scene is
// squeezed towards the top of the screen to leave the bottom free. The ratio is stored as "Scale_Ratio", and every
// later scene change hands it to the incoming scene, so the squeeze survives the whole run.

#include <string_view>

namespace velmora {

class Director;

// n + 1 for the last banner number n the host sent; 100 before the first.
extern float ScalePixels;

namespace banner {

// Start-up: "AdScaleRatio" and "Scale_Ratio" 1.0, "Ad_Gravity_Bottom" true, whatever the last run left.
void resetStoredKeys();

// The game's steps added to the engine's replace, push and pop. Installed once, before the first scene.
void installSceneChangeSteps(Director& director);

// The host's call-back: the banner number n as decimal text gives the ratio (n + 1) / 100. Leading blanks and a
// sign are allowed. Text that does not start with a number, a number that overflows, or a ratio of 0 or less is
// logged and ignored. Without a running scene the host is told that nothing was squeezed.
void onBannerHeight(std::string_view text);

// Anchors the running scene at its top centre and animates its vertical scale to ScalePixels / 100 over 0.5 s,
// storing the ratio; nothing is animated or stored when the scene already has that scale.
void squeezeRunningScene();

}  // namespace banner
}  // namespace velmora
