#pragma once

// Installs every engine module and registers every component class of the game, so scene files
// can name them. Call once before the first scene loads (the app and whole-scene tests do).
void setupGame();
