/*
 * Readies a melee weapon and carries out its swing. enterWeapon puts the weapon in a quiet state
 * and loads its numbers into the firer found through rayfirer. swing then starts a random sound
 * and clip, and firedelayed makes the firer strike once its wait is over. The playing clip is the
 * cooldown: swing returns early until it has ended.
 */
#include "game/weapons/SwingWeapon.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "engine/core/Transform.h"
#include "game/weapons/ViewModelMotion.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

SwingWeapon::SwingWeapon() {
    // Replaces the inherited pose blend rate of 1.
    speed = 2;
}

void SwingWeapon::bind(engine::ClassInfo<SwingWeapon>& c) {
    c.inherits<StandaloneViewModel>()
        .field("fireSounds", &SwingWeapon::fireSounds)
        .field("inaccuracy", &SwingWeapon::inaccuracy)
        .field("force", &SwingWeapon::force)
        .field("damage", &SwingWeapon::damage)
        .field("range", &SwingWeapon::range)
        .field("rayfirer", &SwingWeapon::rayfirer)
        .method("firedelayed", &SwingWeapon::firedelayed);
}

void SwingWeapon::awake() {
    StandaloneViewModel::awake();
    if (rayfirer) weaponfirer = rayfirer->gameObject()->getComponent<raycastfire>();
}

void SwingWeapon::enterWeapon(bool hidesAmmoText) {
    stopSources();
    retract = false;
    if (myanimation) myanimation->stop();
    // Repeats the lookup from awake, in case rayfirer was unset or its object carried no firer
    // then.
    if (!weaponfirer && rayfirer) weaponfirer = rayfirer->gameObject()->getComponent<raycastfire>();
    if (weaponfirer) {
        // Written at each readying, because the firer keeps whatever numbers were last put into
        // it.
        weaponfirer->inaccuracy = inaccuracy;
        weaponfirer->damage = damage;
        weaponfirer->range = range;
        weaponfirer->force = force;
        weaponfirer->projectilecount = 1;
    }
    // A count of -1 leaves the HUD's ammunition text empty.
    if (findInventory() && hidesAmmoText) inventory->InitCurrentWeaponAmmo(-1);
    setCrosshair(false);
}

void SwingWeapon::swing(const std::vector<engine::AnimationClipRef>& anims) {
    // Without a swing clip nothing would gate the next swing: one hit every frame.
    if (clipPlaying() || anims.empty()) return;
    if (!fireSounds.empty() && fireAudioSource) {
        // Using the size as upper bound relies on the integer range leaving that bound out: three
        // sounds give index 0, 1 or 2.
        fireAudioSource->setClip(fireSounds[engine::Random::range(0, int(fireSounds.size()))]);
        // Pitch runs from 0.98 to 1.08; a draw of 0.5 gives 1.03.
        fireAudioSource->setPitch(0.98f + 0.1f * engine::Random::range(0.0f, 1.0f));
        fireAudioSource->play();
    }
    if (myanimation) {
        const auto& clip = anims[engine::Random::range(0, int(anims.size()))];
        if (clip) {
            myanimation->setClip(clip->name());
            myanimation->play();
        }
    }
    // Started outside the animation test, so the hit follows even when the chosen clip is empty.
    // Its delay is fixed and does not follow the clip's length.
    startCoroutine(firedelayed(0.3f), "firedelayed");
}

engine::Routine SwingWeapon::firedelayed(float waitTime) {
    co_await engine::seconds(waitTime);
    // Tested after the wait, so it is the firer present at the moment of the hit that counts.
    if (weaponfirer) weaponfirer->fireMelee();
}

bool SwingWeapon::clipPlaying() const {
    return myanimation && myanimation->isPlaying();
}
