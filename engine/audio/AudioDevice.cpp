/*
 * Opens an OpenAL device and makes its context current, either for the speakers or for a loopback
 * device that mixes into the caller's memory. Each open function undoes its own steps on failure
 * and returns null, so an AudioDevice object exists only around a working pair of device and
 * context. The destructor then releases the two in reverse order.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace velmora {
namespace {

struct LoopbackCalls {
    LPALCLOOPBACKOPENDEVICESOFT open = nullptr;
    LPALCISRENDERFORMATSUPPORTEDSOFT supports = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
};

// Extension functions have to be looked up at run time. The static does this once, and without the
// extension all three pointers stay null, which openLoopback() tests for.
const LoopbackCalls& loopbackCalls() {
    static const LoopbackCalls calls = [] {
        LoopbackCalls found;
        if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) return found;
        found.open =
            reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        found.supports = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
            alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
        found.render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        return found;
    }();
    return calls;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::openSpeakers(std::string* whyNot) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        if (whyNot != nullptr) *whyNot = "no sound device";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
        // The context must go first, because OpenAL does not close a device that still has one.
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(device);
        if (whyNot != nullptr) *whyNot = "the sound device refused a context";
        return nullptr;
    }
    // No rate was requested, so the device's own choice is read back.
    ALCint rate = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context, rate, false));
}

std::unique_ptr<AudioDevice> AudioDevice::openLoopback(int sampleRate) {
    const LoopbackCalls& calls = loopbackCalls();
    if (calls.open == nullptr || calls.supports == nullptr || calls.render == nullptr) return nullptr;
    ALCdevice* device = calls.open(nullptr);
    if (device == nullptr) return nullptr;
    if (calls.supports(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT) != ALC_TRUE) {
        alcCloseDevice(device);
        return nullptr;
    }
    // Key and value pairs ended by a zero, repeating the format that was just checked as
    // supported.
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context, sampleRate, true));
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context, int sampleRate, bool loopback)
    : device_(device), context_(context), sampleRate_(sampleRate), loopback_(loopback) {}

AudioDevice::~AudioDevice() {
    // A current context must be released before it is destroyed. The test leaves another device's
    // context alone if that one has become current since.
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void AudioDevice::render(std::span<float> stereo) {
    // A loopback device was only opened with the render call found; the check says so to the analyzer too.
    if (!loopback_ || loopbackCalls().render == nullptr) return;
    // OpenAL counts frames, not floats: a span of 1024 floats is 512 stereo frames.
    loopbackCalls().render(device_, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

}  // namespace velmora
