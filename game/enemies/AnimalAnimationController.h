#pragma once
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// Drives an animal's animator: bools "Walk", "Run", "Attack", "Eat"; triggers "Die", "Hit".
class AnimalAnimationController : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    std::vector<engine::AnimatorControllerRef> runTimeAnimators;  // one is picked at random

    static void bind(engine::ClassInfo<AnimalAnimationController>& c);

    void PlayIdle();
    void PlayWalk();
    void PlayRunning();
    void PlayAttackAnim();
    void PlayDieAnim();
    void PlayHitAnim();
    void PlayEat();
    void StopEat();

protected:
    void awake() override;

private:
    void setBool(const char* name, bool value);
    engine::Animator* takeAnimator();
};
