#pragma once

#include <cstdint>
#include <optional>
#include <string>

// velmora-replay's command line.
namespace replay {

struct Options {
    std::string data;    // empty: a fresh temporary directory
    std::string assets;  // empty: found as the desktop game finds them
    uint32_t seed = 1;
    int width = 600;
    int height = 1000;
    bool drawEveryFrame = false;
    std::string script;  // "-" reads standard input
};

struct ParsedOptions {
    std::optional<Options> options;  // empty: stop with `status`
    int status = 0;
};

// Parses argv; help goes to standard output, mistakes to standard error with status 2.
ParsedOptions parseOptions(int argc, const char* const* argv);

}  // namespace replay
