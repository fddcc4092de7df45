#include "game/enemies/EnemySoldier.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/tween/PathFollower.h"
#include "game/data/EnemyMeta.h"
#include "game/data/GameController.h"
#include "game/enemies/EnemyAnimationController.h"
#include "game/enemies/SoldierTarget.h"
#include "game/player/AllGameControllers.h"
#include "game/player/WeaponController.h"
#include "game/stage/EventManager.h"
#include "game/stage/ObjectPool.h"
#include "game/stage/SoundController.h"
#include "game/stage/StageStatus.h"

using State = EnemyModel::State;
using Kind = EnemyModel::Behaviour;

// fire, HideOrRun, GernadeFire and decrementWithDelay are also started through invoke with these
// exact strings, so the names here and there must stay the same.
void EnemySoldier::bind(engine::ClassInfo<EnemySoldier>& c) {
    c.inherits<CommonEnemyBehaviour>()
        .field("pathIndex", &EnemySoldier::pathIndex)
        .field("stopPoint", &EnemySoldier::stopPoint)
        .field("randAlertTime", &EnemySoldier::randAlertTime)
        .method("StartWalking", &EnemySoldier::StartWalking)
        .method("StartRunning", &EnemySoldier::StartRunning)
        .method("GameRetried", &EnemySoldier::GameRetried)
        .method("Alerted", &EnemySoldier::Alerted)
        .method("reachedAtPoint", &EnemySoldier::reachedAtPoint)
        .method("ThrowGernade", &EnemySoldier::ThrowGernade)
        .method("DiedWithCollider", &EnemySoldier::DiedWithCollider)
        .method("PlayVoiceAfterTime", &EnemySoldier::PlayVoiceAfterTime)
        .method("gotHitAtBase", &EnemySoldier::gotHitAtBase)
        .method("DiedAtBase", &EnemySoldier::DiedAtBase)
        .method("fire", &EnemySoldier::fire)
        .method("HideOrRun", &EnemySoldier::HideOrRun)
        .method("GernadeFire", &EnemySoldier::GernadeFire)
        .method("decrementWithDelay", &EnemySoldier::decrementWithDelay)
        .method("checkToFire", &EnemySoldier::checkToFire)
        .method("changeWalkTorunning", &EnemySoldier::changeWalkTorunning);
}

// ---- set-up ----

void EnemySoldier::awake() {
    enemyMovement = gameObject()->getComponentInChildren<engine::PathFollower>(true);
    pathSpeed(2);
}

void EnemySoldier::setInitials(const EnemyMeta& meta, int pathIndexRef) {
    // Comes before splitModelId because it supplies the modelId that is split.
    copyWaveNumbers(meta);
    stopPoint = meta.stopPoint;
    pathIndex = pathIndexRef;
    splitModelId(modelId);
    pathSpeed(speed);
    // With a path index other than -1, update skips the randAlertTime wait and goes straight to
    // its firing timer.
    if (pathIndexRef != -1) onceAlerted = true;
}

// Paired with onDisable, so a disabled soldier does not react to shots or retries.
void EnemySoldier::onEnable() {
    EventManager::gameRetried.subscribe(this, &EnemySoldier::GameRetried);
    EventManager::bulletFiredAlert.subscribe(this, &EnemySoldier::Alerted);
}

void EnemySoldier::onDisable() {
    EventManager::gameRetried.unsubscribe(this, &EnemySoldier::GameRetried);
    EventManager::bulletFiredAlert.unsubscribe(this, &EnemySoldier::Alerted);
}

void EnemySoldier::start() {
    collider = gameObject()->getComponent<engine::BoxCollider>();
    if (collider) {
        originalCollSize = collider->size();
        originalCollCenter = collider->center();
    }
    SoldierTarget::findRegistry(allController);
    enemyAnimator = gameObject()->getComponent<EnemyAnimationController>();
    if (engine::GameObject* p = currentPlayer()) player = p->transform();

    if (isMovingKind()) {
        StageStatus* sc = scene();
        if (sc && sc->alerted()) {
            if (anim()) anim()->StopWalking();
            StartRunning();
        } else {
            pathPause();
        }
        restoreCollider();
    } else {
        if (anim()) anim()->StopWalking();
        pathStop();
    }
    facePlayer(true);
    fireTime = engine::Time::time() - 10;
    startTime = engine::Time::time();
    GameController* gc = GameController::Instance();
    damageFactor = gc ? gc->SelectedLevel * 0.04f * gc->SelectedMission : 0.04f;
}

// ---- movement ----

bool EnemySoldier::isMovingKind() const {
    // Relies on the order of the enum: the values above idleAndContinuousFire, 2 to 8, count as
    // moving. A new pattern has to be placed on the right side of that line.
    return static_cast<int>(enemyBehaviour) > static_cast<int>(Kind::idleAndContinuousFire);
}

bool EnemySoldier::isIdleKind() const {
    return enemyBehaviour == Kind::idle || enemyBehaviour == Kind::idleAndContinuousFire;
}

// Walks at a fixed speed of 1, whereas StartRunning uses the wave's speed. Both do nothing for
// idle kinds.
void EnemySoldier::StartWalking() {
    if (!isMovingKind()) return;
    enemyState = State::walking;
    if (anim()) anim()->StartWalking();
    pathStart();
    pathResume();
    pathSpeed(1);
    keepYaw();
}

void EnemySoldier::StartRunning() {
    if (!isMovingKind()) return;
    enemyState = State::running;
    if (anim()) anim()->StartRunning();
    pathStart();
    pathResume();
    pathSpeed(speed);
    keepYaw();
}

// Reacts to a shot at once. It also restarts the wait in update, which will repeat the change
// later if onceAlerted is still false.
void EnemySoldier::Alerted() {
    alertTime = engine::Time::time();
    changeWalkTorunning();
}

void EnemySoldier::changeWalkTorunning() {
    switch (enemyBehaviour) {
        case Kind::moveAndHide:
        case Kind::moveFireMove:
        case Kind::stopAndFireContinuous:
            enemyState = State::running;
            if (anim()) {
                anim()->StopWalking();
                anim()->StartRunning();
            }
            pathResume();
            pathSpeed(speed);
            keepYaw();
            break;
        case Kind::stopAndFireOnAlert:
            enemyBehaviour = Kind::idleAndContinuousFire;
            enemyState = State::idle;
            checkToFire();
            onceAlerted = true;
            return;
        default:
            break;
    }
    // A walker that passed his stop points before the alert would meet no fire position: he
    // takes one where he stands.
    StageStatus* sc = scene();
    if (isMovingKind() && passedLastStop() && !tookFirePosition && sc && sc->alerted() &&
        sc->started() && enemyState != State::dead) {
        onceAlerted = true;  // the alert is taken: the frame step must not set him running again
        takeFirePosition();
    }
}

bool EnemySoldier::passedLastStop() const {
    if (stopPoint.empty()) return false;
    return lastPoint >= *std::max_element(stopPoint.begin(), stopPoint.end());
}

// ---- every frame ----

void EnemySoldier::update() {
    updateTargetMarker();
    StageStatus* sc = scene();
    if (!sc) return;
    if (sc->over() && !gameOver) {
        gameOver = true;
        return;
    }
    if (!sc->alerted() || !sc->inPlay()) return;
    if (enemyState == State::dead) return;
    float now = engine::Time::time();
    if (onceAlerted) {
        if (now - fireTime > delayTime) checkToFire();
        if (now - startTime > 15) {
            damage += damage * damageFactor;
            startTime = now;
        }
    } else if (now - alertTime > randAlertTime) {
        changeWalkTorunning();
        onceAlerted = true;
    }
}

// ---- fire positions ----

void EnemySoldier::reachedAtPoint(int point) {
    lastPoint = point;
    StageStatus* sc = scene();
    if (!sc || isIdleKind() || enemyBehaviour == Kind::stopAndFireOnAlert) return;
    bool isStop = std::find(stopPoint.begin(), stopPoint.end(), point) != stopPoint.end();
    if (!isStop || !sc->alerted() || !sc->started()) return;
    takeFirePosition();
}

// At a stop point of his path, or where he stands when the alert found him past the last one.
void EnemySoldier::takeFirePosition() {
    StageStatus* sc = scene();
    if (!sc) return;
    pathPause();
    if (sc->over() && !gameOver) {
        gameOver = true;
        if (anim()) {
            anim()->StopWalking();
            anim()->StopRunning();
        }
        pathPause();
        return;
    }
    if (enemyState == State::dead || sc->completed() || sc->over()) return;
    facePlayer(false);
    if (anim()) {
        anim()->StopWalking();
        anim()->StopRunning();
    }
    enemyState = State::firing;
    tookFirePosition = true;
    if (enemyBehaviour == Kind::stopAndFireContinuous) isFirstReached = true;
    if (typeId >= 1 && typeId <= 3) {
        scheduleFire(0.5f, true);
        invoke("HideOrRun", engine::Random::range(attackTime - 2, attackTime));
    } else if (typeId == 4) {
        invoke("fire", fireRate);
        invoke("HideOrRun", attackTime);
    } else if (typeId == 5) {
        invoke("GernadeFire", 0.2f);
        restoreCollider();
        invoke("HideOrRun", engine::Random::range(attackTime - 1, attackTime));
    }
}

// Starts a fire cycle for a standing soldier: it gets up, takes back its full collider and sets
// its timers. Moving kinds are refused because their cycles start at waypoints.
void EnemySoldier::checkToFire() {
    if (enemyState == State::dead || !isIdleKind()) return;
    if (collider) collider->setEnabled(true);
    facePlayer(false);
    if (anim()) {
        anim()->StopWalking();
        anim()->StopRunning();
        anim()->StopHideAnimation();
    }
    pathPause();
    // Comes after the pause and the pose changes, so once the game is lost the soldier stands
    // still without starting timers.
    if (gameOver) return;
    restoreCollider();
    enemyState = State::firing;
    fireTime = engine::Time::time();
    if (typeId >= 1 && typeId <= 3) {
        scheduleFire(0.5f, true);
        invoke("HideOrRun", engine::Random::range(attackTime - 2, attackTime));
    } else if (typeId == 4) {
        scheduleFire(0.8f, false);
        invoke("HideOrRun", engine::Random::range(attackTime - 1, attackTime));
    } else if (typeId == 5) {
        GernadeFire();
        invoke("HideOrRun", engine::Random::range(1.5f, 2.f));
    }
}

void EnemySoldier::scheduleFire(float firstDelay, bool repeat) {
    // A new fire cycle replaces the last one's volley: stacked repeats would multiply the rate.
    cancelInvoke("fire");
    if (repeat)
        invokeRepeating("fire", firstDelay, fireRate);
    else
        invoke("fire", firstDelay);
}

// Ends a fire cycle and decides what follows from the movement pattern. Two patterns are rewritten
// here, so the next call for the same soldier may take another branch.
void EnemySoldier::HideOrRun() {
    if (enemyState == State::dead) return;
    cancelInvoke("fire");
    enemyState = State::hiding;
    if (anim()) anim()->StopWalking();
    switch (enemyBehaviour) {
        case Kind::idle:
            if (anim()) {
                anim()->StopRunning();
                anim()->PlayHideAnimation();
            }
            if (collider) {
                // Works on copies of the original box, so repeated hiding does not keep shrinking
                // it. A height of 1.8 becomes 1.5, and a centre at 0.9 drops to 0.5.
                engine::Vec3 size = originalCollSize, centre = originalCollCenter;
                size.y /= 1.2f;
                centre.y /= 1.8f;
                collider->setSize(size);
                collider->setCenter(centre);
            }
            break;
        case Kind::idleAndContinuousFire:
            if (anim()) anim()->StopRunning();
            restoreCollider();
            // One chance in three: the integer range excludes 4, so the draw is 1, 2 or 3.
            if (engine::Random::range(1, 4) == 3 && anim()) anim()->PlayReloadAnimation();
            break;
        case Kind::moveAndHide:
            // The soldier has reached its cover and is an idle kind from now on: update times its
            // volleys, and later calls take the idle branch above.
            behaviourId = 1;
            enemyBehaviour = Kind::idle;
            pathStop();
            enemyState = State::hiding;
            if (anim()) anim()->PlayHideAnimation();
            pathPause();
            break;
        // Leaves the position and runs on, so the next volley waits for another waypoint in
        // stopPoint.
        case Kind::moveFireMove:
            if (anim()) anim()->StartRunning();
            pathResume();
            pathSpeed(speed);
            enemyState = State::running;
            keepYaw();
            break;
        case Kind::stopAndFireContinuous:
            pathStop();
            // The soldier keeps its post: as an idle kind it is fired by the timer in update
            // instead of by waypoints.
            enemyBehaviour = Kind::idleAndContinuousFire;
            enemyState = State::idle;
            break;
        default:
            break;
    }
}

// ---- firing ----

void EnemySoldier::fire() {
    // One turn of the fire timer: stop, face the player and start a burst. If clearLine refuses,
    // the turn is dropped; a repeating timer tries again after fireRate, but a single shot is lost
    // until the next cycle.
    if (gameOver) return;
    pathPause();
    if (anim()) anim()->StopWalking();
    facePlayer(false);
    if (!fireOrigin) return;
    if (!SoldierTarget::clearLine(gameObject(), fireOrigin->position(), aimPoint())) return;
    startCoroutine(Burst(), "Burst");
}

engine::Routine EnemySoldier::Burst() {
    if (anim()) anim()->PlayFireAnimation();
    // Taken once, so every bullet of the burst heads for where the player was when it began, even
    // if the player moves.
    engine::Vec3 aim = aimPoint();
    // One offset shared by the whole burst. After the division it is at most 0.02 on world x and
    // y, which is about one degree against a unit direction.
    engine::Vec3 spread{engine::Random::range(-0.1f, 0.1f), engine::Random::range(-0.1f, 0.1f), 0};
    spread /= 5.f;
    for (int i = 0; i < bulletBurst; ++i) {
        // A soldier killed mid-burst fires nothing more.
        if (enemyState == State::dead || !fireOrigin) co_return;
        if (engine::GameObject* b = takeBullet()) {
            engine::Vec3 from = fireOrigin->position();
            b->transform()->setPosition(from);
            b->transform()->setRotation(fireOrigin->rotation());
            engine::Vec3 dir = aim - from;
            // An aim point on top of the muzzle has no direction, and normalising it would divide
            // by zero.
            if (glm::length(dir) > 1e-6f) dir = glm::normalize(dir);
            b->transform()->setForward(dir + spread);
            playFireSound();
            // Damage is set while the bullet is still being prepared, before setActive puts it
            // into play.
            SoldierTarget::setBulletDamage(b, damage);
            if (muzzleFlash) muzzleFlash->setActive(true);
            b->setActive(true);
        }
        // Each bullet takes 0.2 to 0.25 s: 0.1 s with the flash on, then 0.1 to 0.15 s with it
        // off. The flash is switched off before the next death check, so a soldier killed between
        // bullets does not leave it lit.
        co_await engine::seconds(0.1f);
        if (muzzleFlash) muzzleFlash->setActive(false);
        co_await engine::seconds(engine::Random::range(0.1f, 0.15f));
    }
    co_await engine::seconds(0.2f);
}

// Type 4 creates its own projectile from bullet, and the other types borrow from the pool. Null
// means no shot: Burst skips that bullet but keeps its timing. fireOrigin must be set, which Burst
// checks first.
engine::GameObject* EnemySoldier::takeBullet() {
    if (typeId == 4) {
        if (!bullet) return nullptr;
        return engine::instantiate(bullet, fireOrigin->position(), fireOrigin->rotation());
    }
    ObjectPool* pool = ObjectPool::instance();
    engine::GameObject* b = pool ? pool->GetObjectForType("Enemy_bullet_Pool", false) : nullptr;
    if (!b) engine::Log::warning("EnemySoldier :: fire : no object in Enemy_bullet_Pool");
    return b;
}

void EnemySoldier::playFireSound() {
    int pick = engine::Random::range(0, 3);
    if (pick != 0) {
        GameController* gc = GameController::Instance();
        if (gc && gc->soundController) gc->soundController->PlayGivenSound(fireSound);
        return;
    }
    if (fireSound) {
        engine::AudioSource::playClipAtPoint(fireSound, transform()->position(), 1);
    }
}

void EnemySoldier::GernadeFire() {
    pathPause();
    if (anim()) anim()->StopWalking();
    if (gameOver) return;
    facePlayer(false);
    // The sequence plays only the animation and the sound. The grenade itself is created by
    // ThrowGernade, which bind exposes by name.
    startCoroutine(GernadeSequence(), "GernadeSequence");
    fireTime = engine::Time::time();
}

engine::Routine EnemySoldier::GernadeSequence() {
    if (anim()) anim()->PlayFireAnimation();
    playFireSound();
    co_await engine::seconds(0.1f);
}

void EnemySoldier::ThrowGernade() {
    if (gameOver || !bullet || !fireOrigin) return;
    // The target is read at the moment of the throw, not when the animation began.
    engine::Vec3 target = aimPoint();
    engine::Quat facing = engine::math::lookRotation(transform()->forward());
    engine::GameObject* g = engine::instantiate(bullet, fireOrigin->position(), facing);
    if (!g) return;
    auto* capsule = g->getComponent<engine::CapsuleCollider>();
    // The grenade appears close to the thrower, so the two colliders are told to ignore each
    // other; otherwise it could strike its own soldier on release.
    if (collider && capsule) engine::Physics::ignoreCollision(collider.get(), capsule, true);
    SoldierTarget::armGrenade(g, target, damage);
}

// ---- hits and death ----

void EnemySoldier::gotHitAtBase() {
    if (anim()) anim()->PlayHit();
}

void EnemySoldier::DiedAtBase() {
    cancelInvoke("HideOrRun");
    cancelInvoke("fire");
    enemyState = State::dead;
    cancelInvoke();
    // The burst under way dies with the soldier.
    stopAllCoroutines();
    if (anim()) {
        anim()->StopRunning();
        anim()->StopWalking();
        anim()->StopHideAnimation();
    }
    pathStop();
    if (anim()) anim()->PlayDieAnimation();
    invoke("decrementWithDelay", delayDestroy);
    engine::destroy(gameObject(), 4);
    int index = engine::Random::range(0, static_cast<int>(deadClips.size()));
    if (!deadClips.empty()) {
        GameController* gc = GameController::Instance();
        if (gc && gc->soundController) gc->soundController->PlayGivenSound(deadClips[index]);
    }
    gameObject()->setTag("Untagged");
}

void EnemySoldier::DiedWithCollider() {
    if (anim()) anim()->PlayDieAnimation();
}

void EnemySoldier::decrementWithDelay() {
    if (StageStatus* sc = scene()) {
        sc->countKill(KillKind::Soldier, isheadShot ? 1 : 0);
    }
}

// Puts the soldier back to work after a lost game. A stopAndFireContinuous soldier that had not
// yet taken up its position has its last waypoint replayed; the others go through HideOrRun, which
// ends the interrupted cycle and, for moveFireMove, sets them running again.
void EnemySoldier::GameRetried() {
    gameOver = false;
    if (enemyBehaviour == Kind::stopAndFireContinuous && !isFirstReached) {
        pathResume();
        reachedAtPoint(lastPoint);
        return;
    }
    HideOrRun();
}

// ---- helpers ----

StageStatus* EnemySoldier::scene() const {
    return runningStage();
}

EnemyAnimationController* EnemySoldier::anim() const {
    return enemyAnimator ? enemyAnimator.get() : nullptr;
}

// Looks the registry up again if start did not find it, so a registry that appears later still
// works.
engine::GameObject* EnemySoldier::currentPlayer() {
    if (!allController) SoldierTarget::findRegistry(allController);
    return SoldierTarget::playerObject(allController);
}

engine::Vec3 EnemySoldier::playerPosition() {
    engine::GameObject* p = currentPlayer();
    // Without a player the answer is a point one step ahead, which gives aiming a usable direction
    // instead of the soldier's own position.
    return p ? p->transform()->position() : transform()->position() + transform()->forward();
}

engine::Vec3 EnemySoldier::aimPoint() {
    engine::GameObject* p = currentPlayer();
    return p ? SoldierTarget::aimPoint(p) : playerPosition();
}

// lookAt also tilts the soldier towards a higher or lower player, which the firing code accepts;
// yawOnly removes the tilt afterwards.
void EnemySoldier::facePlayer(bool yawOnly) {
    if (!currentPlayer()) return;
    transform()->lookAt(playerPosition());
    if (yawOnly) keepYaw();
}

// Levels the soldier by dropping pitch and roll: angles of (12, 90, 3) become (0, 90, 0).
void EnemySoldier::keepYaw() {
    engine::Vec3 e = transform()->localEulerAngles();
    transform()->setLocalEulerAngles({0, e.y, 0});
}

void EnemySoldier::restoreCollider() {
    if (!collider) return;
    collider->setSize(originalCollSize);
    collider->setCenter(originalCollCenter);
}

void EnemySoldier::pathStart() {
    if (enemyMovement) enemyMovement->startMove();
}

void EnemySoldier::pathResume() {
    if (enemyMovement && enemyMovement->enabled()) enemyMovement->resume();
}

void EnemySoldier::pathPause() {
    if (enemyMovement && enemyMovement->enabled()) enemyMovement->pause();
}

// Disabling the follower is what makes the stop last: pathPause and pathResume ignore a disabled
// one, so a later HideOrRun or retry cannot set it moving through them.
void EnemySoldier::pathStop() {
    if (!enemyMovement) return;
    enemyMovement->stop();
    enemyMovement->setSpeed(0);
    enemyMovement->setEnabled(false);
}

void EnemySoldier::pathSpeed(float s) {
    if (enemyMovement) enemyMovement->setSpeed(s);
}
