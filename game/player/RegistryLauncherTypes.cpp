/*
 * Registers the launchers, the controller registry and the components around them with the engine,
 * one call per class. A class needs both its header and its call here, since the template takes
 * the type itself. registerPlayerTypes() runs this before the soldier group.
 */
#include "engine/core/ClassInfo.h"
#include "game/player/AirStrikeController.h"
#include "game/player/AllGameControllers.h"
#include "game/player/CameraShake.h"
#include "game/player/Explosion.h"
#include "game/player/ExplosionObject.h"
#include "game/player/GernadeThrow.h"
#include "game/player/MoverBullet.h"
#include "game/player/MoverMissile.h"
#include "game/player/PlayerBloodEffect.h"
#include "game/player/PlayerDamageEffect.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerTypes.h"
#include "game/player/TPV_WeaponController.h"
#include "game/player/WeaponController.h"
#include "game/player/WeaponLauncher.h"

void registerRegistryLauncherTypes() {
    engine::registerClass<AllGameControllers>();
    // WeaponBase goes in ahead of WeaponLauncher, whose bind() names it as its base through
    // inherits<WeaponBase>().
    engine::registerClass<WeaponBase>();
    engine::registerClass<WeaponLauncher>();
    engine::registerClass<WeaponController>();
    engine::registerClass<MoverBullet>();
    engine::registerClass<MoverMissile>();
    engine::registerClass<Explosion>();
    engine::registerClass<ExplosionObject>();
    engine::registerClass<TPV_WeaponController>();
    engine::registerClass<PlayerHealth>();
    engine::registerClass<PlayerDamageEffect>();
    engine::registerClass<PlayerBloodEffect>();
    engine::registerClass<CameraShake>();
    engine::registerClass<AirStrikeController>();
    engine::registerClass<GernadeThrow>();
}
