/*
 * Makes a further group of weapon classes, RPG and arrow among them, known to the engine's class
 * registry in one call; no registration uses the result of another.
 */
#include "engine/core/ClassInfo.h"
#include "game/weapons/RPG.h"
#include "game/weapons/Thumper.h"
#include "game/weapons/WeaponTypes.h"
#include "game/weapons/arrow.h"
#include "game/weapons/bow.h"
#include "game/weapons/crossbow.h"
#include "game/weapons/pulser.h"
#include "game/weapons/slugger.h"

void registerGunsBTypes() {
    engine::registerClass<Thumper>();
    engine::registerClass<slugger>();
    engine::registerClass<pulser>();
    engine::registerClass<RPG>();
    engine::registerClass<bow>();
    engine::registerClass<crossbow>();
    engine::registerClass<arrow>();
}
