#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/shell/Host.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Types.h"

namespace velmora {
class Director;
}

namespace velmora::hostkit {

// What every host does with the game, whatever its window: installs the engine's seams and itself as the game's
// host, makes the director on the current GL context, starts the game, and then steps it a frame at a time and
// hands it the player's touches, keys and the app's trips to the background. Made once per run.
class GameRunner {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    struct Setup {
        std::string assetsDir;
        std::string dataDir;
        LogSink log;
        std::unique_ptr<AudioDevice> audioDevice;  // null plays silently
        AudioEngine::Observer soundObserver;       // told of every sound that starts; may be empty
    };

    GameRunner(Game& game, Host& host, Setup setup);
    ~GameRunner();
    GameRunner(const GameRunner&) = delete;
    GameRunner& operator=(const GameRunner&) = delete;

    // The game's wish for its surface, asked before the GL context is made.
    GLContextAttrs contextAttributes() const;
    // Needs a current GL context of that size in pixels. False when the game would not start.
    bool start(Size surfacePixels);

    // One frame of game time: calls put off with `later`, then the director's frame and the sound.
    void frame();
    void draw();
    void resize(Size surfacePixels);

    void enterBackground();
    void enterForeground();
    bool inBackground() const { return background_; }

    // Surface pixels, origin at the top left.
    void touchBegan(int finger, Vec2 at);
    void touchMoved(int finger, Vec2 at);
    void touchEnded(int finger, Vec2 at);
    void touchCancelled();
    // The back key, as a press and a release or as both at once.
    void backKeyDown();
    void backKeyUp();
    void backKey() {
        backKeyDown();
        backKeyUp();
    }

    HostEvents& events() { return *events_; }
    // Runs `call` at the start of the next frame: host answers never re-enter the game from inside its own call.
    void later(std::function<void()> call) { pending_.push_back(std::move(call)); }

    Director& director() { return *director_; }
    AudioEngine& audio() { return *audio_; }

private:
    Game& game_;
    HostEvents* events_;
    std::unique_ptr<HostEvents> ownEvents_;
    std::unique_ptr<AudioEngine> audio_;
    std::unique_ptr<Director> director_;
    std::vector<std::function<void()>> pending_;
    LogSink previousLog_;
    bool background_ = false;
};

}  // namespace velmora::hostkit
