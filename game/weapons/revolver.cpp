/*
 * A gun whose cylinder is reloaded one cartridge at a time. The reload is a coroutine that opens
 * the cylinder, drops the spent cases, plays one insertion clip per cartridge and closes it again.
 * Its progress is kept in bulletactivator, which the frame update turns into visible cartridges.
 * The tables of chambers and clips have six places, so the counts are cut down to fit before the
 * weapon is readied and before each reload.
 */
#include "game/weapons/revolver.h"

#include <array>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

void revolver::bind(engine::ClassInfo<revolver>& c) {
    c.inherits<ShooterVariant>();
    dropFields(c, {"clipShell"});
    dropMethods(c, {"PlayReadySound"});
    c.field("toreloadSound", &revolver::toreloadSound)
        .field("reloadonceSound", &revolver::reloadonceSound)
        .field("reloadlastSound", &revolver::reloadlastSound)
        .field("toreloadAnim", &revolver::toreloadAnim)
        .field("reloadlastAnim", &revolver::reloadlastAnim)
        .field("reloadB1Anim", &revolver::reloadB1Anim)
        .field("reloadB2Anim", &revolver::reloadB2Anim)
        .field("reloadB3Anim", &revolver::reloadB3Anim)
        .field("reloadB4Anim", &revolver::reloadB4Anim)
        .field("reloadB5Anim", &revolver::reloadB5Anim)
        .field("reloadB6Anim", &revolver::reloadB6Anim)
        .field("bullet1", &revolver::bullet1)
        .field("bullet2", &revolver::bullet2)
        .field("bullet3", &revolver::bullet3)
        .field("bullet4", &revolver::bullet4)
        .field("bullet5", &revolver::bullet5)
        .field("bullet6", &revolver::bullet6)
        .field("bulletactivator", &revolver::bulletactivator);
}

void revolver::awake() {
    genericShooter::awake();
    addClips({&toreloadAnim, &reloadlastAnim, &reloadB1Anim, &reloadB2Anim, &reloadB3Anim,
              &reloadB4Anim, &reloadB5Anim, &reloadB6Anim});
}

void revolver::onstart() {
    fitCylinder();
    // A true result ends the readying here: no ready sound or clip, and the aim and fire flags are
    // not raised.
    if (enterWeapon()) return;
    playReadySoundOnce();
    playClip(readyAnim);
    canaim = canfire = true;
}

void revolver::fitCylinder() {
    // Loadouts, pickups and upgrades can ask for more than the cylinder holds: the extra
    // cartridges go back to the reserve instead of breaking the reload.
    if (clipSize > kChambers) clipSize = kChambers;
    if (currentammo > kChambers) {
        // The surplus must be added before the count is cut. With six chambers, 8 loaded and 20 in
        // reserve become 6 and 22.
        ammo += currentammo - kChambers;
        currentammo = kChambers;
        if (inventory) inventory->UpdateCurrentWeaponAmmo(ammo);
    }
}

void revolver::update() {
    float dt = engine::Time::deltaTime();
    frameHead(dt, true, 2 * (speed * dt), false);
    showCylinder();
    // The revolver fires on the button alone; auto-fire does not pull its trigger.
    outOfBullets(false, fireButton(), true);
    pullTrigger(false, false);
}

void revolver::showCylinder() {
    // Chambers fill in the order 5, 6, 3, 4, 2, 1.
    static constexpr std::array<std::array<bool, 6>, 7> kShown{{
        {false, false, false, false, false, false},
        {false, false, false, false, true, false},
        {false, false, false, false, true, true},
        {false, false, true, false, true, true},
        {false, false, true, true, true, true},
        {false, true, true, true, true, true},
        {true, true, true, true, true, true},
    }};
    // The value is a row number, from no cartridge to a full cylinder, so kChambers must agree
    // with the seven rows. A value of 3 shows cartridges 3, 5 and 6.
    if (bulletactivator < 0 || bulletactivator > kChambers) return;
    const auto& row = kShown[bulletactivator];
    const std::array<engine::Ref<engine::GameObject>*, 6> chambers{&bullet1, &bullet2, &bullet3,
                                                                   &bullet4, &bullet5, &bullet6};
    for (int i = 0; i < kChambers; ++i) show(*chambers[i], row[i]);
}

void revolver::fire() {
    if (busy() || currentammo <= 0) return;
    kick(-0.05f, -0.01f);
    startCoroutine(flashthemuzzle(), "flashthemuzzle");
    if (weaponfirer) weaponfirer->fire();
    shotSound(fireAudioSource.get(), 0.1f);
    // The speed belongs to the clip's name and is set before the clip starts, so that this shot
    // already plays at it.
    if (myanimation && fireAnim) myanimation->setSpeed(fireAnim->name(), fireAnimSpeed);
    playClip(fireAnim);
    currentammo -= 1;
    if (currentammo <= 0) reload();
}

void revolver::reload() {
    if (busy() || !canreload || isreloading) return;
    startCoroutine(setreload(), "setreload");
}

// Here k is the number of chambers already filled. The order must match the rows in showCylinder:
// k = 2 gives the clip for chamber 3, the one that row 3 adds. A full cylinder gives null, which
// ends the reload loop.
const engine::AnimationClipRef* revolver::insertionClip(int k) const {
    const std::array<const engine::AnimationClipRef*, 6> order{
        &reloadB5Anim, &reloadB6Anim, &reloadB3Anim, &reloadB4Anim, &reloadB2Anim, &reloadB1Anim};
    if (k < 0 || k >= kChambers) return nullptr;
    return order[k];
}

engine::Routine revolver::setreload() {
    fitCylinder();
    canaim = false;
    isreloading = true;
    cycling_ = true;
    lockForReload(true);
    if (myAudioSource) {
        myAudioSource->setClip(toreloadSound);
        myAudioSource->play();
    }
    playClip(toreloadAnim);
    float open = clipLength(toreloadAnim);
    co_await engine::seconds(0.6f * open);
    // Started as its own routine, so the ejection delay does not hold up the reload.
    startCoroutine(ejectshell(shellejectdelay), "ejectshell");
    // From here the cylinder shows only the rounds still unspent. This falls at 60 percent of the
    // opening clip.
    bulletactivator = currentammo;
    co_await engine::seconds(0.4f * open);
    for (;;) {
        const engine::AnimationClipRef* insert = insertionClip(bulletactivator);
        // Checked before each cartridge, so no clip plays without one to insert. With 2 of 6
        // loaded and 3 in reserve, the loop runs three times and ends at 5 and 0.
        if (currentammo >= clipSize || ammo <= 0 || !insert) break;
        playClip(*insert);
        if (myAudioSource && reloadonceSound) myAudioSource->playOneShot(reloadonceSound);
        // The cartridge becomes visible as its clip starts, but the counts move only when the clip
        // has ended. An insertion cut off midway costs the reserve nothing.
        bulletactivator += 1;
        co_await engine::seconds(clipLength(*insert));
        ammo -= 1;
        currentammo += 1;
        if (inventory) inventory->UpdateCurrentWeaponAmmo(ammo);
    }
    if (myAudioSource && reloadlastSound) myAudioSource->playOneShot(reloadlastSound);
    playClip(reloadlastAnim);
    co_await engine::seconds(clipLength(reloadlastAnim));
    // The restrictions are lifted only after the closing clip, also when the loop inserted
    // nothing.
    setPlayerCanClimb(true);
    canaim = true;
    isreloading = false;
    cycling_ = false;
    if (inventory) inventory->canswitch = true;
}

engine::Routine revolver::ejectshell(float waitTime) {
    co_await engine::seconds(waitTime);
    if (!shell || !shellPos) co_return;
    // The spent cases drop out of the open cylinder.
    engine::Transform& at = *shellPos->transform();
    // The number is read after the delay: 2 left of 6 drops 4 cases. The delay has to end before
    // the first cartridge is counted in, or one case fewer would fall.
    for (int i = clipSize - currentammo; i > 0; --i) {
        engine::instantiate(shell, at.position(), at.rotation());
    }
}
