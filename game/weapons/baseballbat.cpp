/*
 * Runs the bat's frame on top of SwingWeapon: awake() registers the clips, onstart() brings the
 * bat up, and update() then works out throw, pose and swing in that order. The retract flag links
 * them: while it is set update() keeps canfire false, and doNormal() clears it before entering
 * again.
 */
#include "game/weapons/baseballbat.h"

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "game/weapons/ViewModelMotion.h"
#include "game/weapons/weaponselector.h"

void baseballbat::bind(engine::ClassInfo<baseballbat>& c) {
    c.inherits<SwingWeapon>()
        .field("fireAnimsA", &baseballbat::fireAnimsA)
        .field("readyAnim", &baseballbat::readyAnim)
        .field("hideAnim", &baseballbat::hideAnim)
        .field("canfire", &baseballbat::canfire)
        .field("fireAnimSpeed", &baseballbat::fireAnimSpeed)
        .method("onstart", &baseballbat::onstart)
        .method("doNormal", &baseballbat::doNormal)
        .method("doRetract", &baseballbat::doRetract)
        .method("fire", &baseballbat::fire);
}

void baseballbat::awake() {
    // The base goes first: the lines below use myanimation, which this class does not fill itself.
    SwingWeapon::awake();
    ViewModelMotion::addClips(myanimation.get(), {&readyAnim, &hideAnim});
    ViewModelMotion::addClips(myanimation.get(), fireAnimsA);
}

void baseballbat::onstart() {
    enterWeapon(true);
    playReadySound();
    ViewModelMotion::play(myanimation.get(), readyAnim);
    canfire = true;
}

void baseballbat::doNormal() {
    retract = false;
    onstart();
}

void baseballbat::doRetract() {
    ViewModelMotion::play(myanimation.get(), hideAnim);
}

void baseballbat::update() {
    float dt = engine::Time::deltaTime();
    if (inventory) inventory->currentammo = 0;
    ViewModelMotion::blendFieldsOfView(weaponcamera, normalFOV, weaponnormalFOV, dt);
    // Looked at before canfire is worked out, so a retract set by the throw stops a swing in this
    // same frame.
    if (grenadePressed(true) && !clipPlaying()) throwGrenade();
    // The bat pulls away faster than the others and cannot swing meanwhile.
    canfire = !retract;
    pose(5 * dt, dt);
    if (ViewModelMotion::fireHeld() && canfire) fire();
}

void baseballbat::fire() {
    swing(fireAnimsA);
}
