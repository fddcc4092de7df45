#include "engine/core/ClassInfo.h"
#include "game/weapons/WeaponTypes.h"
#include "game/weapons/molotov.h"
#include "game/weapons/remoter.h"
#include "game/weapons/shield.h"
#include "game/weapons/throwgrenade.h"

void registerGunsDTypes() {
    engine::registerClass<throwgrenade>();
    engine::registerClass<molotov>();
    engine::registerClass<remoter>();
    engine::registerClass<shield>();
}
