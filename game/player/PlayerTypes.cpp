/*
 * Registers the launcher group first, then the soldier group.
 */
#include "game/player/PlayerTypes.h"

void registerPlayerTypes() {
    registerRegistryLauncherTypes();
    registerSoldierTypes();
}
