#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

// The body's gun models (one shown at a time) and its grenade throw animation.
class PlayerAnimationHandler : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> guns;
    engine::Ref<engine::Animator> animator;
    int currentGunId = 0;

    static void bind(engine::ClassInfo<PlayerAnimationHandler>& c);

    void enableGun(int id);
    void PlayGernadeAnimation();
};
