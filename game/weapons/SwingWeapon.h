#pragma once
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "game/weapons/StandaloneViewModel.h"

class raycastfire;

// What the knife, the baseball bat and the flashlight share: the firer's melee numbers, the
// swing sounds, and the swing itself (a random clip and sound, the hit 0.3 s later through
// the firer's melee ray).
class SwingWeapon : public StandaloneViewModel {
public:
    std::vector<engine::AudioClipRef> fireSounds;
    float inaccuracy = 0.02f;
    float force = 500;
    float damage = 50;
    float range = 2;
    engine::Ref<engine::Transform> rayfirer;
    engine::Ref<raycastfire> weaponfirer;

    SwingWeapon();
    static void bind(engine::ClassInfo<SwingWeapon>& c);

    engine::Routine firedelayed(float waitTime);

    // engine entry points
    void awake() override;

protected:
    // Readying's common head: sources and clips stopped, firer set up, the selector found
    // (with a -1 count when `hidesAmmoText`), crosshair hidden.
    void enterWeapon(bool hidesAmmoText);
    // One swing from `anims`, unless a clip plays.
    void swing(const std::vector<engine::AnimationClipRef>& anims);
    bool clipPlaying() const;
};
