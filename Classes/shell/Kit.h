#pragma once
// The small functions every scene calls: sprites placed with the layout scale, the pulse and squeeze that mark
// buttons and tools, the tap sound, numbered names, and skeleton nodes through the cache.

#include <string>
#include <string_view>

#include "engine/core/Types.h"

namespace velmora {

class AudioEngine;
class Node;
class SkeletonNode;
class Sprite;

// The tag of the pulse and of the squeeze, for stopActionByTag / actionByTag.
constexpr int kScaleEffectTag = 5556;

// A sprite of the whole picture at (x, y), added to `parent` (at z 0 unless given). Under a layer it takes the
// layout scale (1 at the design resolution); elsewhere it keeps scale 1. A picture that cannot be loaded gives an
// empty sprite after the loader's error line, so a scene is built all the same.
Sprite* createSprite(Node* parent, std::string_view file, float x, float y);
Sprite* createSprite(Node* parent, std::string_view file, Vec2 position);
Sprite* createSprite(Node* parent, std::string_view file, Vec2 position, int z);
Sprite* createSprite(Node* parent, std::string_view file, float x, float y, int z);

// The layout scale of the design space: (window width / 768, window height / 1024) in portrait, the divisors
// swapped for a landscape window. 1 on both axes at the design resolution.
Vec2 layoutScale();

// An endless pulse to the node's present scale + 0.1 and back, 0.5 s each way.
void ScaleInOutEffect(Node* node);
// One squeeze to the present scale - 0.1 and back, 0.2 s each way. It does not look for one already running.
void ScaleInOutEffectOnce(Node* node);

// The sound engine, or null in a run that has none: the scene then plays on in silence.
AudioEngine* sound();

// "tap button.mp3", once.
void TapSound();

// One of the nine lines the wardrobe and the studio praise a choice with, drawn at random.
const char* anyPraise();

// The format filled with n. The format is the caller's constant with one integer conversion ("Level%d"); one
// without a conversion comes back as it is, and one with any other conversion is logged and comes back as it is.
std::string getFormatedString(std::string_view format, int n);

// Seconds that the node's first animation of exactly that name lasts; 0 when there is none.
float GetAnimationDuration(SkeletonNode* node, std::string_view animation);

// A rig through the skeleton cache, read at scale 1 and then scaled as a node, placed and added to `parent`.
SkeletonNode* createSkeletonAnimation(Node* parent, std::string_view skeletonFile, std::string_view atlasFile,
                                      float scale, Vec2 position, int z);

}  // namespace velmora
