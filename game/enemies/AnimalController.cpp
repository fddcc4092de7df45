/*
 * Drives one animal through a state machine that update() advances while the game is started, not
 * over, and the animal is alive. start() reads the model id and behaviour flags, which decide
 * whether update() goes on to attack the player or hunt other animals; wandering and fleeing run
 * until isfollowingPlayer is set. Movement goes through startMoving(), which re-enables the agent
 * that SetIdle() and enterAttack() switch off. A hunter acts directly on its prey: it alerts it,
 * freezes it with caughtBy() and kills it with MakeDead(). The timers hold absolute times compared
 * with now(), and lastAttackTime is shared by biting, alerting and hunting.
 */
#include "game/enemies/AnimalController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "game/data/GameController.h"
#include "game/enemies/AnimalAnimationController.h"
#include "game/enemies/CurrentPlayer.h"
#include "game/hud/NamedCalls.h"
#include "game/stage/EventManager.h"
#include "game/stage/StageStatus.h"

namespace {

float now() {
    return engine::Time::time();
}

StageStatus* stage() {
    return runningStage();
}

void advanceAchievement(int type) {
    NamedCalls::toSlot(GameController::Instance()->achievementManager, "updateAchievement", type);
}

// The task manager hands it to the current day's group, when there is one.
void advanceTask(int type) {
    NamedCalls::toSlot(GameController::Instance()->taskManager, "updateTask", type);
}

}  // namespace

// GetPlayerPos and cancelAlert are scheduled by these same strings in start() and Alerted(), so a
// renamed method has to change in both places.
void AnimalController::bind(engine::ClassInfo<AnimalController>& c) {
    c.inherits<CommonAnimalModel>()
        .field("animationCtrl", &AnimalController::animationCtrl)
        .field("agent", &AnimalController::agent)
        .method("GameOver", &AnimalController::GameOver)
        .method("GameStarted", &AnimalController::GameStarted)
        .method("GameRetried", &AnimalController::GameRetried)
        .method("Alerted", &AnimalController::Alerted)
        .method("GetPlayerPos", &AnimalController::GetPlayerPos)
        .method("cancelAlert", &AnimalController::cancelAlert)
        .method("SetIdle", &AnimalController::SetIdle)
        .method("PlayWalk", &AnimalController::PlayWalk)
        .method("PlayRun", &AnimalController::PlayRun);
}

void AnimalController::onEnable() {
    EventManager::gameOver.subscribe(this, &AnimalController::GameOver);
    EventManager::gameStarted.subscribe(this, &AnimalController::GameStarted);
    EventManager::gameRetried.subscribe(this, &AnimalController::GameRetried);
    EventManager::bulletFiredAlert.subscribe(this, &AnimalController::Alerted);
}

// Mirrors onEnable() entry for entry. The events are static and outlive the animal, so a
// subscription left behind would still refer to it after its destruction.
void AnimalController::onDisable() {
    EventManager::gameOver.unsubscribe(this, &AnimalController::GameOver);
    EventManager::gameStarted.unsubscribe(this, &AnimalController::GameStarted);
    EventManager::gameRetried.unsubscribe(this, &AnimalController::GameRetried);
    EventManager::bulletFiredAlert.unsubscribe(this, &AnimalController::Alerted);
}

void AnimalController::start() {
    agent = gameObject()->getComponent<engine::NavMeshAgent>();
    startingPos = gameObject()->transform()->position();
    // Sets the follow flags before update() reads them. A malformed id skips the table, so the
    // flags and ids already on the object stay in force.
    if (splitModelId(refModelMeta.modelMetaId)) applyBehaviourTable();
    animationCtrl = gameObject()->getComponentInChildren<AnimalAnimationController>(true);
    if (agent) agent->setEnabled(true);
    // Heads for DestinationPos, which setInitials() fills at spawn. The agent and animationCtrl
    // must be looked up first, because PlayWalk() silently skips whichever is null.
    if (behaviourId >= 1 && behaviourId <= 4) PlayWalk();
    lastAttackTime = now();
    if (engine::GameObject* player = CurrentPlayer::object()) {
        playerPos = player->transform()->position();
    }
    invokeRepeating("GetPlayerPos", 0, 3);
    // Drawn once per animal and kept, so animals chasing the same player aim at different spots
    // around them.
    randomRange = engine::Random::range(-4.f, 4.f);
    positionChangeTime = now();
    stayTime = float(engine::Random::range(3, 7));
    positionChangeTimeConstant = float(engine::Random::range(6, 9));
}

// Refreshes the aim point every 3 seconds, so chasing and facing use a position up to that old.
// The one offset goes on both x and z: with randomRange 4 the point lies about 5.7 units away on
// the diagonal. Without a player the last position stays.
void AnimalController::GetPlayerPos() {
    if (engine::GameObject* player = CurrentPlayer::object()) {
        playerPos = player->transform()->position() + engine::Vec3(randomRange, 0, randomRange);
    }
}

void AnimalController::GameStarted() {
    isGameStarted = true;
    lastAttackTime = now();
}

void AnimalController::GameOver() {
    isGameOver = true;
}

void AnimalController::GameRetried() {
    isGameOver = false;
    isGameStarted = true;
    // Moves the last attack later to give the player a respite. If it was at 100 s it now counts
    // as 105 s, so the next bite waits until after 108.5 s instead of 103.5 s.
    lastAttackTime += 5;
}

// Called for a fired bullet and by a hunter that picks this animal. An animal already caught stays
// calm, since it must remain frozen.
void AnimalController::Alerted() {
    if (!thisAnimalPointed) {
        isAlerted = true;
        // Backdating matters for an animal that is already running: with a time limit of 6 the 7
        // seconds count as expired and it picks a new point at once, with 8 it runs on for about
        // another second.
        positionChangeTime = now() - 7;
    }
    // Drops the pending calm-down first, so each new alert starts a full wait instead of being cut
    // short by an earlier one.
    cancelInvoke("cancelAlert");
    invoke("cancelAlert", float(engine::Random::range(8, 10)));
}

// Leaves the alert flag alone while the animal is caught or has a target of its own; nothing here
// schedules another try.
void AnimalController::cancelAlert() {
    if (thisAnimalPointed || isOtherAnimalPointed) return;
    isAlerted = false;
}

bool AnimalController::RandomPoint(engine::Vec3 center, float range, engine::Vec3& point) {
    const engine::Vec3 own = gameObject()->transform()->position();
    for (int i = 0; i < 10; ++i) {
        // The sample may land up to range away from the probe, so a hit can lie as far as twice
        // the range from center: 400 units for kRandomRange.
        const engine::Vec3 probe = center + engine::Random::insideUnitSphere() * range;
        engine::NavMeshHit hit;
        if (engine::NavMesh::samplePosition(probe, range, hit) &&
            glm::distance(hit.position, own) > 30) {
            point = hit.position;
            return true;
        }
    }
    // The zero vector is only a filler; callers must test the result before using point.
    point = engine::Vec3(0);
    return false;
}

// Enabling comes first because SetIdle() and enterAttack() leave the agent disabled. Neither
// animalState nor DestinationPos is touched, so callers keep those in step themselves.
void AnimalController::startMoving(float speed, engine::Vec3 destination) {
    if (!agent) return;
    agent->setEnabled(true);
    agent->setIsStopped(false);
    agent->speed = speed;
    agent->setDestination(destination);
}

void AnimalController::stopAgent() {
    if (agent) agent->setIsStopped(true);
}

// Clears speed and path as well as stopping, so no old route resumes when the agent is enabled
// again. The agent is disabled last, after the calls that act on it.
void AnimalController::SetIdle() {
    animalState = State::idle;
    if (agent) {
        agent->setIsStopped(true);
        agent->speed = 0;
        agent->resetPath();
        agent->setEnabled(false);
    }
    if (animationCtrl) animationCtrl->PlayIdle();
}

void AnimalController::PlayWalk() {
    animalState = State::walking;
    if (animationCtrl) animationCtrl->PlayWalk();
    randDestinationPos = DestinationPos;
    startMoving(refModelMeta.walkSpeed, DestinationPos);
}

void AnimalController::PlayRun() {
    animalState = State::running;
    if (animationCtrl) animationCtrl->PlayRunning();
    randDestinationPos = DestinationPos;
    startMoving(refModelMeta.runSpeed, DestinationPos);
}

void AnimalController::update() {
    if (isDead() || isGameOver || !isGameStarted) return;
    // Chasing the player or hunting sets isfollowingPlayer, which bypasses both wandering and the
    // freeze of a caught animal.
    if (!isfollowingPlayer) {
        if (thisAnimalPointed) return;
        wanderAndFlee();
    }
    if (canFollowPlayer) attackPlayer();
    // Only an animal that follows animals but not the player hunts, which is behaviour 4 in the
    // table. A kill resets lastAttackTime, so the next hunt waits 13 seconds.
    if (canFollowAnimal && !canFollowPlayer && now() - lastAttackTime > 13) hunt();
}

// The time limit lets an animal that cannot get within 5 units give up instead of pushing towards
// the point forever.
bool AnimalController::targetReached() const {
    const engine::Vec3 own = gameObject()->transform()->position();
    return glm::distance(own, DestinationPos) < 5 ||
           now() - positionChangeTime > positionChangeTimeConstant;
}

void AnimalController::wanderAndFlee() {
    if (isAlerted) {
        // While alerted it runs from point to point without resting. If no point is found, the
        // state and target stay as they were and the next update tries again.
        if (animalState != State::running || targetReached()) runToRandomPoint();
    } else if ((animalState == State::walking || animalState == State::running) &&
               targetReached()) {
        SetIdle();
        lastStayTime = now();
        if (!idleSound.empty() && idleSound[0]) {
            if (auto* source = gameObject()->getComponent<engine::AudioSource>()) {
                source->playOneShot(idleSound[0]);
            }
        }
    } else if (animalState == State::idle && now() - lastStayTime > stayTime) {
        // Set before the search, so it holds even if no point is found. The animal then counts as
        // walking until targetReached() returns it to idle for another stay.
        animalState = State::walking;
        walkToRandomPoint();
    }
}

void AnimalController::runToRandomPoint() {
    engine::Vec3 point;
    if (!RandomPoint(gameObject()->transform()->position(), kRandomRange, point)) return;
    if (agent) {
        agent->setEnabled(true);
        agent->resetPath();
    }
    if (animationCtrl) animationCtrl->PlayRunning();
    startMoving(refModelMeta.runSpeed, point);
    DestinationPos = point;
    positionChangeTime = now();
    animalState = State::running;
}

// Unlike runToRandomPoint() it leaves animalState to the caller.
void AnimalController::walkToRandomPoint() {
    engine::Vec3 point;
    if (!RandomPoint(gameObject()->transform()->position(), kRandomRange, point)) return;
    if (agent) {
        agent->setEnabled(true);
        agent->resetPath();
    }
    if (animationCtrl) animationCtrl->PlayWalk();
    startMoving(refModelMeta.walkSpeed, point);
    DestinationPos = point;
    positionChangeTime = now();
}

// Alerts the animal by itself after 14 quiet seconds with the player within 140 units, then chases
// until in range and bites on a timer.
void AnimalController::attackPlayer() {
    const engine::Vec3 own = gameObject()->transform()->position();
    const float distance = glm::distance(own, playerPos);
    if (!isAlerted && now() - lastAttackTime > 14 && distance < 140) isAlerted = true;
    if (isAlerted) {
        // With the default metadata, an animal that only follows the player stops at 23 units,
        // while one that also follows animals comes as close as 17.
        const float range = canFollowAnimal ? 17.f : refModelMeta.stopAtDistanceToPlayer;
        if (distance < range) {
            // enterAttack() runs once per approach, so the animation and sound do not restart on
            // each update. An idle animal in range only turns to the player.
            if (animalState != State::idle && animalState != State::attacking) enterAttack();
            facePlayer();
        } else {
            if (animalState != State::running && agent) {
                agent->setEnabled(true);
                if (animationCtrl) animationCtrl->PlayRunning();
                agent->speed = refModelMeta.runSpeed;
            }
            animalState = State::running;
            // Repeated on each update so that the route follows playerPos as it is refreshed.
            startMoving(refModelMeta.runSpeed, playerPos);
            DestinationPos = playerPos;
            isfollowingPlayer = true;
        }
    }
    // Entering the attack does not reset the timer. After the 14 quiet seconds that raised the
    // alert, the first bite can therefore land in the same update; later ones are at least 3.5
    // seconds apart.
    if (animalState == State::attacking && now() - lastAttackTime > kBiteInterval) bite();
}

void AnimalController::enterAttack() {
    animalState = State::attacking;
    if (agent) {
        agent->setIsStopped(true);
        agent->setEnabled(false);
    }
    if (animationCtrl) animationCtrl->PlayAttackAnim();
    playRandom(attackSound);
}

// Without a running stage no damage is dealt, but the timer still restarts.
void AnimalController::bite() {
    if (StageStatus* s = stage()) s->hurtPlayer(kBiteDamage);
    lastAttackTime = now();
    playRandom(attackSound);
    facePlayer();
}

void AnimalController::facePlayer() {
    engine::Transform* t = gameObject()->transform();
    t->lookAt(playerPos);
    // Keeps only the yaw, so the animal stays upright when the player is higher or lower.
    t->setEulerAngles(engine::Vec3(0, t->eulerAngles().y, 0));
}

void AnimalController::hunt() {
    if (animalState != State::attacking && animalState != State::followingAnimal &&
        !isOtherAnimalPointed) {
        findTarget();
    }
    if (!isOtherAnimalPointed) return;
    // Resolved again on each update, because the prey can be destroyed between two of them.
    AnimalController* target =
        targetAnimal ? targetAnimal->getComponent<AnimalController>() : nullptr;
    if (!target || target->isDead()) {
        // The prey is gone (shot by the player, removed): let go so the hunter can look again.
        endHunt();
        return;
    }
    if (animalState != State::attacking) {
        chaseTarget(*target);
    } else {
        holdTarget(*target);
    }
}

// Takes the first match within 180 units, not the nearest. Prey must be alive, of another species
// and not a predator; a hunter whose typeId is not 1 finds nothing.
void AnimalController::findTarget() {
    auto animals = engine::findObjectsOfType<AnimalController>();
    if (animals.size() < 2 || !isPredator()) return;
    const engine::Vec3 own = gameObject()->transform()->position();
    for (AnimalController* other : animals) {
        if (other == this || other->animalID == animalID || other->isPredator() || other->isDead())
            continue;
        if (glm::distance(own, other->gameObject()->transform()->position()) >= 180) continue;
        isOtherAnimalPointed = true;
        targetAnimal = other->gameObject();
        other->Alerted();
        // Has to be balanced by one animalSafe(), which comes from endHunt() or, if the hunter
        // itself dies, from MakeDead().
        if (StageStatus* s = stage()) s->animalPointed();
        return;
    }
}

void AnimalController::chaseTarget(AnimalController& target) {
    if (animalState != State::followingAnimal) {
        if (agent) agent->setEnabled(true);
        if (animationCtrl) animationCtrl->PlayRunning();
        animalState = State::followingAnimal;
        isfollowingPlayer = true;
    }
    const engine::Vec3 prey = target.gameObject()->transform()->position();
    // The extra 3 lets the hunter close in on fleeing prey: 25 against 22 with the default run
    // speed.
    startMoving(refModelMeta.runSpeed + 3, prey);
    DestinationPos = prey;
    if (glm::distance(gameObject()->transform()->position(), prey) < 9) {
        stopAgent();
        animalState = State::attacking;
        if (animationCtrl) animationCtrl->PlayAttackAnim();
        animalDetectTime = now();
        target.caughtBy();
    }
}

// Freezes the prey: with thisAnimalPointed set, update() returns before wandering and later alerts
// no longer make it flee.
void AnimalController::caughtBy() {
    isAlerted = false;
    stopAgent();
    SetIdle();
    thisAnimalPointed = true;
}

void AnimalController::holdTarget(AnimalController& target) {
    isfollowingPlayer = true;
    const engine::Vec3 prey = target.gameObject()->transform()->position();
    // The limit is one unit wider than the 9 that counts as a catch, so small shifts do not flip
    // the hunter between holding and chasing. A new catch restarts the hold time.
    if (glm::distance(gameObject()->transform()->position(), prey) > 10) {
        animalState = State::followingAnimal;
    }
    // With attackTime 6, prey caught at 50 s dies on the first update after 56 s.
    if (now() - animalDetectTime > refModelMeta.attackTime) {
        target.MakeDead(true, 0);
        lastAttackTime = now();
        endHunt();
    }
}

// The hunt is over (kill or lost prey): the stage's danger alert for it ends too.
void AnimalController::endHunt() {
    isfollowingPlayer = false;
    isOtherAnimalPointed = false;
    targetAnimal = {};
    if (StageStatus* s = stage()) s->animalSafe();
    SetIdle();
}

void AnimalController::ApplyDamage(float damageVal, std::string partName) {
    if (isDead() || isGameOver) return;
    const int bodyId = partName == "body" ? 1 : partName == "Head" ? 2 : 0;
    health -= damageVal;
    if (health <= 0) {
        // Counted before MakeDead(), and only when the head shot is the one that kills.
        if (partName == "Head") advanceAchievement(9);
        MakeDead(false, bodyId);
    } else {
        playRandom(hitSound);
        gameObject()->sendMessage("gotHitAtBase");
    }
    if (animalID == 1 || animalID == 3 || isPredator()) {
        if (StageStatus* s = stage()) s->showShotBadge(partName);
    }
}

void AnimalController::MakeDead(bool deadByOtherAnimal, int bodyId) {
    // A body lies for 8 s: a hunter or a late shot must not kill it again.
    if (isDead()) return;
    // A hunter's kill arrives without damage, so health may still be above zero here.
    health = 0;
    stopAgent();
    animalState = State::dead;
    if (animationCtrl) animationCtrl->PlayDieAnim();
    gameObject()->setTag("Untagged");
    if (auto* box = gameObject()->getComponent<engine::BoxCollider>()) box->setEnabled(false);
    reportKill(deadByOtherAnimal, bodyId);
    // A dead hunter no longer reaches endHunt(), since update() stops for it, so its stage alert
    // is ended here.
    if (isOtherAnimalPointed) {
        isOtherAnimalPointed = false;
        if (StageStatus* s = stage()) s->animalSafe();
    }
    engine::destroy(gameObject(), 8);
    playRandom(deadClips);
}

void AnimalController::reportKill(bool deadByOtherAnimal, int bodyId) {
    StageStatus* s = stage();
    // Tested before the predator check, so species 3 is counted whatever its type, and it alone
    // passes on bodyId. Other predators are not counted at all.
    if (animalID == 3) {
        if (s) s->countKill(KillKind::Animal, bodyId);
        advanceAchievement(1);
        advanceTask(3);
    } else if (!isPredator()) {
        if (s) {
            s->countKill(deadByOtherAnimal ? KillKind::AnimalByAnimal : KillKind::AnimalByPlayer,
                         0);
        }
    }
}

void AnimalController::playRandom(const std::vector<engine::AudioClipRef>& clips) const {
    if (clips.empty()) return;
    const auto& clip = engine::Random::pick(clips);
    // Plays at a position instead of on the animal's own source; an empty slot in the list gives
    // silence.
    if (clip) engine::AudioSource::playClipAtPoint(clip, gameObject()->transform()->position());
}
