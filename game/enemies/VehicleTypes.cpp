#include "game/enemies/EnemyTypes.h"

void registerVehicleTypes() {}
