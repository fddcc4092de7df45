/*
 * Drives a weapon that cycles through placing a charge, setting it off and taking the next one
 * from the reserve. The frame update reads the buttons, and bombready decides whether a press
 * places or detonates. The timed parts run as coroutines paced by clip lengths, and a playing clip
 * holds back the next placing or detonation. These coroutines share the retract, canfire and
 * isreloading flags with the frame code. Disabling the weapon cuts them off midway, so the flags
 * are put back there.
 */
#include "game/weapons/remoter.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/player/playercontroller.h"
#include "game/weapons/RifleSteps.h"
#include "game/weapons/ViewModelMotion.h"
#include "game/weapons/weaponselector.h"

using engine::Input;

void remoter::bind(engine::ClassInfo<remoter>& c) {
    c.inherits<FPSCommonWeaponSpecs>()
        .field("normalposition", &remoter::normalposition)
        .field("retractPos", &remoter::retractPos)
        .field("myAudioSource", &remoter::myAudioSource)
        .field("fireAudioSource", &remoter::fireAudioSource)
        .field("emptySound", &remoter::emptySound)
        .field("fireSound", &remoter::fireSound)
        .field("placeSound", &remoter::placeSound)
        .field("readySound", &remoter::readySound)
        .field("reloadSound", &remoter::reloadSound)
        .field("placeAnim", &remoter::placeAnim)
        .field("fireAnim", &remoter::fireAnim)
        .field("readyAnim", &remoter::readyAnim)
        .field("hideAnim", &remoter::hideAnim)
        .field("mask", &remoter::mask)
        .field("handbomb", &remoter::handbomb)
        .field("bombprefab", &remoter::bombprefab)
        .field("bombposition", &remoter::bombposition)
        .field("bombready", &remoter::bombready)
        .field("weaponcamera", &remoter::weaponcamera)
        .field("runXrotation", &remoter::runXrotation)
        .field("runYrotation", &remoter::runYrotation)
        .field("runposition", &remoter::runposition)
        .field("canreload", &remoter::canreload)
        .field("retract", &remoter::retract)
        .field("isreloading", &remoter::isreloading)
        .field("canfire", &remoter::canfire)
        .field("player", &remoter::player)
        .field("grenadethrower", &remoter::grenadethrower)
        .field("meleeweapon", &remoter::meleeweapon)
        .method("onstart", &remoter::onstart)
        .method("doNormal", &remoter::doNormal)
        .method("doRetract", &remoter::doRetract)
        .method("pickAmmo", &remoter::pickAmmo);
}

// ---- lifecycle ----

void remoter::awake() {
    if (player) playercontrol = player->getComponent<playercontroller>();
    myanimation = gameObject()->getComponent<engine::Animation>();
    ViewModelMotion::addClips(myanimation.get(), {&placeAnim, &fireAnim, &readyAnim, &hideAnim});
}

void remoter::start() {
    bombready = false;
    // Whatever is loaded at the start becomes the full load, which the Reload button test in
    // update compares against.
    clipSize = currentammo;
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
}

void remoter::onDisable() {
    // Hiding ends every sequence; a cut-off reload must not leave switching and climbing
    // blocked. A hand it left empty is refilled at the next readying.
    retract = false;
    canfire = true;
    // The routines that would hide these two after their use end with this object, so it has to be
    // done here.
    ViewModelMotion::show(grenadethrower, false);
    ViewModelMotion::show(meleeweapon, false);
    // The lock is lifted only if a reload of this weapon took it, which is why the flag is read
    // before it is cleared.
    if (isreloading) lockForReload(false);
    isreloading = false;
}

void remoter::onstart() {
    RifleSteps::silence(myAudioSource.get(), fireAudioSource.get());
    showHand(true);
    bombready = false;
    RifleSteps::meetSelector(inventory, player, ammo);
    if (inventory) inventory->showAIM(false);
    if (myanimation) myanimation->stop();
    // An empty hand is refilled: a reload cut off by a switch, or a charge placed before one
    // (that charge can no longer be set off).
    if (currentammo < 1 && ammo > 0) {
        // update lowers canreload whenever the reserve runs out, and only this method and pickAmmo
        // raise it again. Without this line reload would refuse.
        canreload = true;
        reload();
        return;
    }
    if (currentammo < 1) showHand(false);
    RifleSteps::playOnce(myAudioSource.get(), readySound);
    play(readyAnim);
}

void remoter::doNormal() {
    onstart();
}

void remoter::doRetract() {
    play(hideAnim);
}

void remoter::pickAmmo(int inventoryAmmo) {
    // The argument replaces the reserve; it is not added to it.
    ammo = inventoryAmmo;
    if (currentammo <= 0) {
        canreload = true;
        reload();
    }
}

// ---- the frame ----

void remoter::update() {
    float dt = engine::Time::deltaTime();
    if (Input::getButton("Reload") && currentammo != clipSize && ammo > 0) reload();
    blendFieldsOfView(dt);
    if (inventory) inventory->currentammo = currentammo;
    grenadeAndMelee();
    choosePose(speed * dt);
    // bombready splits one button into two actions. It changes only inside the coroutines and at
    // readying, so a press during the placing clip reaches placebomb, which refuses it.
    if (ViewModelMotion::fireHeld()) {
        if (bombready) {
            fire();
        } else {
            placebomb();
        }
    }
    if (ammo < 1) {
        canreload = false;
        // The isPlaying test keeps a held button from starting the sound afresh on every frame.
        if (ViewModelMotion::fireHeld() && myAudioSource && !myAudioSource->isPlaying() &&
            emptySound) {
            myAudioSource->playOneShot(emptySound);
        }
    }
}

void remoter::blendFieldsOfView(float dt) {
    ViewModelMotion::blendFieldsOfView(weaponcamera, nextField, weaponnextfield, dt);
}

void remoter::grenadeAndMelee() {
    if (RifleSteps::grenadeWanted(inventory.get(), canfire, clipPlaying())) {
        startCoroutine(setThrowGrenade(), "setThrowGrenade");
    }
    if (Input::getButton("Melee") && !clipPlaying() && canfire) {
        startCoroutine(setMelee(), "setMelee");
    }
}

// Retracting outranks running, and running outranks the normal pose. With a step of 0.1,
// retracting moves by 0.2, the other poses by 0.1, and the turn gets 0.3. Retracting leaves
// wantedrotation alone, so the last chosen turn carries on.
void remoter::choosePose(float step) {
    engine::Transform& t = *transform();
    if (retract) {
        ViewModelMotion::moveTowards(t, retractPos, 2 * step);
    } else if (playercontrol && playercontrol->running) {
        ViewModelMotion::moveTowards(t, runposition, step);
        wantedrotation = {runXrotation, runYrotation, 0};
    } else {
        ViewModelMotion::moveTowards(t, normalposition, step);
        wantedrotation = {0, 0, 0};
    }
    // No pose here zooms, so both targets are always the normal ones. The blend has already run
    // this frame and picks them up on the next.
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
    ViewModelMotion::turnTowards(t, wantedrotation, 3 * step);
}

// ---- placing and detonating ----

void remoter::placebomb() {
    // Without a charge in the hand nothing is placed (the count would go below zero and every
    // other press would make a free charge).
    if (clipPlaying() || currentammo < 1) return;
    startCoroutine(setbomb(ViewModelMotion::length(placeAnim)), "setbomb");
    RifleSteps::playPitched(fireAudioSource.get(), placeSound);
    play(placeAnim);
    // The charge is counted as spent at once, although it leaves the hand only halfway through the
    // clip.
    currentammo -= 1;
}

// With a clip of 1 second, the hand empties and the charge appears at 0.5, and detonation becomes
// possible at 1.0.
engine::Routine remoter::setbomb(float waitTime) {
    co_await engine::seconds(0.5f * waitTime);
    showHand(false);
    if (bombprefab) {
        engine::Vec3 at = bombposition ? bombposition->position() : transform()->position();
        engine::Quat turn = bombposition ? bombposition->rotation() : transform()->rotation();
        if (engine::GameObject* bomb = engine::instantiate(bombprefab, at, turn)) {
            // Only the latest charge is remembered, so only that one can be sent the detonation.
            bombInstance = engine::Ref<engine::Transform>(bomb->transform());
            stickToSurface(bomb);
        }
    }
    co_await engine::seconds(0.5f * waitTime);
    bombready = true;
}

// Looks for a surface along the main camera's view, starting from the weapon's own position. With
// nothing in reach the charge is left as created, its rigidbody included.
void remoter::stickToSurface(engine::GameObject* bomb) {
    engine::Camera* main = engine::Camera::main();
    engine::Vec3 ahead = main ? main->transform()->forward() : transform()->forward();
    // The ray starts behind the new charge and passes through it: its own colliders are skipped.
    engine::RaycastHit hit;
    bool found = false;
    for (const engine::RaycastHit& h : engine::Physics::raycastAll(
             transform()->position(), ahead, kPlaceReach, mask, engine::QueryTriggers::Ignore)) {
        if (h.transform && h.transform->isChildOf(bomb->transform())) continue;
        hit = h;
        found = true;
        break;
    }
    if (!found) return;
    // The body has to go at once: a deferred removal would leave physics acting on the charge
    // while it is being attached.
    if (auto* body = bomb->getComponent<engine::Rigidbody>()) engine::destroyImmediate(body);
    engine::Transform& t = *bomb->transform();
    t.setParent(hit.transform, true);
    t.setPosition(hit.point);
    // A floor or ceiling normal is along the default up: turn about another axis.
    engine::Vec3 up =
        std::abs(hit.normal.y) > 0.99f ? engine::Vec3{0, 0, 1} : engine::Vec3{0, 1, 0};
    // The charge's forward axis points out of the surface. A wall normal of (1, 0, 0) keeps the
    // usual up, while a floor normal of (0, 1, 0) switches to (0, 0, 1), since looking along the
    // up axis leaves the turn undefined.
    t.setRotation(engine::math::lookRotation(hit.normal, up));
}

void remoter::fire() {
    if (clipPlaying()) return;
    startCoroutine(setfire(), "setfire");
}

engine::Routine remoter::setfire() {
    // The charge runs its own delay, so it goes off even when this weapon is put away.
    if (bombInstance) bombInstance->gameObject()->sendMessage("detonate");
    RifleSteps::playPitched(fireAudioSource.get(), fireSound);
    play(fireAnim);
    // Lowered before the wait, so the same charge is not sent a second detonation while the clip
    // runs.
    bombready = false;
    co_await engine::seconds(ViewModelMotion::length(fireAnim));
    // Taken after the clip, and only with something in reserve; otherwise the hand stays empty
    // until a pickup.
    if (ammo > 0) reload();
}

void remoter::reload() {
    // One reload at a time: each would take its own charge from the reserve.
    if (!canreload || isreloading) return;
    float t = ViewModelMotion::length(readyAnim);
    // Raised here and lowered at the end of setreload, or by onDisable if that routine is cut off.
    isreloading = true;
    startCoroutine(setreload(t), "setreload");
    RifleSteps::playOnce(myAudioSource.get(), reloadSound);
    play(readyAnim);
}

// The lock spans the whole wait, but the counts change at its middle. A reload cut off in the
// first half has therefore taken nothing from the reserve.
engine::Routine remoter::setreload(float waitTime) {
    lockForReload(true);
    showHand(true);
    co_await engine::seconds(0.5f * waitTime);
    RifleSteps::refill(clipSize, ammo, currentammo, inventory.get());
    co_await engine::seconds(0.5f * waitTime);
    isreloading = false;
    lockForReload(false);
}

engine::Routine remoter::setThrowGrenade() {
    retract = true;
    canfire = false;
    // handOff returns the time to wait, and the weapon stays retracted for that long.
    co_await engine::seconds(RifleSteps::handOff(grenadethrower, "throwstuff"));
    retract = false;
    canfire = true;
    ViewModelMotion::show(grenadethrower, false);
}

engine::Routine remoter::setMelee() {
    // Leaves before touching the flags: a swing already showing has its own routine, which will
    // restore them.
    if (meleeweapon && meleeweapon->activeSelf()) co_return;
    canfire = false;
    retract = true;
    co_await engine::seconds(RifleSteps::handOff(meleeweapon, "melee"));
    retract = false;
    canfire = true;
    ViewModelMotion::show(meleeweapon, false);
}

// ---- helpers ----

bool remoter::clipPlaying() const {
    // Without an Animation component this is false, so nothing is ever held back by a clip.
    return myanimation && myanimation->isPlaying();
}

void remoter::play(const engine::AnimationClipRef& clip) {
    ViewModelMotion::play(myanimation.get(), clip);
}

void remoter::lockForReload(bool locked) {
    RifleSteps::lockForReload(playercontrol.get(), inventory.get(), locked);
}

void remoter::showHand(bool on) {
    if (handbomb) handbomb->gameObject()->setActive(on);
}
