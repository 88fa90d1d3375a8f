/*
 * Plays sound effects from a cache of decoded buffers and hands music to a single stream. An
 * effect passes through clip(), which loads and decodes it on first use, and then gets a source of
 * its own, kept as a voice until it ends, is stopped or is displaced. Dropping a voice is what
 * silences it, because its AlSource stops the sound on deletion. update() clears finished voices
 * and feeds the music.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <map>
#include <type_traits>
#include <vector>

#include "engine/audio/AlObjects.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mp3Decoder.h"
#include "engine/audio/MusicStream.h"

namespace velmora {
namespace {

// The header declares clip() as returning plain unsigned to stay free of OpenAL; this holds the
// two types together.
static_assert(std::is_same_v<ALuint, unsigned>);

// More than a child can tell apart, far fewer than the device allows; the oldest sound makes way for a new one.
constexpr std::size_t kMaxVoices = 32;

float clampVolume(float volume) {
    return std::clamp(volume, 0.0f, 1.0f);
}

// One sounding effect. It owns its source, but buffer is only a copy of a name owned by clips.
struct Voice {
    SoundId id;
    AlSource source;
    ALuint buffer;
    bool looping;
    bool heldByPause;
};

ALint stateOf(const Voice& voice) {
    // If the query fails, the preset value makes the voice count as finished, so it is reaped.
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source.get(), AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

struct AudioEngine::Effects {
    // The decoded audio of each effect file by name; an empty buffer stands in for one that could not be read.
    std::map<std::string, AlBuffer, std::less<>> clips;
    // Declared after the clips, so the sources go before the buffers they play.
    std::vector<Voice> voices;

    void reapFinished() {
        std::erase_if(voices, [](const Voice& voice) {
            // A source still at its initial state failed to start and never will.
            const ALint state = stateOf(voice);
            return state == AL_STOPPED || state == AL_INITIAL;
        });
    }

    AlSource freeSource() {
        reapFinished();
        if (voices.size() >= kMaxVoices) {
            // A one-shot is cut before a loop, which the game would otherwise have to restart.
            auto oldest = std::find_if(voices.begin(), voices.end(), [](const Voice& voice) { return !voice.looping; });
            // Voices are appended as they start and erasing keeps their order, so the first match
            // is the oldest. If all 32 are loops, the front one goes.
            voices.erase(oldest != voices.end() ? oldest : voices.begin());
        }
        return AlSource::make();
    }
};

AudioEngine::AudioEngine(AudioSeams seams, std::unique_ptr<AudioDevice> device)
    : seams_(std::move(seams)), device_(std::move(device)), effects_(std::make_unique<Effects>()) {
    // Defaults go in before the first log call below, so later code can call both seams without
    // testing them.
    if (!seams_.readAsset) seams_.readAsset = [](const std::string& name) { return files().read(name); };
    if (!seams_.log) seams_.log = logLine;
    if (silent()) seams_.log(LogLevel::Info, "no sound device: playing silently");
}

// Defined here because Effects and MusicStream are incomplete types in the header, and unique_ptr
// needs them whole to delete them.
AudioEngine::~AudioEngine() = default;

void AudioEngine::notify(SoundStart kind, const std::string& name) const {
    if (observer_) observer_(kind, name);
}

void AudioEngine::reportError(const std::string& line) const {
    seams_.log(LogLevel::Error, line);
}

std::optional<Bytes> AudioEngine::read(const std::string& name) {
    std::optional<Bytes> bytes = seams_.readAsset(name);
    if (!bytes) reportError("cannot load " + name);
    return bytes;
}

// ---- effects ----

unsigned AudioEngine::clip(const std::string& name) {
    if (auto found = effects_->clips.find(name); found != effects_->clips.end()) return found->second.get();
    // The entry is made before loading, so a failure stays cached as an empty buffer and later
    // plays neither read the file nor log the error again.
    AlBuffer& made = effects_->clips[name];
    const std::optional<Bytes> bytes = read(name);
    if (!bytes) return 0;
    Mp3Decoder decoder(*bytes);
    const std::vector<std::int16_t> pcm = decoder.readAll();
    if (!decoder.problem().empty()) reportError("cannot decode " + name + ": " + decoder.problem());
    // Tested only after decoding, so a damaged file is reported even without a device.
    if (pcm.empty() || silent()) return 0;
    made = AlBuffer::make();
    if (!made) return 0;
    alBufferData(made.get(), pcmFormat(decoder.channels()), pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), decoder.sampleRate());
    // AlBuffer::make() has already read the error flag, so an error found here comes from
    // alBufferData.
    if (alGetError() != AL_NO_ERROR) made.reset();
    return made.get();
}

void AudioEngine::preloadEffect(const std::string& name) {
    clip(name);
}

void AudioEngine::unloadEffect(const std::string& name) {
    auto found = effects_->clips.find(name);
    if (found == effects_->clips.end()) return;
    const ALuint buffer = found->second.get();
    // Voices go before the clip, since OpenAL refuses to delete a buffer that a source still uses.
    if (buffer != 0) std::erase_if(effects_->voices, [buffer](const Voice& voice) { return voice.buffer == buffer; });
    effects_->clips.erase(found);
}

SoundId AudioEngine::playEffect(const std::string& name, bool loop) {
    // The id is taken before anything can fail, so the caller gets a usable handle even for a
    // sound that stays silent.
    const SoundId id = ++lastId_;
    notify(SoundStart::Effect, name);
    const ALuint buffer = clip(name);
    if (buffer == 0) return id;
    // Asked for only once the clip is known to be good; otherwise a missing file could cut off a
    // playing sound.
    AlSource source = effects_->freeSource();
    if (!source) return id;
    // Relative to the listener at the default position of zero, which centres the sound.
    alSourcei(source.get(), AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(source.get(), AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcei(source.get(), AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source.get(), AL_GAIN, effectsVolume_);
    alSourcePlay(source.get());
    effects_->voices.push_back(Voice{id, std::move(source), buffer, loop, false});
    return id;
}

void AudioEngine::stopEffect(SoundId id) {
    std::erase_if(effects_->voices, [id](const Voice& voice) { return voice.id == id; });
}

void AudioEngine::stopAllEffects() {
    effects_->voices.clear();
}

void AudioEngine::pauseAllEffects() {
    for (Voice& voice : effects_->voices) {
        // Voices paused by an earlier call are skipped but keep their mark, so one resume is
        // enough after two pauses.
        if (stateOf(voice) != AL_PLAYING) continue;
        alSourcePause(voice.source.get());
        voice.heldByPause = true;
    }
}

void AudioEngine::resumeAllEffects() {
    for (Voice& voice : effects_->voices) {
        // Playing a stopped source would start it from the beginning, so an effect that ended but
        // was not yet reaped must be passed over.
        if (!voice.heldByPause) continue;
        voice.heldByPause = false;
        alSourcePlay(voice.source.get());
    }
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    for (const Voice& voice : effects_->voices) alSourcef(voice.source.get(), AL_GAIN, effectsVolume_);
}

// ---- music ----

void AudioEngine::playMusic(const std::string& name, bool loop) {
    // The old track ends first, so a new one that cannot be read leaves silence, not the previous
    // music.
    stopMusic();
    notify(SoundStart::Music, name);
    std::optional<Bytes> bytes = read(name);
    if (!bytes) return;
    auto stream = std::make_unique<MusicStream>(std::move(*bytes), loop, !silent());
    const bool started = stream->start(musicVolume_);
    // Taken before the started test, so a track that fails to start still gets its error line.
    if (auto problem = stream->takeProblem()) reportError("cannot decode " + name + ": " + *problem);
    if (!started) return;
    music_ = std::move(stream);
    musicName_ = name;
}

void AudioEngine::stopMusic() {
    music_.reset();
}

void AudioEngine::pauseMusic() {
    if (music_) music_->pause();
}

void AudioEngine::resumeMusic() {
    if (music_) music_->resume();
}

bool AudioEngine::isMusicPlaying() const {
    return music_ != nullptr && music_->playing();
}

void AudioEngine::setMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    if (music_) music_->setGain(musicVolume_);
}

void AudioEngine::update() {
    if (silent()) return;
    effects_->reapFinished();
    if (!music_) return;
    music_->update();
    // Damage may only be met well into the track, which is why its name is kept after playMusic()
    // returns.
    if (auto problem = music_->takeProblem()) reportError("cannot decode " + musicName_ + ": " + *problem);
}

}  // namespace velmora
