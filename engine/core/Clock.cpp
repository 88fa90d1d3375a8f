/*
 * Keeps one replaceable time function, the steady clock at first; clockSeconds() calls whichever
 * setClock() installed last, so readings from before and after a swap do not compare.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace velmora {

namespace {
double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
std::function<double()>& clock() {
    static std::function<double()> c = steadySeconds;
    return c;
}
}  // namespace

double clockSeconds() {
    return clock()();
}

void setClock(std::function<double()> c) {
    clock() = c ? std::move(c) : std::function<double()>(steadySeconds);
}

}  // namespace velmora
