#include "game/player/PlayerTypes.h"

void registerRegistryLauncherTypes() {}
