/*
 * Runs a launcher that shows a rocket model in the tube while it is loaded. Each frame blends the
 * view, poses and turns the model, then deals with an empty clip and the trigger. A shot hides the
 * rocket, launches the projectile and takes one round; the reload coroutine shows the rocket again
 * and refills from the reserve.
 */
#include "game/weapons/RPG.h"

#include "engine/core/Time.h"
#include "game/weapons/weaponselector.h"

void RPG::bind(engine::ClassInfo<RPG>& c) {
    c.inherits<CustomShooter>()
        .field("projectile", &RPG::projectile)
        .field("projectilePos", &RPG::projectilePos)
        .field("rocket", &RPG::rocket)
        .field("ammoToReload", &RPG::ammoToReload)
        .field("recoil", &RPG::recoil);
    dropFields(c,
               {"rayfirer", "inaccuracy", "spreadNormal", "spreadAim", "force", "projectilecount",
                "zoomSliderVal", "shell", "shellPos", "shellejectdelay", "clipShell"});
    dropMethods(c, {"SetZoomSlider"});
}

void RPG::onstart() {
    if (enterWeapon()) return;
    show(rocket, true);
    readyWeapon();
}

void RPG::update() {
    float dt = engine::Time::deltaTime();
    float step = speed * dt;
    blendFieldsOfView(dt);
    // The selector gets the clip count anew each frame, so fire() and the refill need not report
    // it.
    if (inventory) inventory->currentammo = currentammo;
    grenadeAndMelee();
    poseWith(2 * step, step, false, false);
    // The held "Aim" button decides the pose and the view, not the zoom toggle.
    holdAimBlend(step);
    turnModel(step);
    outOfBullets(true);
    pullTrigger();
}

// The held button aims it, not the toggle a tap leaves behind (the two poses fought over it).
bool RPG::aimWanted() const {
    return axisOrButton("Aim") && canaim && !playerRunning();
}

// When aiming ends, wantedrotation is left alone, so a rotation set earlier in the frame stands.
void RPG::holdAimBlend(float step) {
    if (aimWanted()) {
        moveModelTowards(aimposition, step);
        wantedrotation = aimrotation;
        nextField = aimFOV;
        weaponnextfield = weaponaimFOV;
    } else {
        moveModelTowards(normalposition, step);
        nextField = normalFOV;
        weaponnextfield = weaponnormalFOV;
    }
}

void RPG::fire() {
    if (clipPlaying() || currentammo <= 0) return;
    startCoroutine(flashthemuzzle(), "flashthemuzzle");
    kick();
    show(rocket, false);
    launchAt(projectile, projectilePos);
    shotSound();
    playFireClip();
    currentammo -= 1;
    // Refused while the fire clip plays; the frame's empty-clip step asks again.
    if (currentammo <= 0) reload();
}

engine::Routine RPG::flashthemuzzle() {
    return flashAt(muzzle, muzzlesmoke, 0.1f);
}

void RPG::reload() {
    if (clipPlaying() || !canreload || isreloading) return;
    startCoroutine(setreload(clipLength(reloadAnim)), "setreload");
    playReloadClip(reloadAnim, reloadSound);
}

// The rocket reappears at the moment the clip is refilled, a fifth of the way in. For a 2 s clip
// that is 0.4 s, with the lock released at 2 s.
engine::Routine RPG::setreload(float waitTime) {
    lockForReload(true);
    refilled_ = false;
    co_await engine::seconds(waitTime * 0.2f);
    show(rocket, true);
    refillFromReserve();
    co_await engine::seconds(waitTime * 0.8f);
    refilled_ = false;
    lockForReload(false);
}
