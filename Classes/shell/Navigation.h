#pragma once
// The one way a scene leaves. Only Navigation.cpp knows the scenes, so no scene includes another; and a scene
// leaves once: a request made while a change is under way is ignored before anything of the next scene is made
// (Menu and then the back key, Skip as the story ends, a house and then the back key).

#include <optional>

namespace velmora {

class Scene;

enum class Destination { Title, Story, Board, Spa, Makeup, Nails, DressUp, Photo };

// Every change after the splash is a 1 s round fade; the splash goes to the title at once.
enum class Change { RoundFade, Direct };

namespace navigation {

constexpr float kRoundFadeSeconds = 1.0f;

// Replaces the running scene with a new scene of `to`. False when ignored (a change is under way) or when that
// scene cannot be made (an error line then says which).
bool leaveTo(Destination to, Change change = Change::RoundFade);

// The level board's redirect: `WhichLevel` 0 is the title, 1 to 5 the spa, makeup, nails, dress-up and photo.
std::optional<Destination> destinationForLevel(int whichLevel);
bool leaveForLevel(int whichLevel);

// From the request until the incoming scene runs alone.
bool changeUnderWay();

// Makes `to` lead to `createScene` in place of its row (null: back to the row), for tests of a scene or of the way
// between scenes.
void overrideScene(Destination to, Scene* (*createScene)());

}  // namespace navigation
}  // namespace velmora
