/*
 * Translates calls such as PlayWalk into animator parameters. Each call reaches the animator
 * through takeAnimator, which looks it up on first need, and does nothing when there is none.
 * Idle, walk and run each set all three movement bools, so they can follow one another in any
 * order. "Eat" is separate: it stays on until StopEat, whatever else is played.
 */
#include "game/enemies/AnimalAnimationController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"

void AnimalAnimationController::bind(engine::ClassInfo<AnimalAnimationController>& c) {
    c.field("animator", &AnimalAnimationController::animator)
        .field("runTimeAnimators", &AnimalAnimationController::runTimeAnimators)
        .method("PlayIdle", &AnimalAnimationController::PlayIdle)
        .method("PlayWalk", &AnimalAnimationController::PlayWalk)
        .method("PlayRunning", &AnimalAnimationController::PlayRunning)
        .method("PlayAttackAnim", &AnimalAnimationController::PlayAttackAnim)
        .method("PlayDieAnim", &AnimalAnimationController::PlayDieAnim)
        .method("PlayHitAnim", &AnimalAnimationController::PlayHitAnim)
        .method("PlayEat", &AnimalAnimationController::PlayEat)
        .method("StopEat", &AnimalAnimationController::StopEat);
}

void AnimalAnimationController::awake() {
    engine::Animator* a = takeAnimator();
    // An empty list leaves the animator with the controller it already has.
    if (a && !runTimeAnimators.empty()) a->setController(engine::Random::pick(runTimeAnimators));
}

engine::Animator* AnimalAnimationController::takeAnimator() {
    // An animator assigned beforehand wins; otherwise the search result is kept, and a failed
    // search is repeated at the next call.
    if (!animator) animator = gameObject()->getComponentInChildren<engine::Animator>(true);
    return animator.get();
}

void AnimalAnimationController::setBool(const char* name, bool value) {
    if (engine::Animator* a = takeAnimator()) a->setBool(name, value);
}

void AnimalAnimationController::PlayIdle() {
    setBool("Run", false);
    setBool("Walk", false);
    setBool("Attack", false);
}

void AnimalAnimationController::PlayWalk() {
    setBool("Run", false);
    setBool("Attack", false);
    setBool("Walk", true);
}

void AnimalAnimationController::PlayRunning() {
    setBool("Walk", false);
    setBool("Attack", false);
    setBool("Run", true);
}

void AnimalAnimationController::PlayAttackAnim() {
    // "Walk" is left as it was, so an attack begun from walking has both "Walk" and "Attack" on.
    setBool("Run", false);
    setBool("Attack", true);
}

void AnimalAnimationController::PlayDieAnim() {
    // A trigger leaves the bools unchanged, so "Run" or "Attack" keep their values through it.
    if (engine::Animator* a = takeAnimator()) a->setTrigger("Die");
}

void AnimalAnimationController::PlayHitAnim() {
    if (engine::Animator* a = takeAnimator()) a->setTrigger("Hit");
}

void AnimalAnimationController::PlayEat() {
    setBool("Eat", true);
}

void AnimalAnimationController::StopEat() {
    setBool("Eat", false);
}
