/*
 * Exits with the option parser's status when it yields no options, before any game is made.
 */
#include "Classes/shell/Host.h"
#include "tools/replay/Options.h"
#include "tools/replay/Replay.h"

int main(int argc, char** argv) {
    replay::ParsedOptions parsed = replay::parseOptions(argc, argv);
    if (!parsed.options) return parsed.status;
    velmora::Game game = velmora::makeGame();
    return replay::runReplay(*parsed.options, game);
}
