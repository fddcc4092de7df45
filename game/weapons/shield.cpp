#include "game/weapons/shield.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/player/playercontroller.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

using engine::Input;

void shield::bind(engine::ClassInfo<shield>& c) {
    c.field("normalposition", &shield::normalposition)
        .field("retractPos", &shield::retractPos)
        .field("normalFOV", &shield::normalFOV)
        .field("weaponnormalFOV", &shield::weaponnormalFOV)
        .field("speed", &shield::speed)
        .field("myAudioSource", &shield::myAudioSource)
        .field("fireAudioSource", &shield::fireAudioSource)
        .field("emptySound", &shield::emptySound)
        .field("fireSound", &shield::fireSound)
        .field("readySound", &shield::readySound)
        .field("reloadSound", &shield::reloadSound)
        .field("projectilecount", &shield::projectilecount)
        .field("inaccuracy", &shield::inaccuracy)
        .field("spreadNormal", &shield::spreadNormal)
        .field("spreadAim", &shield::spreadAim)
        .field("force", &shield::force)
        .field("damage", &shield::damage)
        .field("range", &shield::range)
        .field("fireAnim", &shield::fireAnim)
        .field("fireAnimSpeed", &shield::fireAnimSpeed)
        .field("reloadAnim", &shield::reloadAnim)
        .field("readyAnim", &shield::readyAnim)
        .field("hideAnim", &shield::hideAnim)
        .field("guardAnim", &shield::guardAnim)
        .field("unguardAnim", &shield::unguardAnim)
        .field("shell", &shield::shell)
        .field("shellPos", &shield::shellPos)
        .field("shellejectdelay", &shield::shellejectdelay)
        .field("ammo", &shield::ammo)
        .field("currentammo", &shield::currentammo)
        .field("clipSize", &shield::clipSize)
        .field("muzzle", &shield::muzzle)
        .field("muzzlesmoke", &shield::muzzlesmoke)
        .field("clipShell", &shield::clipShell)
        .field("weaponcamera", &shield::weaponcamera)
        .field("recoilCamera", &shield::recoilCamera)
        .field("runXrotation", &shield::runXrotation)
        .field("runYrotation", &shield::runYrotation)
        .field("runposition", &shield::runposition)
        .field("canaim", &shield::canaim)
        .field("canfire", &shield::canfire)
        .field("canreload", &shield::canreload)
        .field("retract", &shield::retract)
        .field("isreloading", &shield::isreloading)
        .field("canfire2", &shield::canfire2)
        .field("grenadethrower", &shield::grenadethrower)
        .field("meleeweapon", &shield::meleeweapon)
        .field("rayfirer", &shield::rayfirer)
        .field("player", &shield::player)
        .field("cameracontroller", &shield::cameracontroller)
        .method("onstart", &shield::onstart)
        .method("doNormal", &shield::doNormal)
        .method("doRetract", &shield::doRetract)
        .method("pickAmmo", &shield::pickAmmo)
        .method("fire", &shield::fire)
        .method("reload", &shield::reload);
}

// ---- lifecycle ----

void shield::awake() {
    if (rayfirer) weaponfirer = rayfirer->getComponent<raycastfire>();
    if (player) playercontrol = player->getComponent<playercontroller>();
    myanimation = gameObject()->getComponent<engine::Animation>();
    if (!myanimation) return;
    for (const auto* clip : {&fireAnim, &reloadAnim, &readyAnim, &hideAnim, &guardAnim,
                             &unguardAnim}) {
        if (*clip && !myanimation->getClip((*clip)->name())) myanimation->addClip(*clip);
    }
}

void shield::start() {
    clipSize = currentammo;
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
    lastguarding = isguarding;
    if (myanimation) myanimation->stop();
    onstart();
}

void shield::onDisable() {
    nextField = normalFOV;
    // Hiding ends every sequence: undo what a cut-off throw, strike or reload left behind.
    retract = false;
    canfire2 = true;
    show(grenadethrower, false);
    show(meleeweapon, false);
    if (isreloading) lockForReload(false);
}

void shield::onstart() {
    if (myAudioSource) myAudioSource->stop();
    if (fireAudioSource) fireAudioSource->stop();
    if (!weaponfirer && rayfirer) weaponfirer = rayfirer->getComponent<raycastfire>();
    copyIntoFirer();
    if (!inventory && player) {
        inventory = player->getComponent<weaponselector>();
        if (inventory) inventory->InitCurrentWeaponAmmo(ammo);
    }
    setCrosshair(false);
    if (myanimation) myanimation->stop();
    canreload = true;
    if (isreloading) {
        stopCoroutine("setreload");
        stopCoroutine("deactivateShell");
        isreloading = false;
        if (!refilled_) {
            reload();
            return;
        }
        // Cut off after the refill: the clip is full already.
        refilled_ = false;
        canaim = true;
        lockForReload(false);
    }
    show(clipShell, true);
    if (myAudioSource) {
        myAudioSource->setClip(readySound);
        myAudioSource->setLoop(false);
        myAudioSource->setVolume(1);
        myAudioSource->play();
    }
    play(readyAnim);
    canaim = canfire = true;
    setCrosshair(true);
}

void shield::doNormal() { onstart(); }

void shield::doRetract() { play(hideAnim); }

void shield::pickAmmo(int inventoryAmmo) {
    ammo = inventoryAmmo;
    if (currentammo <= 0) {
        canreload = true;
        reload();
    }
}

// ---- the frame ----

void shield::update() {
    float dt = engine::Time::deltaTime();
    float step = speed * dt;
    // As the rifle: a manual reload that would leave fewer bullets in the clip is refused.
    if (Input::getButton("Reload") && currentammo != clipSize && ammo > 0 &&
        std::min(clipSize, ammo) > currentammo) {
        reload();
    }
    if (weaponfirer) weaponfirer->inaccuracy = inaccuracy;
    blendFieldsOfView(dt);
    if (inventory) inventory->currentammo = currentammo;
    grenadeAndMelee();
    choosePose(step);
    if (isguarding != lastguarding) startCoroutine(doguard(), "doguard");
    engine::Transform& t = *transform();
    t.setLocalRotation(engine::math::nlerp(t.localRotation(), engine::math::euler(wantedrotation),
                                           std::min(1.0f, 3 * step)));
    emptyClip();
    trigger();
    lastguarding = isguarding;
}

void shield::blendFieldsOfView(float dt) {
    float t = std::min(1.0f, 2 * dt);
    if (engine::Camera* main = engine::Camera::main()) {
        main->setFieldOfView(engine::math::lerp(main->fieldOfView(), nextField, t));
    }
    if (weaponcamera) {
        weaponcamera->setFieldOfView(
            engine::math::lerp(weaponcamera->fieldOfView(), weaponnextfield, t));
    }
}

void shield::grenadeAndMelee() {
    if (Input::getButton("ThrowGrenade") && !clipPlaying() && inventory && inventory->grenade > 0 &&
        canfire2 && engine::Time::timeSinceLevelLoad() > inventory->lastGrenade + 1) {
        inventory->lastGrenade = engine::Time::timeSinceLevelLoad();
        startCoroutine(setThrowGrenade(), "setThrowGrenade");
    }
    if (Input::getButton("Melee") && !clipPlaying() && canfire2) {
        startCoroutine(setMelee(), "setMelee");
    }
}

void shield::choosePose(float step) {
    engine::Transform& t = *transform();
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
    if (retract) {
        canaim = false;
        isguarding = false;
        t.setLocalPosition(engine::math::moveTowards(t.localPosition(), retractPos, 2 * step));
    } else if (playerRunning()) {
        canfire = false;
        isguarding = false;
        t.setLocalPosition(engine::math::moveTowards(t.localPosition(), runposition, step));
        wantedrotation = {runXrotation, runYrotation, 0};
    } else {
        wantedrotation = {0, 0, 0};
        bool aim = Input::getButton("Aim") || Input::getAxis("Aim") > 0.1f;
        isguarding = aim && canaim;
        canfire = !isguarding;
        inaccuracy = spreadNormal;
        t.setLocalPosition(engine::math::moveTowards(t.localPosition(), normalposition, step));
    }
}

void shield::emptyClip() {
    if (currentammo >= 1) return;
    if (ammo >= 1) {
        reload();
        return;
    }
    canreload = canfire = false;
    if (fireButton() && myAudioSource && !myAudioSource->isPlaying() && emptySound) {
        myAudioSource->playOneShot(emptySound);
    }
}

void shield::trigger() {
    if (!isreloading && canfire) {
        setCrosshair(true);
        if (fireButton()) fire();
    } else {
        setCrosshair(false);
    }
}

engine::Routine shield::doguard() {
    if (isreloading) co_return;
    const engine::AnimationClipRef& clip = isguarding ? guardAnim : unguardAnim;
    play(clip);
    co_await engine::seconds(length(clip));
}

// ---- firing and reloading (the rifle's) ----

void shield::fire() {
    if (clipPlaying() || currentammo <= 0) return;
    engine::Vec3 p = transform()->localPosition();
    p.z += engine::Random::range(-0.05f, -0.01f);
    transform()->setLocalPosition(p);
    startCoroutine(flashthemuzzle(), "flashthemuzzle");
    if (weaponfirer) weaponfirer->fire();
    if (fireAudioSource) {
        fireAudioSource->setClip(fireSound);
        fireAudioSource->setPitch(0.9f + 0.1f * engine::Random::range(0.0f, 1.0f));
        fireAudioSource->play();
    }
    if (myanimation && fireAnim) myanimation->setSpeed(fireAnim->name(), fireAnimSpeed);
    play(fireAnim);
    currentammo -= 1;
    startCoroutine(ejectshell(shellejectdelay), "ejectshell");
    if (currentammo <= 0) reload();
}

void shield::reload() {
    if (clipPlaying() || !canreload || isreloading) return;
    float l = length(reloadAnim);
    startCoroutine(setreload(l), "setreload");
    startCoroutine(deactivateShell(l * 0.5f), "deactivateShell");
    if (myAudioSource) {
        myAudioSource->setClip(reloadSound);
        myAudioSource->setLoop(false);
        myAudioSource->setVolume(1);
        myAudioSource->play();
    }
    play(reloadAnim);
}

engine::Routine shield::setreload(float waitTime) {
    lockForReload(true);
    canaim = false;
    isreloading = true;
    refilled_ = false;
    co_await engine::seconds(waitTime * 0.5f);
    int taken = std::min(clipSize, ammo);
    currentammo = taken;
    ammo -= taken;
    refilled_ = true;
    if (inventory) inventory->UpdateCurrentWeaponAmmo(ammo);
    co_await engine::seconds(waitTime * 0.5f);
    canaim = true;
    isreloading = false;
    refilled_ = false;
    lockForReload(false);
}

engine::Routine shield::deactivateShell(float waitTime) {
    show(clipShell, false);
    co_await engine::seconds(waitTime);
    show(clipShell, true);
}

engine::Routine shield::ejectshell(float waitTime) {
    co_await engine::seconds(waitTime);
    if (!shell || !shellPos) co_return;
    engine::Transform& at = *shellPos->transform();
    engine::GameObject* copy = engine::instantiate(shell, at.position(), at.rotation());
    if (!copy) co_return;
    if (auto* body = copy->getComponent<engine::Rigidbody>()) {
        body->addRelativeForce({30, 80, 0});
        body->addRelativeTorque({500, 20, 800});
    }
}

engine::Routine shield::flashthemuzzle() {
    if (muzzlesmoke) {
        if (auto* smoke = muzzlesmoke->getComponent<engine::ParticleSystem>()) smoke->emit(1);
    }
    if (!muzzle) co_return;
    muzzle->transform()->setLocalEulerAngles({0, 0, engine::Random::range(0.0f, 360.0f)});
    muzzle->setActive(true);
    co_await engine::seconds(0.05f);
    if (muzzle) muzzle->setActive(false);
}

engine::Routine shield::setThrowGrenade() {
    retract = true;
    canfire2 = false;
    show(grenadethrower, true);
    float wait = 0;
    if (grenadethrower) {
        grenadethrower->broadcastMessage("throwstuff", {}, engine::SendMode::RequireReceiver);
        if (auto* anim = grenadethrower->getComponent<engine::Animation>()) wait = anim->length();
    }
    co_await engine::seconds(wait);
    retract = false;
    canaim = true;
    canfire2 = true;
    show(grenadethrower, false);
}

engine::Routine shield::setMelee() {
    if (meleeweapon && meleeweapon->activeSelf()) co_return;
    canfire2 = false;
    retract = true;
    show(meleeweapon, true);
    float wait = 0;
    if (meleeweapon) {
        meleeweapon->broadcastMessage("melee", {}, engine::SendMode::RequireReceiver);
        if (auto* anim = meleeweapon->getComponent<engine::Animation>()) wait = anim->length();
    }
    co_await engine::seconds(wait);
    retract = false;
    canaim = true;
    canfire2 = true;
    show(meleeweapon, false);
}

// ---- helpers ----

bool shield::fireButton() const {
    return Input::getButton("Fire1") || Input::getAxis("Fire1") > 0.1f;
}

bool shield::clipPlaying() const { return myanimation && myanimation->isPlaying(); }

void shield::play(const engine::AnimationClipRef& clip) {
    if (myanimation && clip) myanimation->play(clip->name());
}

float shield::length(const engine::AnimationClipRef& clip) { return clip ? clip->length() : 0.0f; }

void shield::copyIntoFirer() {
    if (!weaponfirer) return;
    weaponfirer->inaccuracy = inaccuracy;
    weaponfirer->damage = damage;
    weaponfirer->range = range;
    weaponfirer->force = force;
    weaponfirer->projectilecount = projectilecount;
}

void shield::setCrosshair(bool on) {
    if (inventory) inventory->showAIM(on);
}

bool shield::playerRunning() const { return playercontrol && playercontrol->running; }

void shield::lockForReload(bool locked) {
    if (playercontrol) playercontrol->canclimb = !locked;
    if (inventory) inventory->canswitch = !locked;
}

void shield::show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->setActive(on);
}
