/*
 * Moves a soldier through a cycle of patrol, burst and cover, mostly by timers. A burst opens
 * either from update, when the player is near and enough time has passed, or from reachedAtPoint
 * at a listed stop; isStopAndFire picks which. Both schedule fire, which poses the soldier, and
 * HideOrRun, which ends the burst and then sends him on, fires again or crouches. They share
 * current_status, and checkToFire and HideOrRun do nothing once it is Die.
 */
#include "game/enemies/EnemyBehavior.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/PathFollower.h"
#include "game/data/GameController.h"
#include "game/enemies/CurrentPlayer.h"
#include "game/stage/StageFind.h"
#include "game/stage/StageStatus.h"

namespace {

float now() {
    return engine::Time::time();
}

}  // namespace

void EnemyBehavior::bind(engine::ClassInfo<EnemyBehavior>& c) {
    c.field("canMove", &EnemyBehavior::canMove)
        .field("runningSoldier", &EnemyBehavior::runningSoldier)
        .field("isWalkAndFireStop", &EnemyBehavior::isWalkAndFireStop)
        .field("isStopAndFire", &EnemyBehavior::isStopAndFire)
        .field("fireAndStop", &EnemyBehavior::fireAndStop)
        .field("selected_terroristType", &EnemyBehavior::selected_terroristType)
        .field("current_status", &EnemyBehavior::current_status)
        .field("anim", &EnemyBehavior::anim)
        .field("fireRate", &EnemyBehavior::fireRate)
        .field("fireTime", &EnemyBehavior::fireTime)
        .field("stopPoint", &EnemyBehavior::stopPoint)
        .field("attackDistance", &EnemyBehavior::attackDistance)
        .field("pickUpBonus", &EnemyBehavior::pickUpBonus)
        .field("enemyBehaviourCheck", &EnemyBehavior::enemyBehaviourCheck)
        .method("reachedAtPoint", &EnemyBehavior::reachedAtPoint)
        .method("checkToFire", &EnemyBehavior::checkToFire)
        .method("fire", &EnemyBehavior::fire)
        .method("HideOrRun", &EnemyBehavior::HideOrRun)
        .method("canDie", &EnemyBehavior::canDie)
        .method("Hit", &EnemyBehavior::Hit)
        .method("AlertEnemy", &EnemyBehavior::AlertEnemy)
        .method("cancelAllInvoke", &EnemyBehavior::cancelAllInvoke)
        .method("cancelPreviousInvokes", &EnemyBehavior::cancelPreviousInvokes);
}

engine::PathFollower* EnemyBehavior::path() const {
    return gameObject()->getComponent<engine::PathFollower>();
}

engine::BoxCollider* EnemyBehavior::box() const {
    return gameObject()->getComponent<engine::BoxCollider>();
}

void EnemyBehavior::setBool(const char* name, bool value) {
    if (anim) anim->setBool(name, value);
}

void EnemyBehavior::clearAnimBools() {
    for (const char* name : {"canWalk", "canRun", "canFire", "canHide"}) setBool(name, false);
}

void EnemyBehavior::pausePath() {
    if (engine::PathFollower* p = path()) p->pause();
}

// The height difference is dropped so the soldier stays upright. If the player is straight above
// or below, no direction is left and the old rotation stays.
void EnemyBehavior::facePlayer() {
    if (!player) return;
    engine::Transform* t = gameObject()->transform();
    engine::Vec3 to = player->position() - t->position();
    to.y = 0;
    if (glm::length(to) > 0) t->setRotation(engine::math::lookRotation(to));
}

bool EnemyBehavior::stageAlerted() const {
    StageStatus* stage = runningStage();
    return stage && stage->alerted();
}

void EnemyBehavior::start() {
    if (engine::BoxCollider* b = box()) {
        // Taken before any crouch shrinks the box; checkToFire and crouch both work from these
        // values.
        originalCollSize = b->size();
        originalCollCenter = b->center();
    }
    if (!anim) anim = gameObject()->getComponentInChildren<engine::Animator>(true);
    if (engine::Component* registry =
            StageFind::slot(GameController::Instance()->refAllController)) {
        allController = registry;
    }
    if (engine::GameObject* p = CurrentPlayer::object()) player = p->transform();
    setBool("canWalk", true);
    current_status = EnemyStatus::Petrolling;
    // update waits for more than 9 s since fireTime, so starting 8 s back allows the first burst
    // just over 1 s in.
    fireTime = now() - 8;
    if (!canMove) {
        if (engine::PathFollower* p = path()) p->stop();
        setBool("canHide", true);
    }
    if (runningSoldier) {
        if (stageAlerted()) {
            setBool("canRun", true);
        } else {
            setBool("canWalk", true);
            setBool("canStand", true);
        }
    }
    facePlayer();
}

void EnemyBehavior::update() {
    StageStatus* stage = runningStage();
    if (!stage) return;
    if (stage->ended()) {
        if (stageEndHandled_) return;
        stageEndHandled_ = true;
        pausePath();
        setBool("canWalk", false);
        setBool("canRun", false);
        return;
    }
    if (!stage->alerted() || !stage->started() || !player) return;
    const float distance = glm::distance(player->position(), gameObject()->transform()->position());
    if (now() - fireTime > 9 && distance < attackDistance) checkToFire();
}

void EnemyBehavior::checkToFire() {
    // A soldier with isStopAndFire opens fire from reachedAtPoint instead, so the two never
    // schedule over each other.
    if (isStopAndFire || enemyBehaviourCheck == EnemyBehaviorCheck::stopAndFireContinuous ||
        current_status == EnemyStatus::Die) {
        return;
    }
    engine::BoxCollider* b = box();
    if (b) b->setEnabled(true);
    facePlayer();
    clearAnimBools();
    pausePath();
    // Undoes the crouch, which only soldiers that cannot move go into.
    if (!canMove && b) {
        b->setSize(originalCollSize);
        b->setCenter(originalCollCenter);
    }
    current_status = EnemyStatus::Shooting;
    fireTime = now();
    // The wait for HideOrRun is a whole number of at most 9 s, no longer than the pause update
    // keeps between bursts. For type1 a wait of 3 s gives fire calls at 0.5, 1.1, 1.7, 2.3 and 2.9
    // s, five in all; type2 gets one.
    if (selected_terroristType == TerroristType::type2) {
        invoke("fire", 0.8f);
        invoke("HideOrRun", float(engine::Random::range(5, 10)));
    } else {
        invokeRepeating("fire", 0.5f, 0.6f);
        invoke("HideOrRun", float(engine::Random::range(3, 6)));
    }
}

// The path is not paused here but by the first fire call, 0.5 or 0.7 s later.
void EnemyBehavior::reachedAtPoint(int point) {
    if (!isStopAndFire || !player) return;
    if (std::find(stopPoint.begin(), stopPoint.end(), point) == stopPoint.end()) return;
    if (glm::distance(player->position(), gameObject()->transform()->position()) >= attackDistance)
        return;
    facePlayer();
    clearAnimBools();
    current_status = EnemyStatus::Shooting;
    if (selected_terroristType == TerroristType::type2) {
        invoke("fire", 0.7f);
        invoke("HideOrRun", 8);
    } else {
        invokeRepeating("fire", 0.5f, 0.8f);
        invoke("HideOrRun", float(engine::Random::range(5, 10)));
    }
}

// Pausing and turning on each call keeps the soldier in place and facing a moving player through
// the burst.
void EnemyBehavior::fire() {
    pausePath();
    setBool("canFire", true);
    setBool("canWalk", false);
    facePlayer();
}

void EnemyBehavior::HideOrRun() {
    if (current_status == EnemyStatus::Die) return;
    // Must go first: a repeating fire left running would pause the path again soon after it
    // resumes.
    cancelInvoke("fire");
    current_status = EnemyStatus::Hide;
    setBool("canFire", false);
    if (canMove) {
        if (engine::PathFollower* p = path()) {
            p->setSpeed(float(engine::Random::range(4, 7)));
            p->resume();
        }
        setBool(runningSoldier ? "canRun" : "canWalk", true);
        if (engine::Random::range(0, 7) == 0 && anim) anim->setTrigger("forwardRole");
    } else if (enemyBehaviourCheck == EnemyBehaviorCheck::stopAndFireContinuous || fireAndStop) {
        // No new HideOrRun is scheduled, so this fire repeats until something else cancels it.
        invokeRepeating("fire", 0, 0.6f);
    } else {
        crouch();
    }
}

// Down behind cover with a smaller box, one of three crouch heights.
void EnemyBehavior::crouch() {
    setBool("canHide", true);
    engine::BoxCollider* b = box();
    if (!b) return;
    static constexpr float kHeights[] = {0.86f, 0.96f, 0.85f};
    static constexpr float kCentres[] = {0.51f, 0.51f, 0.5f};
    // One index picks both height and centre, which belong together: 0.96 high around 0.51 puts
    // the bottom at 0.03, and the other pairs also keep it within 0.1 of zero. Width and depth
    // stay as they were.
    const int i = engine::Random::range(0, 3);
    b->setSize(engine::Vec3(originalCollSize.x, kHeights[i], originalCollSize.z));
    b->setCenter(engine::Vec3(originalCollCenter.x, kCentres[i], originalCollCenter.z));
}

// Timers go first so that no pending fire or HideOrRun acts on a dying soldier. The box is
// switched off so the body no longer collides, and removal waits 4 s, which leaves time for the
// death animation.
void EnemyBehavior::canDie() {
    cancelInvoke();
    if (engine::BoxCollider* b = box()) b->setEnabled(false);
    if (StageStatus* stage = runningStage()) stage->countKill(KillKind::Soldier, 0);
    current_status = EnemyStatus::Die;
    if (engine::PathFollower* p = path()) p->stop();
    clearAnimBools();
    static const char* kDeaths[] = {"Die1", "Die2", "Die3", "Die4"};
    // The upper bound is excluded, so 4 must match the number of names.
    if (anim) anim->setTrigger(kDeaths[engine::Random::range(0, 4)]);
    engine::destroy(gameObject(), 4);
}

// Hits less than 1.5 s after the last one shown are dropped without moving timeLastHit.
void EnemyBehavior::Hit() {
    if (now() - timeLastHit < 1.5f) return;
    timeLastHit = now();
    if (anim) anim->setTrigger("Hit");
}

void EnemyBehavior::AlertEnemy() {
    if (current_status == EnemyStatus::Die || !runningSoldier) return;
    setBool("canWalk", false);
    setBool("canRun", true);
}

void EnemyBehavior::cancelAllInvoke() {
    cancelInvoke();
}

// These are the two timers a burst schedules; a new one would have to be added here.
void EnemyBehavior::cancelPreviousInvokes() {
    cancelInvoke("fire");
    cancelInvoke("HideOrRun");
}
