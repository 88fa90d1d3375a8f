#pragma once
// What every bench measures with: the phone-shaped surface, a stopwatch and percentiles.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace velmora::bench {

// The surface every figure is measured on, in pixels.
constexpr int kWidth = 600, kHeight = 1000;

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The value below which the fraction `p` of the samples lie (0.5: the median); 0 without samples.
inline double percentile(std::vector<double> ms, double p) {
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, static_cast<size_t>(p * static_cast<double>(ms.size())))];
}

}  // namespace velmora::bench
