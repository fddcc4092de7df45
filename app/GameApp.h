#pragma once
#include "app/Options.h"

// The whole run of the `game` executable after its command line was read: set-up, the
// selection, the bot, the first scene, then the window or the headless loop. Returns the exit
// code. The world is left as the run ended (tests look at it).
int runGame(const Options& o);
