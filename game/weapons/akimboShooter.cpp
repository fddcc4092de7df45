/*
 * Fires two pistols in turn from one shared round count. update runs the common frame work, the
 * empty-gun handling and then the trigger. In fire, fireleft selects the flash, sound, clip and
 * ejection point of one side, and it flips once the shot is done. The firer, the count and the
 * reload are common to both sides.
 */
#include "game/weapons/akimboShooter.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

void akimboShooter::bind(engine::ClassInfo<akimboShooter>& c) {
    c.inherits<ShooterVariant>();
    // The inherited one-sided fields are removed because the numbered pairs below take their
    // place.
    dropFields(c,
               {"clipShell", "fireAudioSource", "fireAnim", "shellPos", "muzzle", "muzzlesmoke"});
    dropMethods(c, {"PlayReadySound"});
    c.field("fireAudioSource1", &akimboShooter::fireAudioSource1)
        .field("fireAudioSource2", &akimboShooter::fireAudioSource2)
        .field("fireAnim1", &akimboShooter::fireAnim1)
        .field("fireAnim2", &akimboShooter::fireAnim2)
        .field("shellPos1", &akimboShooter::shellPos1)
        .field("shellPos2", &akimboShooter::shellPos2)
        .field("muzzle1", &akimboShooter::muzzle1)
        .field("muzzle2", &akimboShooter::muzzle2)
        .field("muzzlesmoke1", &akimboShooter::muzzlesmoke1)
        .field("muzzlesmoke2", &akimboShooter::muzzlesmoke2)
        .field("fireleft", &akimboShooter::fireleft)
        .method("doRetract", &akimboShooter::doRetract);
}

void akimboShooter::awake() {
    genericShooter::awake();
    addClips({&fireAnim1, &fireAnim2});
}

void akimboShooter::onstart() {
    // Both sources are silenced before enterWeapon, so this also holds when that call ends the
    // start early.
    if (fireAudioSource1) fireAudioSource1->stop();
    if (fireAudioSource2) fireAudioSource2->stop();
    if (enterWeapon()) return;
    playReadySoundOnce();
    playClip(readyAnim);
    // Reached just on the normal path; when enterWeapon returns true, both flags are left as they
    // are.
    canaim = canfire = true;
}

void akimboShooter::doRetract() {
    playClip(hideAnim);
    // Both camera targets go back to their unaimed values, so putting the weapon away also drops
    // any zoom.
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
}

void akimboShooter::update() {
    float dt = engine::Time::deltaTime();
    frameHead(dt, false, speed * dt, true);
    outOfBullets(false, fireInput(), true);
    pullTrigger(true, true);
}

void akimboShooter::fire() {
    // A refused shot returns before the flip at the end, so the same side stays next in line.
    if (busy() || currentammo <= 0) return;
    kick(-0.05f, -0.01f);
    // Copied once so that all parts of this shot use the same side.
    bool side2 = fireleft;
    startCoroutine(side2 ? flashthemuzzle2() : flashthemuzzle1(),
                   side2 ? "flashthemuzzle2" : "flashthemuzzle1");
    if (weaponfirer) weaponfirer->fire();
    shotSound(side2 ? fireAudioSource2.get() : fireAudioSource1.get(), 0.1f);
    const engine::AnimationClipRef& clip = side2 ? fireAnim2 : fireAnim1;
    // The speed is set by clip name before the clip is played, so this shot already runs at
    // fireAnimSpeed.
    if (myanimation && clip) myanimation->setSpeed(clip->name(), fireAnimSpeed);
    playClip(clip);
    currentammo -= 1;
    startCoroutine(side2 ? ejectshell2(shellejectdelay) : ejectshell1(shellejectdelay),
                   side2 ? "ejectshell2" : "ejectshell1");
    // The turn carries over a reload: a magazine of three fires sides 1, 2, 1, and the next one
    // begins with side 2.
    fireleft = !fireleft;
    if (currentammo <= 0) reload();
}

// The four functions from here on just bind a side's objects to the common routines; the waiting
// happens in the routine they return.
engine::Routine akimboShooter::ejectshell1(float waitTime) {
    return ejectAt(shellPos1, waitTime);
}
engine::Routine akimboShooter::ejectshell2(float waitTime) {
    return ejectAt(shellPos2, waitTime);
}
engine::Routine akimboShooter::flashthemuzzle1() {
    return flashAt(muzzle1, muzzlesmoke1);
}
engine::Routine akimboShooter::flashthemuzzle2() {
    return flashAt(muzzle2, muzzlesmoke2);
}
