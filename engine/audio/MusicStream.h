#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AlObjects.h"
#include "engine/audio/Mp3Decoder.h"
#include "engine/platform/Files.h"

namespace velmora {

// One background track, decoded a little ahead of the player into a short queue of buffers that update() refills.
// A looping track runs from its last sample straight into its first inside one buffer, so the seam is inaudible.
// Without a device (`audible` false) it only checks that the track decodes and keeps the state the game asks about.
class MusicStream {
public:
    MusicStream(Bytes bytes, bool loop, bool audible);
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    // Queues the first stretch and starts; false when there is nothing to play.
    bool start(float gain);
    void update();
    void pause();
    void resume();
    void setGain(float gain);
    bool playing() const { return !paused_ && !finished_; }

    // What is wrong with the file, the first time it is found; nothing after that.
    std::optional<std::string> takeProblem();

private:
    // About a second and a half queued at 44.1 kHz: a scene that takes a while to build does not starve the music.
    static constexpr int kQueuedBuffers = 4;
    static constexpr std::size_t kFramesPerBuffer = 16384;

    std::size_t decodeAhead();
    bool queueNext(ALuint buffer);

    Bytes bytes_;
    Mp3Decoder decoder_;
    std::vector<std::int16_t> pcm_;
    // The source goes before the buffers it holds queued.
    std::array<AlBuffer, kQueuedBuffers> buffers_;
    AlSource source_;
    bool loop_;
    bool audible_;
    bool paused_ = false;
    bool finished_ = false;
    bool exhausted_ = false;
    bool problemTaken_ = false;
};

}  // namespace velmora
