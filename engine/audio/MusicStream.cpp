/*
 * Plays a track by decoding into pcm_ and copying each piece into an OpenAL buffer: start() fills
 * the queue, then update() must be called regularly to refill what the source has played.
 * exhausted_ means the decoder has no more to give, finished_ that the queue has played out too,
 * and between the two playing() stays true. While paused, update() leaves the queue alone.
 */
#include "engine/audio/MusicStream.h"

namespace velmora {

// decoder_ borrows bytes_, so bytes_ must stay declared before it: built first, destroyed last.
MusicStream::MusicStream(Bytes bytes, bool loop, bool audible)
    : bytes_(std::move(bytes)), decoder_(bytes_), loop_(loop), audible_(audible) {
    // MP3 has at most two channels, so 16384 frames need up to 32768 samples.
    pcm_.resize(kFramesPerBuffer * 2);
}

std::size_t MusicStream::decodeAhead() {
    if (!decoder_.opened()) return 0;
    const std::size_t channels = static_cast<std::size_t>(decoder_.channels());
    std::size_t frames = 0;
    while (!exhausted_ && frames < kFramesPerBuffer) {
        // With 10000 frames left in a looping track, the first read gives those and the next,
        // after the rewind, puts 6384 from the start behind them.
        frames += decoder_.read(std::span(pcm_).subspan(frames * channels, (kFramesPerBuffer - frames) * channels));
        if (!decoder_.ended()) continue;
        // A pass that gave nothing would give nothing again: stop rather than spin.
        const bool anotherPass = loop_ && decoder_.framesDecoded() > 0 && decoder_.rewind();
        if (!anotherPass) exhausted_ = true;
    }
    return frames;
}

bool MusicStream::queueNext(ALuint buffer) {
    const std::size_t frames = decodeAhead();
    if (frames == 0) return false;
    const auto bytes = static_cast<ALsizei>(frames * decoder_.channels() * sizeof(std::int16_t));
    alBufferData(buffer, pcmFormat(decoder_.channels()), pcm_.data(), bytes, decoder_.sampleRate());
    alSourceQueueBuffers(source_.get(), 1, &buffer);
    return true;
}

bool MusicStream::start(float gain) {
    if (!decoder_.opened()) return false;
    if (!audible_) return decodeAhead() > 0;
    source_ = AlSource::make();
    if (!source_) return false;
    alSourcei(source_.get(), AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source_.get(), AL_GAIN, gain);
    int queued = 0;
    for (AlBuffer& buffer : buffers_) {
        buffer = AlBuffer::make();
        if (buffer && queueNext(buffer.get())) ++queued;
    }
    if (queued == 0) return false;
    alSourcePlay(source_.get());
    return true;
}

void MusicStream::update() {
    if (!audible_ || !source_ || paused_ || finished_) return;
    ALint processed = 0;
    alGetSourcei(source_.get(), AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_.get(), 1, &buffer);
        // Once exhausted, played buffers stay off the queue, so it can run empty and end the
        // track.
        if (!exhausted_) queueNext(buffer);
    }
    ALint state = AL_STOPPED;
    alGetSourcei(source_.get(), AL_SOURCE_STATE, &state);
    if (state != AL_STOPPED) return;
    ALint queued = 0;
    alGetSourcei(source_.get(), AL_BUFFERS_QUEUED, &queued);
    // A long frame can drain the queue before we refill it; carry on rather than fall silent.
    if (queued > 0) {
        alSourcePlay(source_.get());
    } else {
        finished_ = true;
    }
}

void MusicStream::pause() {
    if (!playing()) return;
    paused_ = true;
    if (source_) alSourcePause(source_.get());
}

void MusicStream::resume() {
    if (!paused_) return;
    paused_ = false;
    if (source_) alSourcePlay(source_.get());
}

void MusicStream::setGain(float gain) {
    if (source_) alSourcef(source_.get(), AL_GAIN, gain);
}

std::optional<std::string> MusicStream::takeProblem() {
    // Damage may only show up mid-track, so this is worth asking again after start().
    if (problemTaken_ || decoder_.problem().empty()) return std::nullopt;
    problemTaken_ = true;
    return decoder_.problem();
}

}  // namespace velmora
