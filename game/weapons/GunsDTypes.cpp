/*
 * Registers the classes that surround the guns: pickups, triggers, the ladder, body sounds and the
 * like. Some of them work as a pair at run time. PickUpHandler looks for a WeaponAmmoManagerCS on
 * the object that walks into it, so both types belong to the registered set. ImpactAudio also
 * lends its clip picker to the footsteps, but that is a static call and needs no registered
 * instance.
 */
#include "engine/core/ClassInfo.h"
#include "game/weapons/AddWeaponWithAmmo.h"
#include "game/weapons/ImpactAudio.h"
#include "game/weapons/Ladder.h"
#include "game/weapons/PickUpHandler.h"
#include "game/weapons/TriggerClip.h"
#include "game/weapons/TriggerWeapon.h"
#include "game/weapons/WeaponAmmoManagerCS.h"
#include "game/weapons/WeaponTypes.h"
#include "game/weapons/flamedamage.h"
#include "game/weapons/footsounds.h"
#include "game/weapons/grenadepickup.h"
#include "game/weapons/gunSpring.h"
#include "game/weapons/molotov.h"
#include "game/weapons/pushbodies.h"
#include "game/weapons/remoter.h"
#include "game/weapons/shell.h"
#include "game/weapons/shield.h"
#include "game/weapons/throwgrenade.h"
#include "game/weapons/triggerdamage.h"

void registerGunsDTypes() {
    engine::registerClass<throwgrenade>();
    engine::registerClass<molotov>();
    engine::registerClass<remoter>();
    engine::registerClass<shield>();
    engine::registerClass<WeaponAmmoManagerCS>();
    engine::registerClass<AddWeaponWithAmmo>();
    engine::registerClass<TriggerWeapon>();
    engine::registerClass<TriggerClip>();
    engine::registerClass<grenadepickup>();
    engine::registerClass<PickUpHandler>();
    engine::registerClass<Ladder>();
    engine::registerClass<triggerdamage>();
    engine::registerClass<flamedamage>();
    engine::registerClass<shell>();
    engine::registerClass<gunSpring>();
    engine::registerClass<ImpactAudio>();
    engine::registerClass<footsounds>();
    engine::registerClass<pushbodies>();
}
