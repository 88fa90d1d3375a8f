/*
 * Gives the shared globals the values they hold until start-up or a scene writes to them.
 */
#include "Classes/shell/Globals.h"

namespace velmora {

int WhichLevel = 0;
int WhichEyeBallTouch = 0, WhichHairTouch = 0, WhichCrownTouch = 0, WhichEaringTouch = 0, WhichNecklaceTouch = 0;
int WhichDressTouch = 0, WhichPentTouch = 0, WhichTopTouch = 0, WhichShoesTouch = 0;
float top_hue_color = kResetHue, bottom_hue_color = kResetHue, dress_hue_color = kResetHue, shoes_hue_color = kResetHue,
      bag_hue_color = kResetHue;
float hair_hue_color = kResetHue, Nack_hue_color = kResetHue, headwear_hue_color = kResetHue,
      earing_hue_color = kResetHue, Shrugs_hue_color = kResetHue;
bool isMakeupMaintain = false;

bool isIphone = false;
bool isIphone5 = false, isIphone6 = false;
int I5_Width = 0, I5_Height = 0;
float BtnScaleY = 1.0f;
float DrawIphone = 0.0f;

int music = 1, effects = 1;

// The id of "en", which stands until pickLanguage runs, and after it if there is neither a stored
// choice nor an application to ask.
int LanguageID = 13;
PlistValue towerPositions;

}  // namespace velmora
