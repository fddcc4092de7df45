/*
 * Drives the two-grip knife on top of SwingWeapon, with isA selecting the swing, hide and switch
 * clips. update() works in a fixed order of grenade, pose, grip change and swing, so a swing asked
 * for in the frame of a change already uses the new grip's clips. Drawing the knife puts it back
 * in grip A.
 */
#include "game/weapons/knife.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/weapons/ViewModelMotion.h"
#include "game/weapons/weaponselector.h"

void knife::bind(engine::ClassInfo<knife>& c) {
    c.inherits<SwingWeapon>()
        .field("fireAnimsA", &knife::fireAnimsA)
        .field("fireAnimsB", &knife::fireAnimsB)
        .field("hideA", &knife::hideA)
        .field("hideB", &knife::hideB)
        .field("readytoA", &knife::readytoA)
        .field("readytoB", &knife::readytoB)
        .field("switchA", &knife::switchA)
        .field("switchB", &knife::switchB)
        .field("isA", &knife::isA)
        .field("fireAnimSpeed", &knife::fireAnimSpeed)
        .method("onstart", &knife::onstart)
        .method("doNormal", &knife::doNormal)
        .method("doRetract", &knife::doRetract)
        .method("fire", &knife::fire)
        .method("doswitch", &knife::doswitch);
}

void knife::awake() {
    SwingWeapon::awake();
    ViewModelMotion::addClips(myanimation.get(), {&hideA, &hideB, &readytoA, &switchA, &switchB});
    ViewModelMotion::addClips(myanimation.get(), fireAnimsA);
    ViewModelMotion::addClips(myanimation.get(), fireAnimsB);
}

void knife::onstart() {
    enterWeapon(true);
    playReadySound();
    ViewModelMotion::play(myanimation.get(), readytoA);
    isA = true;
}

void knife::doNormal() {
    retract = false;
    onstart();
}

void knife::doRetract() {
    // Each grip has its own hide clip, so isA must still name the grip in view.
    ViewModelMotion::play(myanimation.get(), isA ? hideA : hideB);
}

void knife::update() {
    float dt = engine::Time::deltaTime();
    // The selector's count is held at zero for as long as the knife updates.
    if (inventory) inventory->currentammo = 0;
    ViewModelMotion::blendFieldsOfView(weaponcamera, normalFOV, weaponnormalFOV, dt);
    if (grenadePressed(true) && !clipPlaying()) throwGrenade();
    pose(2 * speed * dt, dt);
    if (ViewModelMotion::heldOrAxis("Aim")) doswitch();
    if (ViewModelMotion::fireHeld()) fire();
}

void knife::fire() {
    swing(isA ? fireAnimsA : fireAnimsB);
}

void knife::doswitch() {
    // Without this return, a held Aim would flip the grip every frame.
    if (clipPlaying()) return;
    // The clip is named for the grip it leads to: from A, switchB plays and isA turns false.
    const engine::AnimationClipRef& clip = isA ? switchB : switchA;
    if (myanimation && clip) {
        myanimation->setClip(clip->name());
        myanimation->play();
    }
    playReadySound();
    isA = !isA;
}
