#pragma once

#include <AL/alc.h>

#include <memory>
#include <span>
#include <string>

namespace velmora {

// One opened OpenAL output with its context made current: the system's speakers, or a loopback device that mixes
// into memory when asked, which is how tests hear exactly what the player would. Only one is current at a time.
class AudioDevice {
public:
    // The default output. Null when the machine has none or it refuses a context; `whyNot` then says which.
    static std::unique_ptr<AudioDevice> openSpeakers(std::string* whyNot = nullptr);
    // A stereo float device at `sampleRate` that plays only through render(). Null without loopback support.
    static std::unique_ptr<AudioDevice> openLoopback(int sampleRate);

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    int sampleRate() const { return sampleRate_; }
    // Mixes the next stretch of sound into `stereo`, interleaved left and right. Loopback devices only.
    void render(std::span<float> stereo);

private:
    AudioDevice(ALCdevice* device, ALCcontext* context, int sampleRate, bool loopback);

    ALCdevice* device_;
    ALCcontext* context_;
    int sampleRate_;
    bool loopback_;
};

}  // namespace velmora
