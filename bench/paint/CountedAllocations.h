#pragma once
// Every allocation through operator new in this program, counted while `countingAllocations` is set.

#include <atomic>

namespace velmora::bench {

extern std::atomic<bool> countingAllocations;
extern std::atomic<long> allocationsCounted;

}  // namespace velmora::bench
