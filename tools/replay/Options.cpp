/*
 * Turns the command line into Options, or into an exit status when the program should stop at
 * once. CLI11 fills most fields directly, while the window size arrives as text and is split and
 * range-checked afterwards. Mistakes found by either step end in the same handler.
 */
#include "tools/replay/Options.h"

#include <cstdio>

#include <CLI/CLI.hpp>

namespace replay {
namespace {

constexpr int kLargestSurface = 8192;

// "WxH", both sides whole and positive.
bool parseWindow(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    // The fourth field is there to catch trailing text: "600x1000" converts three fields, while
    // "600x1000px" converts four and is refused. The width and height are written only after every
    // check has passed.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x') return false;
    if (w < 1 || h < 1 || w > kLargestSurface || h > kLargestSurface) return false;
    width = w;
    height = h;
    return true;
}

}  // namespace

ParsedOptions parseOptions(int argc, const char* const* argv) {
    Options options;
    std::string window = "600x1000";
    CLI::App app{"Plays Velmora without a window, driven by a script, on simulated time.", "velmora-replay"};
    app.add_option("--data", options.data, "Writable directory (default: a fresh temporary one)")->type_name("DIR");
    app.add_option("--assets", options.assets, "Asset directory (default: found next to the program or above it)")
        ->type_name("DIR");
    app.add_option("--seed", options.seed, "Seed of the game's random numbers")->type_name("N");
    app.add_option("--window", window, "Surface size in pixels")->type_name("WxH")->default_val("600x1000");
    app.add_flag("--draw", options.drawEveryFrame, "Draw every frame, not only those of a shot");
    app.add_option("SCRIPT", options.script, "Script file, or - for standard input")->type_name("FILE")->required();
    app.footer(
        "Commands, one a line (# starts a comment; X Y in the 768 x 1024 design space, origin bottom left):\n"
        "  wait S | down X Y [F] | move X Y [F] | up [F] | cancel | tap X Y | glide X Y N\n"
        "  pinch X0 Y0 X1 Y1 | back | pause | resume | banner TEXT | shot FILE | mark TEXT\n"
        "Trace on standard output: SECONDS KIND TEXT. Exit status: 0; 1 when the trace holds an error;\n"
        "2 for a bad script or option.");
    try {
        app.parse(argc, argv);
        if (!parseWindow(window, options.width, options.height)) {
            // ValidationError is a kind of ParseError, so the catch below reports it like any
            // other bad option.
            throw CLI::ValidationError("--window", "expects WxH with sides from 1 to 8192, not '" + window + "'");
        }
    } catch (const CLI::ParseError& e) {
        // Help is a parse "error" with status 0.
        int status = app.exit(e);
        return {std::nullopt, status == 0 ? 0 : 2};
    }
    return {options, 0};
}

}  // namespace replay
