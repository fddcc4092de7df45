/*
 * Runs the bottle weapon as a loop of throw and take. update() sends a press to fire(), which
 * starts throwprojectile(); that coroutine lets the bottle go partway through and then awaits
 * takeNext(), which moves bottles from ammo to currentammo. The flags canfire, isreloading and
 * retract, together with the clip that is playing, decide what may start. Hiding the object can
 * cut a sequence at a wait, so onDisable() clears up and onstart() resumes from the counts.
 */
#include "game/weapons/molotov.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/player/playercontroller.h"
#include "game/weapons/RifleSteps.h"
#include "game/weapons/ViewModelMotion.h"
#include "game/weapons/weaponselector.h"

using engine::Input;

void molotov::bind(engine::ClassInfo<molotov>& c) {
    c.field("normalposition", &molotov::normalposition)
        .field("retractPos", &molotov::retractPos)
        .field("normalFOV", &molotov::normalFOV)
        .field("weaponnormalFOV", &molotov::weaponnormalFOV)
        .field("speed", &molotov::speed)
        .field("myAudioSource", &molotov::myAudioSource)
        .field("fireAudioSource", &molotov::fireAudioSource)
        .field("fireSound", &molotov::fireSound)
        .field("emptySound", &molotov::emptySound)
        .field("readySound", &molotov::readySound)
        .field("emptyAnim", &molotov::emptyAnim)
        .field("reloadAnim", &molotov::reloadAnim)
        .field("idleAnim", &molotov::idleAnim)
        .field("idleAnimSpeed", &molotov::idleAnimSpeed)
        .field("fireAnim", &molotov::fireAnim)
        .field("fireAnimSpeed", &molotov::fireAnimSpeed)
        .field("projectile", &molotov::projectile)
        .field("throwforce", &molotov::throwforce)
        .field("readyAnim", &molotov::readyAnim)
        .field("hideAnim", &molotov::hideAnim)
        .field("ammo", &molotov::ammo)
        .field("currentammo", &molotov::currentammo)
        .field("clipSize", &molotov::clipSize)
        .field("lighterparticles", &molotov::lighterparticles)
        .field("bottleparticles", &molotov::bottleparticles)
        .field("weaponcamera", &molotov::weaponcamera)
        .field("runXrotation", &molotov::runXrotation)
        .field("runYrotation", &molotov::runYrotation)
        .field("runposition", &molotov::runposition)
        .field("canfire", &molotov::canfire)
        .field("retract", &molotov::retract)
        .field("isreloading", &molotov::isreloading)
        .field("grenadethrower", &molotov::grenadethrower)
        .field("handmolotov", &molotov::handmolotov)
        .field("player", &molotov::player)
        .field("meleeweapon", &molotov::meleeweapon)
        .method("onstart", &molotov::onstart)
        .method("doNormal", &molotov::doNormal)
        .method("doRetract", &molotov::doRetract)
        .method("pickAmmo", &molotov::pickAmmo);
}

// ---- lifecycle ----

void molotov::awake() {
    if (player) playercontrol = player->getComponent<playercontroller>();
    myanimation = gameObject()->getComponent<engine::Animation>();
    ViewModelMotion::addClips(
        myanimation.get(), {&emptyAnim, &reloadAnim, &idleAnim, &fireAnim, &readyAnim, &hideAnim});
}

void molotov::start() {
    // What the hand holds at the start becomes the size of every later take and throw, 1 by
    // default, so currentammo has to be set before this runs.
    clipSize = currentammo;
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
    if (myanimation) myanimation->stop();
    onstart();
}

void molotov::onDisable() {
    // Hiding ends every sequence: undo what a cut-off strike or take-next left behind, or the
    // bottle could never be thrown again and the selector never switch again.
    retract = false;
    melee_ = false;
    ViewModelMotion::show(grenadethrower, false);
    ViewModelMotion::show(meleeweapon, false);
    ViewModelMotion::show(lighterparticles, false);
    ViewModelMotion::show(bottleparticles, false);
    // Only takeNext() locks, and it sets isreloading along with the lock, so the flag must be read
    // here before it is cleared.
    if (isreloading) lockForReload(false);
    isreloading = false;
}

void molotov::onstart() {
    retract = false;
    RifleSteps::silence(myAudioSource.get(), fireAudioSource.get());
    ViewModelMotion::show(bottleparticles, false);
    ViewModelMotion::show(lighterparticles, false);
    RifleSteps::meetSelector(inventory, player, ammo);
    if (inventory) inventory->showAIM(false);
    ViewModelMotion::show(handmolotov, true);
    // A leftover clip would make clipPlaying() true and block the next throw.
    if (myanimation) myanimation->stop();
    // Both counts must be out: a bottle in the hand can still be thrown with no reserve left.
    if (ammo <= 0 && currentammo < 1) {
        goEmpty();
        return;
    }
    if (currentammo < 1) {
        // Switched away after a throw, before the next bottle was taken: take it now.
        startCoroutine(takeNext(ViewModelMotion::length(reloadAnim)), "takeNext");
        return;
    }
    playReady();
    play(readyAnim);
    canfire = true;
    if (myanimation && idleAnim) {
        myanimation->setSpeed(idleAnim->name(), idleAnimSpeed);
        // Idle waits in the queue behind the ready clip; the fire axis and the melee button count
        // only once idle plays.
        myanimation->crossFadeQueued(idleAnim->name(), 0.3f);
    }
}

void molotov::doNormal() {
    onstart();
}

void molotov::doRetract() {
    // With canfire off the hide clip is not played; the flag makes choosePose() pull the model
    // back instead.
    if (!canfire) {
        retract = true;
        return;
    }
    play(hideAnim);
}

// Replaces the reserve instead of adding to it: 2 left and an n of 5 gives 5. The bottle in the
// hand is not touched.
void molotov::pickAmmo(int n) {
    ammo = n;
}

// ---- the frame ----

void molotov::update() {
    float dt = engine::Time::deltaTime();
    blendFieldsOfView(dt);
    if (inventory) inventory->currentammo = currentammo;
    choosePose(dt);
    if (ammo <= 0 && currentammo < 1) {
        canfire = false;
        if (ViewModelMotion::fireHeld() && myAudioSource && !myAudioSource->isPlaying() &&
            emptySound) {
            myAudioSource->playOneShot(emptySound);
        }
        // Returning here also skips the idle fade below, so the clip started by goEmpty() is left
        // to play.
        return;
    }
    bool press = Input::getButton("Fire1") || (Input::getAxis("Fire1") > 0.1f && playing(idleAnim));
    if (press && !isreloading && canfire) {
        // fire() refuses while any clip plays, idle included, so idle is stopped first. A ready or
        // reload clip keeps playing and still blocks the throw.
        if (myanimation && idleAnim) myanimation->stop(idleAnim->name());
        fire();
    } else if (!clipPlaying() && myanimation && idleAnim) {
        myanimation->crossFade(idleAnim->name());
    }
}

void molotov::blendFieldsOfView(float dt) {
    ViewModelMotion::blendFieldsOfView(weaponcamera, nextField, weaponnextfield, dt);
}

void molotov::choosePose(float dt) {
    engine::Transform& t = *transform();
    float step = speed * dt;
    if (retract) {
        ViewModelMotion::moveTowards(t, retractPos, 2 * step);
    } else if (playercontrol && playercontrol->running) {
        ViewModelMotion::moveTowards(t, runposition, step);
        wantedrotation = {runXrotation, runYrotation, 0};
    } else {
        wantedrotation = {0, 0, 0};
        ViewModelMotion::moveTowards(t, normalposition, step);
        // The idle test keeps a held button from striking over the ready, throw or reload clip.
        if (Input::getButton("Melee") && playing(idleAnim)) startCoroutine(setMelee(), "setMelee");
    }
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
    ViewModelMotion::turnTowards(t, wantedrotation, 3 * step);
}

// ---- throwing ----

void molotov::fire() {
    // No bottle in the hand, nothing to throw.
    if (clipPlaying() || currentammo < 1) return;
    RifleSteps::playPitched(fireAudioSource.get(), fireSound);
    if (myanimation && fireAnim) myanimation->setSpeed(fireAnim->name(), fireAnimSpeed);
    play(fireAnim);
    // Once the bottle is gone, currentammo below 1 refuses a second throw even if the clip ends
    // before this coroutine does.
    startCoroutine(throwprojectile(ViewModelMotion::length(fireAnim)), "throwprojectile");
}

// The three waits add up to animLength: for 2 seconds the lighter goes off at 0.6, the bottle
// leaves at 1.28 and its particles stop at 2.
engine::Routine molotov::throwprojectile(float animLength) {
    ViewModelMotion::show(lighterparticles, true);
    co_await engine::seconds(0.3f * animLength);
    ViewModelMotion::show(lighterparticles, false);
    ViewModelMotion::show(bottleparticles, true);
    co_await engine::seconds(0.34f * animLength);
    releaseBottle();
    co_await engine::seconds(0.36f * animLength);
    ViewModelMotion::show(bottleparticles, false);
    co_await takeNext(ViewModelMotion::length(reloadAnim));
}

void molotov::releaseBottle() {
    ViewModelMotion::show(handmolotov, false);
    // The reserve is untouched here; it drops when takeNext() fills the hand. After a short last
    // take this can go below zero, which the tests for less than 1 treat as empty.
    currentammo -= clipSize;
    if (inventory) inventory->UpdateCurrentWeaponAmmo(ammo);
    // The bottle is spent even when there is no projectile to spawn.
    if (!projectile) return;
    engine::Transform& at = *transform();
    engine::GameObject* bottle = engine::instantiate(projectile, at.position(), at.rotation());
    if (!bottle) return;
    if (auto* body = bottle->getComponent<engine::Rigidbody>()) {
        // With throwforce 200 the push is 200 along z and 50 along y on the bottle's own axes,
        // which start out turned like the model's.
        body->addRelativeForce({0, 0.25f * throwforce, throwforce});
    }
}

engine::Routine molotov::takeNext(float reloadLength) {
    ViewModelMotion::show(handmolotov, true);
    if (ammo < 1) {
        goEmpty();
        co_return;
    }
    playReady();
    play(reloadAnim);
    lockForReload(true);
    isreloading = true;
    // The counts change halfway. Hidden before that, the hand is still empty and onstart() takes
    // again; hidden after it, the bottle is already there. With clipSize 1 and 5 in reserve, this
    // ends at 1 in the hand and 4 in reserve.
    co_await engine::seconds(0.5f * reloadLength);
    int taken = std::clamp(clipSize, 0, ammo);
    currentammo = taken;
    ammo -= taken;
    if (inventory) inventory->UpdateCurrentWeaponAmmo(ammo);
    co_await engine::seconds(0.5f * reloadLength);
    isreloading = false;
    lockForReload(false);
}

engine::Routine molotov::setMelee() {
    if (meleeweapon && meleeweapon->activeSelf()) co_return;
    canfire = false;
    // Retracting moves the bottle away and also keeps choosePose() off the branch that would start
    // this again.
    retract = true;
    co_await engine::seconds(RifleSteps::handOff(meleeweapon, "melee"));
    retract = false;
    canfire = true;
    ViewModelMotion::show(meleeweapon, false);
}

// ---- helpers ----

void molotov::goEmpty() {
    play(emptyAnim);
    canfire = false;
}

void molotov::playReady() {
    RifleSteps::playOnce(myAudioSource.get(), readySound);
}

void molotov::lockForReload(bool locked) {
    RifleSteps::lockForReload(playercontrol.get(), inventory.get(), locked);
}

bool molotov::clipPlaying() const {
    return myanimation && myanimation->isPlaying();
}

bool molotov::playing(const engine::AnimationClipRef& clip) const {
    return ViewModelMotion::playing(myanimation.get(), clip);
}

void molotov::play(const engine::AnimationClipRef& clip) {
    ViewModelMotion::play(myanimation.get(), clip);
}
