/*
 * Runs a gun whose remaining round count decides both which barrel flashes and which reload is
 * used. update handles the reload button, passes the spread to the firer and the count to the
 * selector, poses the model and deals with the trigger last. fire takes one round and asks for a
 * reload at zero. reload starts one of two timed routines, which lock the gun, move rounds with
 * load and unlock it at the end.
 */
#include "game/weapons/Thumper.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

Thumper::Thumper() {
    // The same names reload() gives its two routines when it starts them; keep both places in
    // step.
    reloadRoutines = {"setreload", "setreload2"};
}

void Thumper::bind(engine::ClassInfo<Thumper>& c) {
    c.inherits<CustomShooter>()
        .field("reload2Sound", &Thumper::reload2Sound)
        .field("reload2Anim", &Thumper::reload2Anim)
        .field("muzzleLeft", &Thumper::muzzleLeft)
        .field("muzzlesmokeleft", &Thumper::muzzlesmokeleft)
        .field("muzzleRight", &Thumper::muzzleRight)
        .field("muzzlesmokeright", &Thumper::muzzlesmokeright)
        .field("clipShellLeft", &Thumper::clipShellLeft)
        .field("clipShellRight", &Thumper::clipShellRight)
        .field("ammoToReload", &Thumper::ammoToReload)
        .field("smoothdamping", &Thumper::smoothdamping)
        .field("recoil", &Thumper::recoil);
    // The single muzzle, smoke and shell fields give way to the left and right pairs bound above.
    dropFields(c, {"muzzle", "muzzlesmoke", "clipShell", "zoomSliderVal"});
    dropMethods(c, {"SetZoomSlider"});
}

void Thumper::awake() {
    CustomShooter::awake();
    // Clips are played by name, so this class's extra reload clip has to be added to the model's
    // player too.
    addClips({&reload2Anim});
}

void Thumper::onstart() {
    // The firer takes this gun's numbers even when a cut-off reload is started over.
    if (!weaponfirer && rayfirer) weaponfirer = rayfirer->getComponent<raycastfire>();
    copyIntoFirer();
    if (enterWeapon()) return;
    readyWeapon();
}

void Thumper::update() {
    float dt = engine::Time::deltaTime();
    float step = speed * dt;
    if (engine::Input::getButton("Reload") && currentammo != clipSize && ammo > 0) reload();
    // Refreshed every frame, ahead of the trigger handling below, so a changed spread reaches the
    // firer before the next shot.
    if (weaponfirer) weaponfirer->inaccuracy = inaccuracy;
    blendFieldsOfView(dt);
    if (inventory) inventory->currentammo = currentammo;
    grenadeAndMelee();
    poseWith(2 * step, step, false, true);
    turnModel(step);
    outOfBullets(false);
    pullTrigger();
}

void Thumper::fire() {
    // A running clip blocks the shot, which makes the length of the fire clip the limit on the
    // rate of fire.
    if (clipPlaying() || currentammo <= 0) return;
    kick();
    // The barrel follows the count before the shot: the last one is the right barrel.
    startCoroutine(flashthemuzzle(), "flashthemuzzle");
    if (weaponfirer) weaponfirer->fire();
    shotSound();
    playFireClip();
    currentammo -= 1;
    if (currentammo <= 0) reload();
}

void Thumper::reload() {
    if (clipPlaying() || !canreload || isreloading) return;
    // The shells are counted once shellejectdelay has passed. That delay has to end before the
    // first load, halfway through the reload clip, or fewer shells would drop.
    startCoroutine(ejectshell(shellejectdelay), "ejectshell");
    if (currentammo <= 0) {
        startCoroutine(setreload(clipLength(reloadAnim)), "setreload");
        playReloadClip(reloadAnim, reloadSound);
    } else {
        startCoroutine(setreload2(clipLength(reload2Anim)), "setreload2");
        playReloadClip(reload2Anim, reload2Sound);
    }
}

// With clipSize 2 and a reserve of 5, the two loads of an empty gun take the count from 0 to 1 to
// 2 and the reserve from 5 to 4 to 3. With no reserve nothing is added and it stays at 0. The
// inner max keeps clamp's upper bound from falling below its lower one.
void Thumper::load() {
    // Each load puts half a clip in, as far as the reserve goes, and costs one from the reserve.
    currentammo += std::clamp(clipSize / 2, 0, std::max(0, ammo));
    ammo = std::max(0, ammo - 1);
    if (inventory) inventory->UpdateCurrentWeaponAmmo(ammo);
}

// The three waits add up to the whole clip: for 2 s the loads come at 1.0 s and 1.4 s, and the gun
// unlocks at 2.0 s.
engine::Routine Thumper::setreload(float waitTime) {
    lockForReload(true);
    co_await engine::seconds(waitTime * 0.5f);
    load();
    co_await engine::seconds(waitTime * 0.2f);
    load();
    co_await engine::seconds(waitTime * 0.3f);
    lockForReload(false);
}

// One load halfway through; for a 2 s clip that is at 1 s, with the gun locked for the full 2 s.
engine::Routine Thumper::setreload2(float waitTime) {
    lockForReload(true);
    co_await engine::seconds(waitTime * 0.5f);
    load();
    co_await engine::seconds(waitTime * 0.5f);
    lockForReload(false);
}

engine::Routine Thumper::ejectshell(float waitTime) {
    co_await engine::seconds(waitTime);
    // One spent shell per empty barrel at this moment.
    for (int i = 0; i < clipSize - currentammo; ++i) spawnAt(shell, shellPos);
}

// This is a plain function, not a coroutine: it picks the barrel when called and returns flashAt's
// routine. The decrement later in fire() therefore cannot change the side. A count of 2 flashes
// the left barrel, a count of 1 the right.
engine::Routine Thumper::flashthemuzzle() {
    bool right = currentammo == 1;
    return flashAt(right ? muzzleRight : muzzleLeft, right ? muzzlesmokeright : muzzlesmokeleft,
                   0.05f);
}
