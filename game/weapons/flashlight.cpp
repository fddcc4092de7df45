/*
 * Runs a hand-held weapon that settles into a slow idle clip between swings. Each frame it blends
 * the cameras' fields of view, checks for a grenade throw, moves the pose, then either swings or
 * fades back to the idle. The idle clip is the shared condition: it opens both the grenade throw
 * and the axis trigger.
 */
#include "game/weapons/flashlight.h"

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/weapons/ViewModelMotion.h"

void flashlight::bind(engine::ClassInfo<flashlight>& c) {
    c.inherits<SwingWeapon>()
        .field("fireAnims", &flashlight::fireAnims)
        .field("idleAnim", &flashlight::idleAnim)
        .field("idleAnimSpeed", &flashlight::idleAnimSpeed)
        .field("readyAnim", &flashlight::readyAnim)
        .field("hideAnim", &flashlight::hideAnim)
        .method("onstart", &flashlight::onstart)
        .method("doNormal", &flashlight::doNormal)
        .method("doRetract", &flashlight::doRetract)
        .method("fire", &flashlight::fire);
}

void flashlight::awake() {
    SwingWeapon::awake();
    ViewModelMotion::addClips(myanimation.get(), {&idleAnim, &readyAnim, &hideAnim});
    ViewModelMotion::addClips(myanimation.get(), fireAnims);
}

void flashlight::onstart() {
    enterWeapon(false);
    ViewModelMotion::play(myanimation.get(), readyAnim);
    playReadySound();
}

void flashlight::doNormal() {
    retract = false;
    onstart();
}

void flashlight::doRetract() {
    ViewModelMotion::play(myanimation.get(), hideAnim);
}

void flashlight::update() {
    float dt = engine::Time::deltaTime();
    ViewModelMotion::blendFieldsOfView(weaponcamera, normalFOV, weaponnormalFOV, dt);
    // Read once, before the code below can stop the idle clip, so both tests that use it judge the
    // same moment.
    bool idling = ViewModelMotion::playing(myanimation.get(), idleAnim);
    if (grenadePressed(true) && idling) throwGrenade();
    pose(2 * speed * dt, dt);
    // The button calls fire() on every frame it is held, whatever clip runs; the axis must pass
    // 0.1 while idling.
    if (engine::Input::getButton("Fire1") || (engine::Input::getAxis("Fire1") > 0.1f && idling)) {
        if (myanimation && idleAnim) myanimation->stop(idleAnim->name());
        fire();
    } else if (!clipPlaying() && myanimation && idleAnim) {
        myanimation->setSpeed(idleAnim->name(), idleAnimSpeed);
        myanimation->crossFade(idleAnim->name());
    }
}

void flashlight::fire() {
    swing(fireAnims);
}
