#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioEngine.h"

namespace velmora::test {

constexpr int kRate = 44100;

inline Bytes fixture(const std::string& name) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/engine/audio/data/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Strength of one frequency in a stretch of samples (Goertzel), scaled so a sine of amplitude A gives about A.
inline double toneLevel(const std::vector<float>& samples, double hertz) {
    const double w = 2.0 * std::numbers::pi * hertz / kRate;
    double s1 = 0, s2 = 0;
    for (float x : samples) {
        const double s0 = x + 2.0 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - 2.0 * std::cos(w) * s1 * s2;
    return 2.0 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(samples.size());
}

inline double rms(const std::vector<float>& samples, std::size_t from = 0, std::size_t count = SIZE_MAX) {
    const std::size_t to = std::min(samples.size(), count == SIZE_MAX ? samples.size() : from + count);
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

// The sound engine on a loopback device: what it plays is mixed into memory, a frame's worth at a time with an
// update() between, just as the director drives it. Files come from a table, and error lines are kept.
class Ear : public ::testing::Test {
protected:
    void SetUp() override {
        auto device = AudioDevice::openLoopback(kRate);
        if (!device) GTEST_SKIP() << "OpenAL has no loopback device here";
        device_ = device.get();
        for (const char* name : {"tone-440.mp3", "tone-1225.mp3", "loop-490.mp3", "loop-490-stereo.mp3"}) {
            assets[name] = fixture(name);
        }
        engine = std::make_unique<AudioEngine>(seams(), std::move(device));
    }

    AudioSeams seams() {
        return {[this](const std::string& name) -> std::optional<Bytes> {
                    auto found = assets.find(name);
                    if (found == assets.end()) return std::nullopt;
                    return found->second;
                },
                [this](LogLevel level, std::string_view line) {
                    if (level == LogLevel::Error) errors.emplace_back(line);
                }};
    }

    // The left channel of the next `seconds` of the mix; a stall is a long frame with no update() in it.
    std::vector<float> listen(double seconds, bool stall = false) {
        constexpr std::size_t kFramesPerTick = 735;  // one frame at 60 a second
        const auto total = static_cast<std::size_t>(seconds * kRate);
        std::vector<float> left;
        std::vector<float> stereo(kFramesPerTick * 2);
        while (left.size() < total) {
            device_->render(stereo);
            for (std::size_t i = 0; i < kFramesPerTick && left.size() < total; ++i) left.push_back(stereo[2 * i]);
            if (!stall) engine->update();
        }
        return left;
    }

    std::map<std::string, Bytes> assets;
    std::vector<std::string> errors;
    std::unique_ptr<AudioEngine> engine;

private:
    AudioDevice* device_ = nullptr;
};

}  // namespace velmora::test
