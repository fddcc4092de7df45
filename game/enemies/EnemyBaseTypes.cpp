/*
 * Registers the enemy component classes with the engine in one call. EnemyModel and
 * CommonEnemyBehaviour are listed ahead of EnemySoldier, whose bind inherits the fields of
 * CommonEnemyBehaviour. The last entry differs: it goes through the animator-state registry, under
 * a name passed as text.
 */
#include "engine/anim/AnimatorStateBehaviour.h"
#include "engine/core/ClassInfo.h"
#include "game/enemies/CommonEnemyBehaviour.h"
#include "game/enemies/EnemyAnimationController.h"
#include "game/enemies/EnemyHeadSelector.h"
#include "game/enemies/EnemyModel.h"
#include "game/enemies/EnemySoldier.h"
#include "game/enemies/EnemyTypes.h"
#include "game/enemies/PartDetector.h"
#include "game/enemies/RandomStateAnimationBehaviour.h"
#include "game/enemies/VxRagdollController.h"

void registerEnemyBaseTypes() {
    engine::registerClass<EnemyModel>();
    engine::registerClass<CommonEnemyBehaviour>();
    engine::registerClass<EnemySoldier>();
    engine::registerClass<PartDetector>();
    engine::registerClass<EnemyHeadSelector>();
    engine::registerClass<EnemyAnimationController>();
    engine::registerClass<VxRagdollController>();
    engine::AnimatorStateBehaviour::registerType<RandomStateAnimationBehaviour>(
        "RandomStateAnimationBehaviour");
}
