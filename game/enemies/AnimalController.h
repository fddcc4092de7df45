#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/enemies/CommonAnimalModel.h"

namespace engine {
class NavMeshAgent;
class GameObject;
}  // namespace engine
class AnimalAnimationController;

// Every animal: prey that wanders and flees, attackers that chase and bite the player, and
// predators that hunt other animals. Moves on the navigation mesh; stops acting while the
// stage is not in play.
class AnimalController : public CommonAnimalModel {
public:
    engine::Ref<AnimalAnimationController> animationCtrl;
    engine::Ref<engine::NavMeshAgent> agent;
    bool isfollowingPlayer = false;  // chasing the player or hunting: no wandering
    bool isAlerted = false;
    bool isGameOver = false;
    bool isGameStarted = false;
    float lastAttackTime = 0;
    float lastStayTime = 0;
    float animalDetectTime = 0;
    float positionChangeTime = 0;
    float stayTime = 0;
    float positionChangeTimeConstant = 0;
    engine::Vec3 playerPos{0};
    float randomRange = 0;
    bool isOtherAnimalPointed = false;  // this hunter has a target
    bool thisAnimalPointed = false;     // caught by a hunter: frozen
    engine::Ref<engine::GameObject> targetAnimal;

    static constexpr float kBiteDamage = 22;
    static constexpr float kBiteInterval = 3.5f;
    static constexpr float kRandomRange = 200;

    static void bind(engine::ClassInfo<AnimalController>& c);
    void update() override;

    // The damage entry: part "body", "Head" or another name.
    void ApplyDamage(float damageVal, std::string partName);
    void MakeDead(bool deadByOtherAnimal, int bodyId);

    void GameOver();
    void GameStarted();
    void GameRetried();
    void Alerted();
    void GetPlayerPos();
    void cancelAlert();

    // A navigation point about `range` around `center` and more than 30 from the animal; false
    // after 10 misses.
    bool RandomPoint(engine::Vec3 center, float range, engine::Vec3& point);
    void SetIdle();
    void PlayWalk();
    void PlayRun();

    bool isDead() const { return animalState == State::dead; }

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;

private:
    bool stageRunning() const;
    void wanderAndFlee();
    void runToRandomPoint();
    void walkToRandomPoint();
    bool targetReached() const;
    void attackPlayer();
    void enterAttack();
    void bite();
    void facePlayer();
    void hunt();
    void findTarget();
    void chaseTarget(AnimalController& target);
    void holdTarget(AnimalController& target);
    void endHunt();
    void caughtBy();
    void reportKill(bool deadByOtherAnimal, int bodyId);
    void playRandom(const std::vector<engine::AudioClipRef>& clips) const;
    void startMoving(float speed, engine::Vec3 destination);
    void stopAgent();
};
