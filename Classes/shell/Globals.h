#pragma once
// What outlives a scene: the makeover the player is building, which the levels hand on to each other, and the
// layout values that start-up fixes for every scene. Plain globals on purpose: each scene reads them at creation.

#include "engine/core/Plist.h"

namespace velmora {

// ---- the makeover (0 = nothing chosen, n = item n; hues in radians) ----
extern int WhichLevel;  // 0 title, 1 spa, 2 makeup, 3 nails, 4 dress-up, 5 photo
extern int WhichEyeBallTouch, WhichHairTouch, WhichCrownTouch, WhichEaringTouch, WhichNecklaceTouch;
extern int WhichDressTouch, WhichPentTouch, WhichTopTouch, WhichShoesTouch;
extern float top_hue_color, bottom_hue_color, dress_hue_color, shoes_hue_color, bag_hue_color;
extern float hair_hue_color, Nack_hue_color, headwear_hue_color, earing_hue_color, Shrugs_hue_color;
extern bool isMakeupMaintain;
constexpr float kResetHue = 0.2f;

// ---- layout, set once by start-up ----
extern bool isIphone;  // never set: the painting layers read it as false
extern bool isIphone5, isIphone6;
extern int I5_Width, I5_Height;
extern float BtnScaleY;
extern float DrawIphone;

// ---- sound switches of the title (1 on, 0 off), kept in memory for the run only ----
extern int music, effects;

extern int LanguageID;
// "MultiLanguage.plist", kept for the run.
extern PlistValue towerPositions;

}  // namespace velmora
