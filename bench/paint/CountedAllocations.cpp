/*
 * Replaces the ordinary global operator new and delete with malloc and free, adding to a shared
 * tally while a bench holds the flag up.
 */
#include "CountedAllocations.h"

#include <cstdlib>
#include <new>

namespace velmora::bench {

std::atomic<bool> countingAllocations{false};
std::atomic<long> allocationsCounted{0};

}  // namespace velmora::bench

using velmora::bench::allocationsCounted;
using velmora::bench::countingAllocations;

void* operator new(std::size_t size) {
    if (countingAllocations.load(std::memory_order_relaxed)) allocationsCounted.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass for exhaustion here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // The tally is kept in the call below, so an array counts once.
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
