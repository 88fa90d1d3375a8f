#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace velmora {

class AudioDevice;
class MusicStream;

// A playing sound effect's handle. Ids start at 1 and are never handed out twice; 0 names no sound.
using SoundId = unsigned int;

enum class SoundStart { Effect, Music };

// What the sound engine needs from the rest of the engine: a way to read an asset by its bare name (nothing when it
// is missing) and somewhere to report trouble. Left empty, they are the installed `files()` and the engine's log.
struct AudioSeams {
    std::function<std::optional<Bytes>(const std::string& name)> readAsset;
    std::function<void(LogLevel level, std::string_view line)> log;
};

// The game's sound: overlapping effects, decoded once and cached by name, and one streamed background music track.
// Without a device every call still answers as if it played (ids, volumes, the music's state), so the game cannot
// tell and goes on silently. A missing or damaged file gives one error line naming it and plays as silence.
// Call it from one thread, and call update() once a frame so music keeps streaming.
class AudioEngine {
public:
    // A null device (none found, see AudioDevice) means silence.
    AudioEngine(AudioSeams seams, std::unique_ptr<AudioDevice> device);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    bool silent() const { return device_ == nullptr; }

    // Plays an effect at pitch 1, centred, at the effects volume. A looping one plays until stopped by its id.
    SoundId playEffect(const std::string& name, bool loop = false);
    // Stopping 0, an unknown id or one that has finished does nothing.
    void stopEffect(SoundId id);
    void stopAllEffects();
    // Pauses the effects playing now; resumeAllEffects() lets exactly those carry on.
    void pauseAllEffects();
    void resumeAllEffects();
    // 0 to 1; it changes the effects already playing too.
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    // Decodes an effect ahead of its first play; unloading stops its sounds and frees it.
    void preloadEffect(const std::string& name);
    void unloadEffect(const std::string& name);

    // Starts a track in place of any other, streamed from its MP3 and, when looping, without a gap at the seam.
    void playMusic(const std::string& name, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    // True from playMusic() until the track is stopped, paused or has played out.
    bool isMusicPlaying() const;
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }

    // Refills the music's stream and lets go of finished effects. Once a frame.
    void update();

    // Told of every effect and track that starts, before it is loaded: the replay tool's trace.
    using Observer = std::function<void(SoundStart kind, const std::string& name)>;
    void setObserver(Observer observer) { observer_ = std::move(observer); }

private:
    struct Effects;  // the decoded clips and the playing voices, kept out of sight of the game

    unsigned clip(const std::string& name);
    std::optional<Bytes> read(const std::string& name);
    void reportError(const std::string& line) const;
    void notify(SoundStart kind, const std::string& name) const;

    AudioSeams seams_;
    // Declared first so that it goes last, after every source and buffer made on it.
    std::unique_ptr<AudioDevice> device_;
    Observer observer_;
    std::unique_ptr<Effects> effects_;
    std::unique_ptr<MusicStream> music_;
    std::string musicName_;
    SoundId lastId_ = 0;
    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
};

}  // namespace velmora
