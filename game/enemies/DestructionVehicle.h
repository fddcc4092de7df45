#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/enemies/CommonEnemyBehaviour.h"
#include "game/stage/StageEnemy.h"

class StageStatus;
class TankWeaponController;
class EnemyMeta;
namespace engine {
class PathFollower;
}

// The enemy tank, helicopter and armoured car: follows its waypoint path, stops at its stop
// points, turns body and gun toward the player, fires its machine gun once the stage is
// alerted, smokes when badly hit, and on death is thrown into the air and removed.
class DestructionVehicle : public CommonEnemyBehaviour, public StageEnemy {
public:
    enum class enemyType : std::int32_t { tank = 0, heli = 1, humvee = 2 };

    std::vector<int> stopPoint{2, 4};
    engine::Ref<engine::GameObject> nozzle;
    bool canFind = false;
    bool canAttack = false;
    bool gameOver = false;
    bool isMoveable = false;
    engine::Ref<engine::GameObject> leftEffect;
    engine::Ref<engine::GameObject> rightEffect;
    engine::Ref<engine::GameObject> centerEffect;
    engine::Ref<engine::GameObject> fakeMode;
    engine::Ref<engine::GameObject> centrePos;
    int pathIndex = -1;
    engine::Ref<engine::PathFollower> enemyMovement;
    engine::Vec3 desiredPos{0};
    bool lookPlayer = false;
    enemyType selectedType = enemyType::heli;

    // Beyond this the gun holds fire.
    static constexpr float kFireRange = 270;

    static void bind(engine::ClassInfo<DestructionVehicle>& c);

    void setStopPoint(const std::vector<int>& points) override;
    void setInitials(const EnemyMeta& meta, int pathIndexRef) override;

    void StartMoving();
    void GameRetried();
    void reachedAtPoint(int point);
    void gotHitAtBase();
    void DiedAtBase();

    // Called by name.
    void DoAttack();
    void shootViaMachine();
    void findTarget();
    void setDealyPoints() {}

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

private:
    StageStatus* scene() const;
    engine::GameObject* player() const;
    void turnToPlayer(engine::GameObject* p);
    void aimNozzle(engine::GameObject* p);
    void cancelAttack();
    void keepYaw();
    void playEngineSound();
    void throwWreck();
    void shakeCamera();
    void pathStart();
    void pathResume();
    void pathPause();
};
