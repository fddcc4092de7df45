/*
 * Turns a soldier's actions into animator parameters. Lasting poses such as walking, running and
 * hiding are bools that stay set until they are cleared, while one-off actions are triggers. Each
 * write passes through setBool or setTrigger, which do nothing when there is no animator. Firing,
 * attacking and dying first clear walking, and dying clears hiding as well.
 */
#include "game/enemies/EnemyAnimationController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"

void EnemyAnimationController::bind(engine::ClassInfo<EnemyAnimationController>& c) {
    c.field("animator", &EnemyAnimationController::animator)
        .method("StartWalking", &EnemyAnimationController::StartWalking)
        .method("StopWalking", &EnemyAnimationController::StopWalking)
        .method("StartRunning", &EnemyAnimationController::StartRunning)
        .method("StopRunning", &EnemyAnimationController::StopRunning)
        .method("PlayHideAnimation", &EnemyAnimationController::PlayHideAnimation)
        .method("StopHideAnimation", &EnemyAnimationController::StopHideAnimation)
        .method("PlayReloadAnimation", &EnemyAnimationController::PlayReloadAnimation)
        .method("PlayForwardRole", &EnemyAnimationController::PlayForwardRole)
        .method("PlayFireAnimation", &EnemyAnimationController::PlayFireAnimation)
        .method("PlayAttackAnimation", &EnemyAnimationController::PlayAttackAnimation)
        .method("PlayHit", &EnemyAnimationController::PlayHit)
        .method("PlayDieAnimation", &EnemyAnimationController::PlayDieAnimation);
}

void EnemyAnimationController::awake() {
    // Counts as a hit at wake-up, so no hit animation plays in the first 1.2 s.
    hitLastTime = engine::Time::time();
    if (!animator) animator = gameObject()->getComponent<engine::Animator>();
}

engine::Animator* EnemyAnimationController::target() {
    return animator ? animator.get() : nullptr;
}

void EnemyAnimationController::setBool(const char* name, bool value) {
    if (engine::Animator* a = target()) a->setBool(name, value);
}

void EnemyAnimationController::setTrigger(const char* name) {
    if (engine::Animator* a = target()) a->setTrigger(name);
}

void EnemyAnimationController::StartWalking() {
    setBool("Walk", true);
}
void EnemyAnimationController::StopWalking() {
    setBool("Walk", false);
}
void EnemyAnimationController::StartRunning() {
    setBool("canRun", true);
}
void EnemyAnimationController::StopRunning() {
    setBool("canRun", false);
}
void EnemyAnimationController::PlayHideAnimation() {
    setBool("canHide", true);
}
void EnemyAnimationController::StopHideAnimation() {
    setBool("canHide", false);
}
void EnemyAnimationController::PlayReloadAnimation() {
    setTrigger("Reload");
}
void EnemyAnimationController::PlayForwardRole() {
    setTrigger("forwardRole");
}

void EnemyAnimationController::PlayFireAnimation() {
    // Only walking is ended here; canRun and canHide stay as they were.
    setBool("Walk", false);
    setTrigger("Fire");
}

void EnemyAnimationController::PlayAttackAnimation() {
    setBool("Walk", false);
    setTrigger("AttackP");
}

// After a reaction at 10.0 s a hit at 11.0 is ignored and one at 11.3 plays. Ignored hits leave
// hitLastTime alone, so steady fire cannot hold the reaction off for good.
void EnemyAnimationController::PlayHit() {
    float now = engine::Time::time();
    if (now - hitLastTime <= 1.2f) return;
    setTrigger("Hit");
    hitLastTime = now;
}

// Hiding and walking are cleared before the trigger, so that neither pose is still asked for after
// death. The range excludes 2, so each death has an even chance.
void EnemyAnimationController::PlayDieAnimation() {
    setBool("canHide", false);
    setBool("Walk", false);
    setTrigger(engine::Random::range(0, 2) == 0 ? "Die1" : "Die2");
}
