/*
 * Makes the game and returns the desktop runner's result as exit status.
 */
#include "Classes/shell/Host.h"
#include "proj.desktop/Desktop.h"

int main(int argc, char** argv) {
    velmora::Game game = velmora::makeGame();
    return velmora::hostkit::runDesktop(argc, argv, game);
}
