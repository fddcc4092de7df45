#include "game/weapons/molotov.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/player/playercontroller.h"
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
    if (!myanimation) return;
    // Clips are played by name on the model's player, so it must know them.
    for (const auto* clip :
         {&emptyAnim, &reloadAnim, &idleAnim, &fireAnim, &readyAnim, &hideAnim}) {
        if (*clip && !myanimation->getClip((*clip)->name())) myanimation->addClip(*clip);
    }
}

void molotov::start() {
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
    show(grenadethrower, false);
    show(meleeweapon, false);
    show(lighterparticles, false);
    show(bottleparticles, false);
    if (isreloading) lockForReload(false);
    isreloading = false;
}

void molotov::onstart() {
    retract = false;
    if (myAudioSource) myAudioSource->stop();
    if (fireAudioSource) fireAudioSource->stop();
    show(bottleparticles, false);
    show(lighterparticles, false);
    if (!inventory && player) {
        inventory = player->getComponent<weaponselector>();
        if (inventory) inventory->InitCurrentWeaponAmmo(ammo);
    }
    if (inventory) inventory->showAIM(false);
    show(handmolotov, true);
    if (myanimation) myanimation->stop();
    if (ammo <= 0 && currentammo < 1) {
        goEmpty();
        return;
    }
    if (currentammo < 1) {
        // Switched away after a throw, before the next bottle was taken: take it now.
        startCoroutine(takeNext(length(reloadAnim)), "takeNext");
        return;
    }
    playReady();
    play(readyAnim);
    canfire = true;
    if (myanimation && idleAnim) {
        myanimation->setSpeed(idleAnim->name(), idleAnimSpeed);
        myanimation->crossFadeQueued(idleAnim->name(), 0.3f);
    }
}

void molotov::doNormal() { onstart(); }

void molotov::doRetract() {
    if (!canfire) {
        retract = true;
        return;
    }
    play(hideAnim);
}

void molotov::pickAmmo(int n) { ammo = n; }

// ---- the frame ----

void molotov::update() {
    float dt = engine::Time::deltaTime();
    blendFieldsOfView(dt);
    if (inventory) inventory->currentammo = currentammo;
    choosePose(dt);
    if (ammo <= 0 && currentammo < 1) {
        canfire = false;
        if (fireButton() && myAudioSource && !myAudioSource->isPlaying() && emptySound) {
            myAudioSource->playOneShot(emptySound);
        }
        return;
    }
    bool press = Input::getButton("Fire1") || (Input::getAxis("Fire1") > 0.1f && playing(idleAnim));
    if (press && !isreloading && canfire) {
        if (myanimation && idleAnim) myanimation->stop(idleAnim->name());
        fire();
    } else if (!clipPlaying() && myanimation && idleAnim) {
        myanimation->crossFade(idleAnim->name());
    }
}

void molotov::blendFieldsOfView(float dt) {
    float t = std::min(1.0f, 2 * dt);
    if (engine::Camera* main = engine::Camera::main()) {
        main->setFieldOfView(engine::math::lerp(main->fieldOfView(), nextField, t));
    }
    if (weaponcamera) {
        weaponcamera->setFieldOfView(
            engine::math::lerp(weaponcamera->fieldOfView(), weaponnextfield, t));
    }
}

void molotov::choosePose(float dt) {
    engine::Transform& t = *transform();
    float step = speed * dt;
    if (retract) {
        t.setLocalPosition(engine::math::moveTowards(t.localPosition(), retractPos, 2 * step));
    } else if (playercontrol && playercontrol->running) {
        t.setLocalPosition(engine::math::moveTowards(t.localPosition(), runposition, step));
        wantedrotation = {runXrotation, runYrotation, 0};
    } else {
        wantedrotation = {0, 0, 0};
        t.setLocalPosition(engine::math::moveTowards(t.localPosition(), normalposition, step));
        if (Input::getButton("Melee") && playing(idleAnim)) startCoroutine(setMelee(), "setMelee");
    }
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
    t.setLocalRotation(engine::math::nlerp(t.localRotation(), engine::math::euler(wantedrotation),
                                           std::min(1.0f, 3 * step)));
}

// ---- throwing ----

void molotov::fire() {
    // No bottle in the hand, nothing to throw.
    if (clipPlaying() || currentammo < 1) return;
    if (fireAudioSource) {
        fireAudioSource->setClip(fireSound);
        fireAudioSource->setPitch(0.9f + 0.1f * engine::Random::range(0.0f, 1.0f));
        fireAudioSource->play();
    }
    if (myanimation && fireAnim) myanimation->setSpeed(fireAnim->name(), fireAnimSpeed);
    play(fireAnim);
    startCoroutine(throwprojectile(length(fireAnim)), "throwprojectile");
}

engine::Routine molotov::throwprojectile(float animLength) {
    show(lighterparticles, true);
    co_await engine::seconds(0.3f * animLength);
    show(lighterparticles, false);
    show(bottleparticles, true);
    co_await engine::seconds(0.34f * animLength);
    releaseBottle();
    co_await engine::seconds(0.36f * animLength);
    show(bottleparticles, false);
    co_await takeNext(length(reloadAnim));
}

void molotov::releaseBottle() {
    show(handmolotov, false);
    currentammo -= clipSize;
    if (inventory) inventory->UpdateCurrentWeaponAmmo(ammo);
    if (!projectile) return;
    engine::Transform& at = *transform();
    engine::GameObject* bottle = engine::instantiate(projectile, at.position(), at.rotation());
    if (!bottle) return;
    if (auto* body = bottle->getComponent<engine::Rigidbody>()) {
        body->addRelativeForce({0, 0.25f * throwforce, throwforce});
    }
}

engine::Routine molotov::takeNext(float reloadLength) {
    show(handmolotov, true);
    if (ammo < 1) {
        goEmpty();
        co_return;
    }
    playReady();
    play(reloadAnim);
    lockForReload(true);
    isreloading = true;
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
    retract = true;
    show(meleeweapon, true);
    float wait = 0;
    if (meleeweapon) {
        meleeweapon->broadcastMessage("melee", {}, engine::SendMode::RequireReceiver);
        if (auto* anim = meleeweapon->getComponent<engine::Animation>()) wait = anim->length();
    }
    co_await engine::seconds(wait);
    retract = false;
    canfire = true;
    show(meleeweapon, false);
}

// ---- helpers ----

void molotov::goEmpty() {
    play(emptyAnim);
    canfire = false;
}

void molotov::playReady() {
    if (!myAudioSource) return;
    myAudioSource->setClip(readySound);
    myAudioSource->setLoop(false);
    myAudioSource->setVolume(1);
    myAudioSource->play();
}

void molotov::lockForReload(bool locked) {
    if (playercontrol) playercontrol->canclimb = !locked;
    if (inventory) inventory->canswitch = !locked;
}

bool molotov::fireButton() const {
    return Input::getButton("Fire1") || Input::getAxis("Fire1") > 0.1f;
}

bool molotov::clipPlaying() const { return myanimation && myanimation->isPlaying(); }

bool molotov::playing(const engine::AnimationClipRef& clip) const {
    return myanimation && clip && myanimation->isPlaying(clip->name());
}

void molotov::play(const engine::AnimationClipRef& clip) {
    if (myanimation && clip) myanimation->play(clip->name());
}

float molotov::length(const engine::AnimationClipRef& clip) { return clip ? clip->length() : 0.0f; }

void molotov::show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->setActive(on);
}
