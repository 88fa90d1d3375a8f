#pragma once
// What every scene after the splash does as it is built and as it leaves, written once. A scene keeps one
// `SceneEntry` member and calls `enter` from its init:
//
//     entry_.enter(this, "Velmora : MainScreen", SceneInput::of(this));
//
// which sends the analytics screen name, switches the host's home-screen popup off and hides its promotion button, and
// binds one touch listener (its began, moved and ended handlers; began claims every touch) and one back-key listener
// that wakes 1 s after the scene starts running. `leave` switches both off and asks the navigation for the next scene.

#include <functional>
#include <string>

#include "Classes/shell/Navigation.h"
#include "engine/input/Input.h"

namespace velmora {

class Layer;

struct SceneInput {
    std::function<bool(Touch*, Event*)> began;
    std::function<void(Touch*, Event*)> moved;
    std::function<void(Touch*, Event*)> ended;
    std::function<void(KeyCode, Event*)> keyReleased;

    // The layer's onTouchesBegan / onTouchesMoved / onTouchesEnded / onKeyReleased, those it has.
    template <class L>
    static SceneInput of(L* layer) {
        SceneInput input;
        if constexpr (requires(Touch * t, Event * e) { layer->onTouchesBegan(t, e); }) {
            input.began = [layer](Touch* t, Event* e) { return layer->onTouchesBegan(t, e); };
        }
        if constexpr (requires(Touch * t, Event * e) { layer->onTouchesMoved(t, e); }) {
            input.moved = [layer](Touch* t, Event* e) { layer->onTouchesMoved(t, e); };
        }
        if constexpr (requires(Touch * t, Event * e) { layer->onTouchesEnded(t, e); }) {
            input.ended = [layer](Touch* t, Event* e) { layer->onTouchesEnded(t, e); };
        }
        if constexpr (requires(KeyCode k, Event * e) { layer->onKeyReleased(k, e); }) {
            input.keyReleased = [layer](KeyCode k, Event* e) { layer->onKeyReleased(k, e); };
        }
        return input;
    }
};

class SceneEntry {
public:
    static constexpr float kBackKeyWakeSeconds = 1.0f;

    void enter(Layer* layer, const std::string& screenName, SceneInput input);

    TouchListener* touchListener() const { return touch_; }
    KeyListener* keyListener() const { return keys_; }
    void setTouchEnabled(bool on);

    // False when the change was ignored (one is already under way, or the scene is not built yet); the listeners
    // are switched off only when the scene really leaves.
    bool leave(Destination to, Change change = Change::RoundFade);

private:
    TouchListener* touch_ = nullptr;
    KeyListener* keys_ = nullptr;
};

}  // namespace velmora
