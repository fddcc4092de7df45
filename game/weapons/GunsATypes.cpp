/*
 * Makes one group of gun classes known to the engine's class registry, together with
 * SniperZoomController and AutoFireUIHandler. A class joining the group needs its header included
 * here and its own line in the function, because registration names the type directly.
 */
#include "engine/core/ClassInfo.h"
#include "game/weapons/AutoFireUIHandler.h"
#include "game/weapons/SniperZoomController.h"
#include "game/weapons/WeaponTypes.h"
#include "game/weapons/akimboShooter.h"
#include "game/weapons/blaster.h"
#include "game/weapons/machinegun.h"
#include "game/weapons/minigun.h"
#include "game/weapons/revolver.h"
#include "game/weapons/shotgun.h"
#include "game/weapons/sniper.h"

void registerGunsATypes() {
    engine::registerClass<machinegun>();
    engine::registerClass<minigun>();
    engine::registerClass<akimboShooter>();
    engine::registerClass<revolver>();
    engine::registerClass<blaster>();
    engine::registerClass<shotgun>();
    engine::registerClass<sniper>();
    engine::registerClass<SniperZoomController>();
    engine::registerClass<AutoFireUIHandler>();
}
