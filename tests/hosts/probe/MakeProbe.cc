#include "tests/hosts/probe/ProbeApp.h"

// The probe programs run the probe where a host would run the game.
velmora::Game velmora::makeGame() {
    auto app = std::make_unique<ProbeApp>();
    HostEvents* events = app.get();
    return {std::move(app), events};
}
