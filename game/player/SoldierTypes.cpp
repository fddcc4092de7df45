#include "game/player/PlayerTypes.h"

void registerSoldierTypes() {}
