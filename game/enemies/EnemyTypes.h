#pragma once

// Makes the enemies and animals creatable by name from scene and template files.
void registerEnemyTypes();

// The enemy base and the enemy soldier.
void registerEnemyBaseTypes();
// Animals and the template and legacy enemies.
void registerAnimalTypes();
