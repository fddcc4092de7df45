/*
 * Runs a scoped rifle whose shots and reloads are staged coroutines. Each update handles manual
 * reload, view, hand-offs and pose first, then the empty clip, and the trigger last, so that
 * firing sees the flags already settled. fire starts setfire, which works the bolt if a cartridge
 * remains; reload starts setreload, which refills early and closes with a bolt stroke.
 */
#include "game/weapons/sniper.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

void sniper::bind(engine::ClassInfo<sniper>& c) {
    c.inherits<ShooterVariant>();
    dropMethods(c, {"PlayReadySound"});
    c.field("ejectshellAnim", &sniper::ejectshellAnim)
        .field("ammoToReload", &sniper::ammoToReload)
        .field("smoothdamping", &sniper::smoothdamping);
}

void sniper::awake() {
    genericShooter::awake();
    addClips({&ejectshellAnim});
}

void sniper::showAim(bool on) {
    if (inventory && inventory->AIM) inventory->AIM->setActive(on);
}

void sniper::onstart() {
    showAim(false);
    if (enterWeapon()) return;
    show(clipShell, true);
    playReadySoundOnce();
    playClip(readyAnim);
    canaim = canfire = true;
}

void sniper::update() {
    float dt = engine::Time::deltaTime();
    float step = speed * dt;
    manualReload(false);
    blendFieldsOfView(dt);
    if (inventory) inventory->currentammo = currentammo;
    handOffs(canfire);
    poseWith(2 * step, step, true);
    turnModel(step);
    outOfBullets(true, fireButton(), true);
    if (!isreloading && canfire) {
        // The crosshair gives way to the scope: it is hidden while the weapon camera is heading
        // for its aimed field of view.
        showAim(weaponnextfield != weaponaimFOV);
        if (fireButton()) fire();
    } else {
        showAim(false);
    }
}

void sniper::fire() {
    if (!busy() && currentammo > 0) startCoroutine(setfire(), "setfire");
    if (currentammo <= 0) reload();
}

engine::Routine sniper::setfire() {
    // Read before the count drops, because the later steps need the state at the time of the shot.
    // With 2 loaded the stroke follows; with 1 the routine ends after the fire clip and the empty
    // clip is left to the reload.
    bool last = currentammo < 2;
    // Until the bolt stroke starts, the gap after the fire clip must not let a shot through.
    cycling_ = !last;
    startCoroutine(flashthemuzzle(), "flashthemuzzle");
    if (weaponfirer) weaponfirer->fire();
    kick(-0.05f, -0.01f);
    shotSound(fireAudioSource.get(), 0.1f);
    playClip(fireAnim);
    currentammo -= 1;
    co_await engine::seconds(clipLength(fireAnim));
    if (last) co_return;
    playClip(ejectshellAnim);
    cycling_ = false;
    if (myAudioSource) {
        // The ready sound doubles as the noise of the bolt stroke.
        myAudioSource->setClip(readySound);
        myAudioSource->play();
    }
    startCoroutine(ejectshell(shellejectdelay * 0.5f), "ejectshell");
    co_await engine::seconds(0.5f * clipLength(ejectshellAnim));
}

void sniper::reload() {
    if (busy() || !canreload || isreloading) return;
    float length = clipLength(reloadAnim);
    startCoroutine(setreload(), "setreload");
    startCoroutine(deactivateShell(length * 0.5f), "deactivateShell");
    if (myAudioSource) {
        myAudioSource->setClip(reloadSound);
        myAudioSource->setLoop(false);
        myAudioSource->setVolume(1);
        myAudioSource->play();
    }
    playClip(reloadAnim);
}

engine::Routine sniper::setreload() {
    float length = clipLength(reloadAnim);
    isreloading = true;
    refilled_ = false;
    lockForReload(true);
    if (myAudioSource) {
        myAudioSource->setClip(reloadSound);
        myAudioSource->setLoop(false);
        myAudioSource->setVolume(1);
        myAudioSource->play();
    }
    playClip(reloadAnim);
    // The scope stays up through the reload.
    canaim = true;
    if (myanimation && reloadAnim) myanimation->setSpeed(reloadAnim->name(), 1.5f);
    // The waits are shares of the reload clip's length. If that is 3 s, the ammo is refilled 0.6 s
    // in and the bolt stroke begins at 1.5 s.
    co_await engine::seconds(0.2f * length);
    refillFromReserve();
    co_await engine::seconds(0.3f * length);
    playReadySoundOnce();
    if (myanimation && ejectshellAnim) myanimation->setSpeed(ejectshellAnim->name(), 2);
    playClip(ejectshellAnim);
    co_await engine::seconds(0.25f * clipLength(ejectshellAnim));
    canaim = true;
    // The flag and the lock are released together, after a quarter of the stroke's length rather
    // than all of it, so the weapon is handed back while the bolt still moves.
    isreloading = false;
    refilled_ = false;
    lockForReload(false);
}
