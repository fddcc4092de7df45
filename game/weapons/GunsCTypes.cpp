/*
 * Registers another group of weapon classes with the engine, from flamethrower and knife to
 * grenade and rocket. The rocket class is registered here while RPG is registered by
 * registerGunsBTypes, so both functions have to run before both classes are known.
 */
#include "engine/core/ClassInfo.h"
#include "game/weapons/WeaponTypes.h"
#include "game/weapons/baseballbat.h"
#include "game/weapons/chainsaw.h"
#include "game/weapons/flamethrower.h"
#include "game/weapons/flashlight.h"
#include "game/weapons/grenade.h"
#include "game/weapons/knife.h"
#include "game/weapons/meleeWeapon.h"
#include "game/weapons/molotovcocktail.h"
#include "game/weapons/remotebomb.h"
#include "game/weapons/rocket.h"

void registerGunsCTypes() {
    engine::registerClass<flamethrower>();
    engine::registerClass<chainsaw>();
    engine::registerClass<knife>();
    engine::registerClass<baseballbat>();
    engine::registerClass<flashlight>();
    engine::registerClass<meleeWeapon>();
    engine::registerClass<grenade>();
    engine::registerClass<remotebomb>();
    engine::registerClass<molotovcocktail>();
    engine::registerClass<rocket>();
}
