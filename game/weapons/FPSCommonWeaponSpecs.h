#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// The numbers every hand-held weapon shares and that the selector and the gun upgrades set
// from outside. The weapons themselves live in subclasses; the base has no operations of its
// own, so the selector reaches a weapon's behaviour by message name.
class FPSCommonWeaponSpecs : public engine::Behaviour {
public:
    float aimFOV = 45;           // main camera while aiming, degrees
    float normalFOV = 65;        // main camera otherwise
    float weaponnormalFOV = 32;  // weapon camera otherwise
    float weaponaimFOV = 20;     // weapon camera while aiming
    float speed = 1;             // pose speed, world units per second
    float damage = 50;           // per ray hit
    float range = 100;           // ray length
    int ammo = 200;              // reserve outside the clip
    int currentammo = 20;        // bullets in the clip
    int clipSize = 20;
    float fireAnimSpeed = 1.1f;  // fire clip speed; sets the rate of fire

    static void bind(engine::ClassInfo<FPSCommonWeaponSpecs>& c);
};
