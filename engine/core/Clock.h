#pragma once
// Wall time for hosts that measure their frames, behind a seam a test can replace. Game time is the director's.

#include <functional>

namespace velmora {

// Seconds from an arbitrary start, monotonic.
double clockSeconds();
// Replaces the clock (an empty function restores the steady clock).
void setClock(std::function<double()> clock);

}  // namespace velmora
