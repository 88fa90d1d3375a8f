/*
 * Maps a destination to the function that builds its scene, builds it and hands it to the
 * director, usually inside a fade. leaveForLevel only translates a level number and then takes the
 * same path through leaveTo, so the check for a change already under way holds for both. The one
 * state kept here is the table of overrides, which lasts until an entry is set back to null.
 */
#include "Classes/shell/Navigation.h"

#include <array>
#include <iterator>
#include <vector>

#include "Classes/dressup/dressupView.h"
#include "Classes/engine_ext/TransitionRoundFade.h"
#include "Classes/makeup/Makeup.h"
#include "Classes/menus/LevelScreen.h"
#include "Classes/menus/MainScreen.h"
#include "Classes/menus/StoryView.h"
#include "Classes/nails/NailView.h"
#include "Classes/photo/cameraView.h"
#include "Classes/spa/Spa_View.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

// Each scene's header joins here with its row below, and nowhere else.

namespace velmora::navigation {
namespace {

struct Route {
    Destination to;
    Scene* (*createScene)();
};

// Every way out of a scene, one row a destination.
const std::vector<Route>& routes() {
    // clang-format off
    static const std::vector<Route> table = {
        {Destination::Title,   &MainScreen::createScene},
        {Destination::Story,   &StoryView::createScene},
        {Destination::Board,   &LevelScreen::createScene},
        {Destination::Spa,     &Spa_View::createScene},
        {Destination::Makeup,  &Makeup::createScene},
        {Destination::Nails,   &NailView::createScene},
        {Destination::DressUp, &dressupView::createScene},
        {Destination::Photo,   &cameraView::createScene},
    };
    // clang-format on
    return table;
}

// Indexed by the enum's value, so the order must be that of Destination.
constexpr const char* kDestinationNames[] = {"title",  "story", "level board", "spa",
                                             "makeup", "nails", "dress-up",    "photo"};

// Also sets the size of `overrides`, so a new destination needs a name above as well as a route,
// or its index falls outside both arrays.
constexpr size_t kDestinationCount = std::size(kDestinationNames);
// The empty braces make every entry null, which means "use the route".
std::array<Scene* (*)(), kDestinationCount> overrides{};

const char* nameOf(Destination to) {
    return kDestinationNames[static_cast<int>(to)];
}

// The index is the level number. It is not the enum's value, as Story and Board are no levels:
// level 1 is Spa, whose enum value is 3.
constexpr std::array<Destination, 6> kLevels = {Destination::Title, Destination::Spa,     Destination::Makeup,
                                                Destination::Nails, Destination::DressUp, Destination::Photo};

}  // namespace

bool changeUnderWay() {
    Director* director = Director::get();
    if (director == nullptr) return false;
    Scene* running = director->runningScene();
    // Two stages count as a change: a scene handed to the director but not yet running, and a
    // transition that is itself the running scene.
    return director->nextScene() != nullptr || (running != nullptr && running->isTransition());
}

bool leaveTo(Destination to, Change change) {
    Director* director = Director::get();
    if (director == nullptr) return false;
    if (changeUnderWay()) {
        logDebug("the scene is already leaving; the way to the %s is ignored", nameOf(to));
        return false;
    }
    // An override is taken first; the loop below fills in the route only while this is still null.
    Scene* (*createScene)() = overrides[static_cast<size_t>(to)];
    for (const Route& candidate : routes()) {
        if (candidate.to == to && createScene == nullptr) createScene = candidate.createScene;
    }
    if (createScene == nullptr) {
        logError("there is no %s scene yet; the running scene stays", nameOf(to));
        return false;
    }
    Scene* next = createScene();
    if (next == nullptr) {
        logError("the %s scene could not be made; the running scene stays", nameOf(to));
        return false;
    }
    if (change == Change::RoundFade) {
        // The fade wraps the new scene and takes its place in the replacement. If no fade can be
        // made, `next` is still the plain scene and the change goes ahead without one.
        if (Scene* fade = TransitionRoundFade::create(kRoundFadeSeconds, next)) next = fade;
    }
    director->replaceScene(next);
    return true;
}

void overrideScene(Destination to, Scene* (*createScene)()) {
    overrides[static_cast<size_t>(to)] = createScene;
}

std::optional<Destination> destinationForLevel(int whichLevel) {
    // Compared as signed numbers before the cast, since a negative level cast to size_t would
    // become a huge index. Valid levels are 0 to 5.
    if (whichLevel < 0 || whichLevel >= static_cast<int>(kLevels.size())) return std::nullopt;
    return kLevels[static_cast<size_t>(whichLevel)];
}

bool leaveForLevel(int whichLevel) {
    std::optional<Destination> to = destinationForLevel(whichLevel);
    if (!to) {
        logError("there is no level %d", whichLevel);
        return false;
    }
    return leaveTo(*to);
}

}  // namespace velmora::navigation
