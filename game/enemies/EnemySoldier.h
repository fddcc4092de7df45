#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/enemies/CommonEnemyBehaviour.h"
#include "game/stage/StageEnemy.h"

class StageStatus;
class AllGameControllers;
class EnemyAnimationController;
class EnemyMeta;
namespace engine {
class PathFollower;
class BoxCollider;
}  // namespace engine

// The foot soldier: walks its waypoint path, turns to running on the stage's alert, fires
// bursts, single projectiles or grenades from its stop points or, when idle, on a timer, hides
// or runs on between fire positions, grows more dangerous over time and reports its kill.
class EnemySoldier : public CommonEnemyBehaviour, public StageEnemy {
public:
    int pathIndex = -1;
    std::vector<int> stopPoint{2, 4};
    engine::Ref<AllGameControllers> allController;
    engine::Vec3 originalCollSize{0};
    engine::Vec3 originalCollCenter{0};
    float fireTime = 0;
    engine::Ref<engine::PathFollower> enemyMovement;
    engine::Ref<engine::Transform> player;
    bool gameOver = false;
    engine::Ref<EnemyAnimationController> enemyAnimator;
    engine::Ref<engine::BoxCollider> collider;
    float startTime = 0;
    bool isFirstReached = false;
    float damageFactor = 1;
    int lastPoint = 0;
    float alertTime = 0;
    float randAlertTime = 0;
    bool onceAlerted = false;
    bool tookFirePosition = false;  // he has stopped to fire at least once

    static void bind(engine::ClassInfo<EnemySoldier>& c);

    // Wave set-up, before the first frame.
    void setInitials(const EnemyMeta& meta, int pathIndexRef) override;

    void StartWalking();
    void StartRunning();
    void GameRetried();
    void Alerted();
    void reachedAtPoint(int point);

    // Animation events.
    void ThrowGernade();
    void DiedWithCollider();
    void PlayVoiceAfterTime() {}

    // From the enemy base.
    void gotHitAtBase();
    void DiedAtBase();

    // Called by name.
    void fire();
    void HideOrRun();
    void GernadeFire();
    void decrementWithDelay();

    void checkToFire();
    void changeWalkTorunning();
    // Whether the soldier has walked past his last stop point (he would meet no fire position).
    bool passedLastStop() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

    bool isMovingKind() const;
    bool isIdleKind() const;

private:
    engine::Routine Burst();
    engine::Routine GernadeSequence();
    StageStatus* scene() const;
    bool stageAlertedAndStarted() const;
    engine::GameObject* currentPlayer();
    engine::Vec3 playerPosition();
    engine::Vec3 aimPoint();
    void facePlayer(bool yawOnly);
    void keepYaw();
    void restoreCollider();
    void pathStart();
    void pathResume();
    void pathPause();
    void pathStop();
    void pathSpeed(float s);
    void playFireSound();
    void scheduleFire(float firstDelay, bool repeat);
    void takeFirePosition();
    engine::GameObject* takeBullet();
    EnemyAnimationController* anim() const;
};
