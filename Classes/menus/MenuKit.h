#pragma once
// What the title, the story and the level board share: their few sounds, the random fractions their endless actions
// are drawn with, and where a touch lands in a layer.

#include <string>

#include "Classes/shell/Kit.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace velmora::menus {

inline void playEffect(const std::string& file) {
    if (AudioEngine* audio = sound()) audio->playEffect(file);
}

inline void stopAllEffects() {
    if (AudioEngine* audio = sound()) audio->stopAllEffects();
}

// Each menu has its own looping tune, started in place of whatever played before.
inline void playMenuMusic(const std::string& file) {
    if (AudioEngine* audio = sound()) {
        audio->stopMusic();
        audio->playMusic(file, true);
    }
}

// A fraction in [0, 1) drawn once, when the action that uses it is built.
inline float fraction() {
    return randomFraction();
}

// The same fraction with the other divisor, 4,294,967,295, which can give exactly 1.
inline float fractionToOne() {
    return static_cast<float>(static_cast<double>(random32()) / 4294967295.0);
}

inline Vec2 middleOf(Size size) {
    return {size.width / 2, size.height / 2};
}

// The touch in `layer`'s own space.
inline Vec2 locationIn(const Node* layer, const Touch* touch) {
    return layer->toNodeSpace(touch->location());
}

// The developer aid every menu writes when a finger lifts.
void logTouchPosition(Vec2 at);

}  // namespace velmora::menus
