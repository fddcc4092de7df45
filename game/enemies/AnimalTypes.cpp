#include "game/enemies/EnemyTypes.h"

void registerAnimalTypes() {}
