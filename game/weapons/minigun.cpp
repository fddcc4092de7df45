/*
 * Runs a gun whose barrels must turn before it can shoot. Each update() eases the spin toward the
 * target left by the previous frame, lets the rest and run poses zero that target, sets canfire
 * from the spin reached, handles an empty gun, and last reads the trigger, which raises the target
 * again. The order matters, since later steps overwrite what earlier ones wrote to canfire and
 * barrelsrotatespeed.
 */
#include "game/weapons/minigun.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/weapons/RifleSteps.h"
#include "game/weapons/weaponselector.h"

using engine::Input;

minigun::minigun() {
    shellForce = {-30, 80, 0};
    shellTorque = {-500, 20, 400};
}

void minigun::bind(engine::ClassInfo<minigun>& c) {
    c.inherits<ShooterVariant>();
    dropFields(c, {"clipShell", "zoomSliderVal"});
    dropMethods(c, {"SetZoomSlider", "PlayReadySound"});
    c.field("servoAudioSource", &minigun::servoAudioSource)
        .field("servosound", &minigun::servosound)
        .field("barrels", &minigun::barrels)
        .field("barrelrotatedirection", &minigun::barrelrotatedirection)
        .field("barrelsrotatespeed", &minigun::barrelsrotatespeed)
        .field("wantedspeed", &minigun::wantedspeed)
        .field("wantedpitch", &minigun::wantedpitch)
        .field("pitchspeed", &minigun::pitchspeed)
        .field("canfire2", &minigun::canfire2);
}

void minigun::onDisable() {
    zoom = false;
    releaseCutOffSequences();
    // A hand-off cut short by hiding would leave this gate shut, and grenade and melee with it.
    canfire2 = true;
}

void minigun::onstart() {
    // Every shot needs the spin, the first one after construction too.
    canfire = false;
    if (enterWeapon(true)) return;
    playReadySoundOnce();
    playClip(readyAnim);
    canaim = true;
}

void minigun::update() {
    float dt = engine::Time::deltaTime();
    float step = speed * dt;
    manualReload(false);
    blendFieldsOfView(dt);
    spin(dt);
    if (inventory) inventory->currentammo = currentammo;
    // Its own hand-offs: they clear and set canfire2, not the rifle's gate.
    if (RifleSteps::grenadeWanted(inventory.get(), canfire2, busy())) {
        startCoroutine(setThrowGrenade(), "setThrowGrenade");
    }
    if (Input::getButton("Melee") && !busy() && canfire2) startCoroutine(setMelee(), "setMelee");
    minigunPose(step);
    turnModel(step);
    spinGate();
    // Must follow spinGate(): a fast spin sets canfire there, and with no rounds at all it has to
    // be cleared again before the trigger is read.
    if (currentammo <= 0) {
        if (ammo > 0) {
            reload();
        } else {
            canreload = canfire = false;
            if (fireInput() && myAudioSource && !myAudioSource->isPlaying()) {
                if (emptySound) myAudioSource->playOneShot(emptySound);
            } else {
                canreload = true;
            }
        }
    }
    minigunTrigger();
}

void minigun::spin(float dt) {
    // The cap keeps a long frame from overshooting the target. With dt 0.02 the factor is 0.04, so
    // a spin from rest toward 600 goes 24, 47, 69, 90, 111 and passes the firing mark on the fifth
    // step.
    float t = std::min(1.0f, 2 * dt);
    wantedspeed = engine::math::lerp(wantedspeed, barrelsrotatespeed, t);
    wantedpitch = engine::math::lerp(wantedpitch, pitchspeed, t);
    if (servoAudioSource) servoAudioSource->setPitch(wantedpitch);
    if (barrels) barrels->transform()->rotate(barrelrotatedirection * dt * wantedspeed);
}

void minigun::minigunPose(float step) {
    if (retract) {
        canaim = canfire = false;
        moveModelTowards(retractPos, 2 * step);
        wantedrotation = {-9, 0, 0};  // out of the aim's turn
        nextField = normalFOV;
        weaponnextfield = weaponnormalFOV;
        return;
    }
    if (playerRunning()) {
        canfire = false;
        moveModelTowards(runposition, step);
        wantedrotation = {runXrotation, runYrotation, 0};
        nextField = normalFOV;
        weaponnextfield = weaponnormalFOV;
        pitchspeed = 0.3f;
        // Only the target drops to zero; the barrels coast down through spin().
        barrelsrotatespeed = 0;
        return;
    }
    // At rest and aiming the gun hangs 9 degrees nose-down.
    wantedrotation = {-9, 0, 0};
    barrelsrotatespeed = 0;
    if (zoom && canaim) {
        // Added to the rest tilt set above, not in place of it.
        wantedrotation += aimrotation;
        pitchspeed = 1;
        inaccuracy = spreadAim;
        moveModelTowards(aimposition, step);
        nextField = aimFOV;
        weaponnextfield = weaponaimFOV;
    } else {
        pitchspeed = 0.3f;
        inaccuracy = spreadNormal;
        moveModelTowards(normalposition, step);
        nextField = normalFOV;
        weaponnextfield = weaponnormalFOV;
    }
}

void minigun::spinGate() {
    // Between 0.3 and 100 the servo sounds but canfire is held false; below 0.3 only the sound is
    // stopped and canfire is left alone.
    if (wantedspeed >= 0.3f) {
        // Started only when silent, or the loop would begin again every frame.
        if (servoAudioSource && !servoAudioSource->isPlaying()) {
            servoAudioSource->setClip(servosound);
            servoAudioSource->setLoop(true);
            servoAudioSource->play();
        }
        canfire = wantedspeed >= 100;
    } else if (servoAudioSource) {
        servoAudioSource->stop();
    }
}

void minigun::minigunTrigger() {
    bool firing = fireInput();
    // The poses zero the target each frame, so the barrels turn only while fire is held.
    if (firing) barrelsrotatespeed = 600;
    if (isreloading || !canfire) return;
    setCrosshair(true);
    if (firing) fire();
}

engine::Routine minigun::setThrowGrenade() {
    // Both hand-offs are given the same canfire2, so one under way keeps the other from starting
    // in update().
    return handOffGated(grenadethrower, "throwstuff", &canfire2, false);
}

engine::Routine minigun::setMelee() {
    return handOffGated(meleeweapon, "melee", &canfire2, true);
}
