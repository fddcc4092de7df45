/*
 * Registers the animal and enemy component classes with the engine in one call; CommonAnimalModel
 * is not in the list, as AnimalController names it as its base in its own bind().
 */
#include "engine/core/ClassInfo.h"
#include "game/enemies/AnimalAnimationController.h"
#include "game/enemies/AnimalController.h"
#include "game/enemies/AnimalPartDetector.h"
#include "game/enemies/AnimalPlacementRecord.h"
#include "game/enemies/EnemyBehavior.h"
#include "game/enemies/EnemyTypes.h"
#include "game/enemies/TrooperNPC.h"
#include "game/enemies/creeper.h"

void registerAnimalTypes() {
    engine::registerClass<AnimalController>();
    engine::registerClass<AnimalPartDetector>();
    engine::registerClass<AnimalAnimationController>();
    engine::registerClass<AnimalMetaInspector>();
    engine::registerClass<creeper>();
    engine::registerClass<TrooperNPC>();
    engine::registerClass<EnemyBehavior>();
}
