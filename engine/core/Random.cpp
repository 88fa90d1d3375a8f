#include "engine/core/Random.h"

#include <random>

namespace velmora {

namespace {
std::mt19937& stream() {
    static std::mt19937 s(5489u);
    return s;
}
}  // namespace

void seedRandom(uint32_t seed) {
    stream().seed(seed);
}

uint32_t random32() {
    return static_cast<uint32_t>(stream()());
}

float randomFraction() {
    // Kept below 1: a float of r / 2^32 can round up to 1 for r near 2^32.
    float f = static_cast<float>(static_cast<double>(random32()) / 4294967296.0);
    return f < 1.0f ? f : 0.99999994f;
}

}  // namespace velmora
