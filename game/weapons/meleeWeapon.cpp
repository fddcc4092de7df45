/*
 * Turns each accepted melee request into a sound and a random clip at once and a delayed ray from
 * weaponfirer, using the firer and clips that awake() set up beforehand.
 */
#include "game/weapons/meleeWeapon.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "engine/core/Transform.h"
#include "game/weapons/ViewModelMotion.h"
#include "game/weapons/raycastfire.h"

void meleeWeapon::bind(engine::ClassInfo<meleeWeapon>& c) {
    c.field("attackSound", &meleeWeapon::attackSound)
        .field("myAudioSource", &meleeWeapon::myAudioSource)
        .field("attackAnims", &meleeWeapon::attackAnims)
        .field("rayfirer", &meleeWeapon::rayfirer)
        .field("firedelay", &meleeWeapon::firedelay)
        .method("melee", &meleeWeapon::melee);
}

void meleeWeapon::awake() {
    if (rayfirer) weaponfirer = rayfirer->gameObject()->getComponent<raycastfire>();
    myanimation = gameObject()->getComponent<engine::Animation>();
    ViewModelMotion::addClips(myanimation.get(), attackAnims);
}

void meleeWeapon::melee() {
    // A strike still under way takes no new one.
    if (myanimation && myanimation->isPlaying()) return;
    if (myAudioSource) {
        myAudioSource->setClip(attackSound);
        myAudioSource->setPitch(0.9f + 0.1f * engine::Random::range(0.0f, 1.0f));
        myAudioSource->play();
    }
    if (!attackAnims.empty()) {
        // The integer range must leave out its upper bound for the index to stay valid: with three
        // clips it has to give 0, 1 or 2.
        const auto& clip = attackAnims[engine::Random::range(0, int(attackAnims.size()))];
        ViewModelMotion::play(myanimation.get(), clip);
    }
    // Started even with no clip or sound set; with the default delay of 0.2 the ray goes out 0.2
    // seconds after the request.
    startCoroutine(strike(firedelay), "strike");
}

engine::Routine meleeWeapon::strike(float waitTime) {
    co_await engine::seconds(waitTime);
    if (weaponfirer) weaponfirer->fireMelee();
}
