#pragma once
// The seedable 32-bit random source the game draws from. One shared stream; the same seed gives the same numbers.

#include <cstdint>

namespace velmora {

void seedRandom(uint32_t seed);
uint32_t random32();
// r / 2^32 for a fresh r: a fraction in [0, 1).
float randomFraction();

}  // namespace velmora
