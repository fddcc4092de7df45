#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// Drives a soldier's animator through its named parameters.
class EnemyAnimationController : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;  // the same object's when unset
    float hitLastTime = 0;                   // time of the last hit animation

    static void bind(engine::ClassInfo<EnemyAnimationController>& c);

    void awake() override;

    void StartWalking();
    void StopWalking();
    void StartRunning();
    void StopRunning();
    void PlayHideAnimation();
    void StopHideAnimation();
    void PlayReloadAnimation();
    void PlayForwardRole();
    void PlayFireAnimation();
    void PlayAttackAnimation();
    // At most one hit reaction every 1.2 s.
    void PlayHit();
    void PlayDieAnimation();

    void setBool(const char* name, bool value);
    void setTrigger(const char* name);

private:
    engine::Animator* target();
};
