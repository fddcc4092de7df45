/*
 * Runs an enemy vehicle from spawn to wreck. Spawn data sets its stops and speed, start either
 * puts it on its path or holds it facing the player, and reached path points then decide where it
 * halts. update follows the stage: once that is alerted and in play it schedules a repeating shot
 * by name, and when the stage ends it cancels it. canFind and gameOver are latches that make each
 * of these happen once, until a retry clears both.
 */
#include "game/enemies/DestructionVehicle.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/PathFollower.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/data/EnemyMeta.h"
#include "game/enemies/CurrentPlayer.h"
#include "game/enemies/TankWeaponController.h"
#include "game/player/CameraShake.h"
#include "game/stage/EventManager.h"
#include "game/stage/StageFind.h"
#include "game/stage/StageStatus.h"

using State = EnemyModel::State;
using Kind = EnemyModel::Behaviour;

void DestructionVehicle::bind(engine::ClassInfo<DestructionVehicle>& c) {
    c.inherits<CommonEnemyBehaviour>()
        .field("stopPoint", &DestructionVehicle::stopPoint)
        .field("nozzle", &DestructionVehicle::nozzle)
        .field("isMoveable", &DestructionVehicle::isMoveable)
        .field("leftEffect", &DestructionVehicle::leftEffect)
        .field("rightEffect", &DestructionVehicle::rightEffect)
        .field("centerEffect", &DestructionVehicle::centerEffect)
        .field("fakeMode", &DestructionVehicle::fakeMode)
        .field("centrePos", &DestructionVehicle::centrePos)
        .field("pathIndex", &DestructionVehicle::pathIndex)
        .field("desiredPos", &DestructionVehicle::desiredPos)
        .field("lookPlayer", &DestructionVehicle::lookPlayer)
        .field("selectedType", &DestructionVehicle::selectedType)
        .method("StartMoving", &DestructionVehicle::StartMoving)
        .method("GameRetried", &DestructionVehicle::GameRetried)
        .method("reachedAtPoint", &DestructionVehicle::reachedAtPoint)
        .method("gotHitAtBase", &DestructionVehicle::gotHitAtBase)
        .method("DiedAtBase", &DestructionVehicle::DiedAtBase)
        .method("DoAttack", &DestructionVehicle::DoAttack)
        .method("shootViaMachine", &DestructionVehicle::shootViaMachine)
        .method("findTarget", &DestructionVehicle::findTarget)
        .method("setDealyPoints", &DestructionVehicle::setDealyPoints);
}

// ---- set-up ----

void DestructionVehicle::awake() {
    enemyMovement = gameObject()->getComponentInChildren<engine::PathFollower>(true);
}

void DestructionVehicle::setStopPoint(const std::vector<int>& points) {
    stopPoint = points;
}

// awake has to have found the path follower by now, or the speed is not passed on. The speed goes
// over last, once copyWaveNumbers has run.
void DestructionVehicle::setInitials(const EnemyMeta& meta, int pathIndexRef) {
    copyWaveNumbers(meta);
    stopPoint = meta.stopPoint;
    pathIndex = pathIndexRef;
    splitModelId(modelId, true);
    if (enemyMovement) enemyMovement->setSpeed(speed);
}

void DestructionVehicle::onEnable() {
    EventManager::gameRetried.subscribe(this, &DestructionVehicle::GameRetried);
}

void DestructionVehicle::onDisable() {
    EventManager::gameRetried.unsubscribe(this, &DestructionVehicle::GameRetried);
}

void DestructionVehicle::start() {
    canFind = false;
    // The raw ids of stopAndFireContinuous and moveAndHide.
    if (behaviourId == 5 || behaviourId == 3) {
        // The path is started even before the alert and then paused at once, so the vehicle waits
        // on it until StartMoving resumes it.
        pathStart();
        pathResume();
        StageStatus* sc = scene();
        if (!sc || !sc->alerted()) pathPause();
    } else {
        pathPause();
        lookPlayer = true;
    }
    for (auto* smoke : {&leftEffect, &rightEffect, &centerEffect}) {
        if (*smoke) (*smoke)->setActive(false);
    }
    playEngineSound();
}

void DestructionVehicle::StartMoving() {
    if (enemyBehaviour == Kind::idle || enemyBehaviour == Kind::idleAndContinuousFire) return;
    enemyState = State::walking;
    pathStart();
    pathResume();
    keepYaw();
    playEngineSound();
}

// ---- every frame ----

void DestructionVehicle::update() {
    engine::GameObject* p = player();
    if (lookPlayer && p) turnToPlayer(p);
    StageStatus* sc = scene();
    if (!sc) return;
    // Checked before the return below, so the shots are cancelled whatever alerted and inPlay say
    // about an ended stage.
    if (sc->ended() && !gameOver) {
        gameOver = true;
        cancelAttack();
    }
    if (!sc->alerted() || !sc->inPlay()) {
        canAttack = false;
        return;
    }
    // A wreck waiting for removal does not take up its gun again after a continue.
    if (!canFind && enemyState != State::dead) {
        // Set before DoAttack so that later frames do not schedule the repeating shot again.
        canFind = true;
        DoAttack();
    }
    if (p) aimNozzle(p);
}

// Closes 4% of the remaining angle per call: from 90 degrees off, the first frame turns 3.6 and
// the next about 3.5. The length test covers a player at the vehicle's own position, where there
// is no direction to look in.
void DestructionVehicle::turnToPlayer(engine::GameObject* p) {
    engine::Vec3 to = p->transform()->position() - transform()->position();
    if (glm::length(to) < 1e-6f) return;
    engine::Quat look = engine::math::lookRotation(to);
    transform()->setRotation(engine::math::slerp(transform()->rotation(), look, 0.04f));
}

// lookAt gives the full aim, then the angles are rewritten: 2 degrees are added to the yaw and
// roll is dropped, so a yaw of 30 becomes 32. A tank's pitch is fixed at -90, while the other
// types keep the aimed pitch.
void DestructionVehicle::aimNozzle(engine::GameObject* p) {
    if (!nozzle) return;
    engine::Transform* t = nozzle->transform();
    t->lookAt(p->transform()->position());
    engine::Vec3 e = t->eulerAngles();
    if (selectedType == enemyType::tank)
        t->setEulerAngles({-90, e.y + 2, 0});
    else
        t->setEulerAngles({e.x, e.y + 2, 0});
}

// ---- firing ----

void DestructionVehicle::DoAttack() {
    // The first shot comes after delayTime, then five a second until cancelAttack.
    invokeRepeating("shootViaMachine", delayTime, 0.2f);
}

void DestructionVehicle::shootViaMachine() {
    engine::GameObject* p = player();
    if (!p) return;
    // Measured from the vehicle's body, not the gun. Only this tick is skipped; the timer keeps
    // running, so fire resumes when the player is back within range.
    if (glm::distance(p->transform()->position(), transform()->position()) > kFireRange) return;
    if (gameOver) cancelAttack();
    if (auto* guns = gameObject()->getComponentInChildren<TankWeaponController>(true))
        guns->machineFire();
}

void DestructionVehicle::findTarget() {
    canFind = true;
    if (engine::GameObject* p = player()) aimNozzle(p);
}

void DestructionVehicle::cancelAttack() {
    cancelInvoke("findTarget");
    cancelInvoke("shootViaMachine");
    cancelInvoke("shootViaRocket");
}

// ---- stops on the path ----

void DestructionVehicle::reachedAtPoint(int point) {
    StageStatus* sc = scene();
    if (!sc || enemyBehaviour == Kind::idle || enemyBehaviour == Kind::idleAndContinuousFire)
        return;
    if (sc->over() && !gameOver) {
        gameOver = true;
        return;
    }
    if (enemyBehaviour == Kind::moving || enemyState == State::dead) return;
    if (!sc->inPlay()) return;
    // With the default stops 2 and 4, point 3 is passed and point 4 halts the vehicle.
    if (std::find(stopPoint.begin(), stopPoint.end(), point) == stopPoint.end()) return;
    pathPause();
    enemyState = State::idle;
    lookPlayer = true;
    // These two patterns stop once: as idle, both StartMoving and this method return early, so the
    // path stays paused. Other patterns can halt again at a later listed point.
    if (enemyBehaviour == Kind::moveFireMove || enemyBehaviour == Kind::moveAndHide) {
        enemyBehaviour = Kind::idle;
        behaviourId = 1;
    }
}

// ---- hits and death ----

void DestructionVehicle::gotHitAtBase() {
    // Smoke starts by remaining health: 250 lights the centre effect, 200 or less both side ones.
    // A humvee shows none.
    if (selectedType != enemyType::humvee && health >= 0) {
        if (health >= 220 && health < 300 && centerEffect) centerEffect->setActive(true);
        if (health <= 200) {
            if (leftEffect) leftEffect->setActive(true);
            if (rightEffect) rightEffect->setActive(true);
        }
    }
    engine::GameObject* p = player();
    if (healthSlider && p) healthSlider->transform()->lookAt(p->transform()->position());
}

// The path is stopped before the throw so that it no longer steers the body physics takes over.
// Removal waits 5 s to let the wreck fly, while the kill is counted at once.
void DestructionVehicle::DiedAtBase() {
    auto* source = gameObject()->getComponent<engine::AudioSource>();
    if (source && deadSound) source->playOneShot(deadSound, 1);
    if (enemyMovement) enemyMovement->stop();
    throwWreck();
    engine::destroy(gameObject(), 5);
    shakeCamera();
    cancelAttack();
    if (StageStatus* sc = scene()) sc->countKill(KillKind::Vehicle, 0);
}

void DestructionVehicle::throwWreck() {
    auto* rb = gameObject()->getComponent<engine::Rigidbody>();
    if (!rb) return;
    rb->setUseGravity(true);
    // A kinematic body ignores forces, so this must come before the two pushes. Both act along the
    // vehicle's own axes, so a tilted one is not thrown straight up.
    rb->setIsKinematic(false);
    rb->addRelativeForce({1000, 42000, 1000}, engine::ForceMode::Force);
    rb->addRelativeTorque({1000, 11600, 2290}, engine::ForceMode::Force);
}

void DestructionVehicle::shakeCamera() {
    // A scene without a shake simply does not shake.
    if (auto* shake = StageFind::inScenes<CameraShake>()) shake->ShakeCamera(1.5f, 0.5f);
}

// With canFind cleared, the next update in an alerted stage that is in play schedules the gun
// again, unless the vehicle is dead.
void DestructionVehicle::GameRetried() {
    canFind = false;
    gameOver = false;
}

// ---- helpers ----

StageStatus* DestructionVehicle::scene() const {
    return runningStage();
}

engine::GameObject* DestructionVehicle::player() const {
    return CurrentPlayer::object();
}

// Levels the vehicle: local angles of 10, 45, 5 become 0, 45, 0.
void DestructionVehicle::keepYaw() {
    engine::Vec3 e = transform()->localEulerAngles();
    transform()->setLocalEulerAngles({0, e.y, 0});
}

void DestructionVehicle::playEngineSound() {
    auto* source = gameObject()->getComponent<engine::AudioSource>();
    if (source) source->play();
}

// Without a path follower this and the two methods below do nothing.
void DestructionVehicle::pathStart() {
    if (enemyMovement) enemyMovement->startMove();
}

void DestructionVehicle::pathResume() {
    if (enemyMovement) enemyMovement->resume();
}

void DestructionVehicle::pathPause() {
    if (enemyMovement) enemyMovement->pause();
}
