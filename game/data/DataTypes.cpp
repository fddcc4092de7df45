/*
 * Registers the progression components with the engine, one call per class. A new component of
 * this kind needs its own call here, along with the header that defines it.
 */
#include "game/data/DataTypes.h"

#include "engine/core/ClassInfo.h"
#include "game/data/EnemyMeta.h"
#include "game/data/GameController.h"
#include "game/data/GameDataLoader.h"
#include "game/data/StoreManager.h"
#include "game/data/UserLevelStatusManager.h"
#include "game/data/WeaponManagerStore.h"

void registerDataTypes() {
    engine::registerClass<GameController>();
    engine::registerClass<StoreManager>();
    engine::registerClass<VxGameDataLoaderInspector>();
    engine::registerClass<EnemyMeta>();
    engine::registerClass<WeaponManagerStore>();
    engine::registerClass<UserLevelStatusManager>();
}
