#pragma once

// Makes the enemies and animals creatable by name from scene and template files.
void registerEnemyTypes();

// The enemy base and the enemy soldier.
void registerEnemyBaseTypes();
// Animals and the template and legacy enemies.
void registerAnimalTypes();
// Enemy vehicles, the helicopter, gun emplacements, the enemy grenade and alert zones.
void registerVehicleTypes();
