/*
 * Registers the enemy classes by running the three group registrations in turn.
 */
#include "game/enemies/EnemyTypes.h"

void registerEnemyTypes() {
    registerEnemyBaseTypes();
    registerAnimalTypes();
    registerVehicleTypes();
}
