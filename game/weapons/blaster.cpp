/*
 * Fires in a timed sequence on top of ShooterVariant. update() ends in the trigger step, fire()
 * refuses while busy() or empty, and setfire() then plays the shot and the pump one after the
 * other, with cycling_ covering the gap between the clips. Reloading goes through the base's
 * magazine reload.
 */
#include "game/weapons/blaster.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

void blaster::bind(engine::ClassInfo<blaster>& c) {
    c.inherits<ShooterVariant>();
    dropFields(c, {"zoomSliderVal"});
    dropMethods(c, {"SetZoomSlider", "PlayReadySound"});
    c.field("pumpSound", &blaster::pumpSound).field("pumpAnim", &blaster::pumpAnim);
}

void blaster::awake() {
    genericShooter::awake();
    addClips({&pumpAnim});
}

void blaster::onDisable() {
    zoom = false;
    releaseCutOffSequences();
}

void blaster::onstart() {
    if (enterWeapon()) return;
    show(clipShell, true);
    playReadySoundOnce();
    playClip(readyAnim);
    canaim = canfire = true;
    setCrosshair(true);
}

void blaster::update() {
    float dt = engine::Time::deltaTime();
    frameHead(dt, false, 2 * (speed * dt), false);
    outOfBullets(false, fireButton(), false);
    pullTrigger(false, false);
}

void blaster::fire() {
    if (busy() || currentammo <= 0) return;
    kick(-0.05f, -0.01f);
    startCoroutine(setfire(), "setfire");
    if (currentammo <= 0) reload();
}

engine::Routine blaster::setfire() {
    // Until the pump clip starts, the gap between the two clips must not let a shot through.
    cycling_ = true;
    startCoroutine(flashthemuzzle(), "flashthemuzzle");
    if (weaponfirer) weaponfirer->fire();
    shotSound(fireAudioSource.get(), 0.1f);
    playClip(fireAnim);
    // Taken before the first wait, because fire() tests the count right after starting this
    // routine to decide on a reload.
    currentammo -= 1;
    co_await engine::seconds(clipLength(fireAnim));
    if (myAudioSource) {
        myAudioSource->setClip(pumpSound);
        myAudioSource->play();
    }
    playClip(pumpAnim);
    cycling_ = false;
    // The case leaves with the pump, not the shot: with a 0.5 s fire clip, ejectshell() starts at
    // 0.5 s and is given shellejectdelay from there.
    startCoroutine(ejectshell(shellejectdelay), "ejectshell");
    co_await engine::seconds(clipLength(pumpAnim));
}

void blaster::reload() {
    startMagazineReload(reloadAnim, reloadSound, true);
}
