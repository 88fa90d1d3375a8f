#pragma once

#include "Classes/shell/Host.h"

namespace velmora::hostkit {

// The whole desktop program: reads the command line, opens the 3:5 window with an OpenGL ES 2.0 context, runs
// `game` at 60 frames a second until the window is closed, and returns the exit status.
int runDesktop(int argc, char** argv, Game& game);

}  // namespace velmora::hostkit
