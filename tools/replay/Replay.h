#pragma once

#include "Classes/shell/Host.h"
#include "tools/replay/Options.h"

namespace replay {

// Runs `game` through the script the options name, on simulated time, and returns the exit status: 0, 1 when the
// trace holds an error, 2 for a bad script.
int runReplay(const Options& options, velmora::Game& game);

}  // namespace replay
