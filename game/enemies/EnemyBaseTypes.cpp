#include "game/enemies/EnemyTypes.h"

void registerEnemyBaseTypes() {}
