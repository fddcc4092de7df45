#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

class PlayerMovementController;
class WeaponLauncher;

// The body's gun models (one shown at a time) and its grenade throw animation. With `cover`
// and `launcher` set, the body also shows what its controller does: the "Duck" bool follows
// the controller ducked behind cover, and each shot of the launcher sets "Fire" (standing).
class PlayerAnimationHandler : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> guns;
    engine::Ref<engine::Animator> animator;
    int currentGunId = 0;
    engine::Ref<PlayerMovementController> cover;
    engine::Ref<WeaponLauncher> launcher;

    static void bind(engine::ClassInfo<PlayerAnimationHandler>& c);

    void enableGun(int id);
    void PlayGernadeAnimation();

    // Lifecycle.
    void update() override;

private:
    float lastShot_ = 0;
};
