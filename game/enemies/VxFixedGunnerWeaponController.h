#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/enemies/CommonEnemyBehaviour.h"

class StageStatus;
class WeaponLauncher;

// A gun emplacement placed in a scene: fires its launchers on timers, turns toward the player
// while the stage is in play, and counts as a special objective when destroyed. Its numbers
// come from the scene object, not from a wave.
class VxFixedGunnerWeaponController : public CommonEnemyBehaviour {
public:
    std::vector<engine::Ref<WeaponLauncher>> WeaponLists;  // entry 1 is the heavy gun
    int CurrentWeapon = 0;
    bool gameOver = false;
    std::vector<engine::Ref<engine::GameObject>> particles;  // entry 0 shown when destroyed

    static void bind(engine::ClassInfo<VxFixedGunnerWeaponController>& c);

    // Called by name.
    void DoAttack();
    void shootViaMachine();
    void shootViaRocket();

    void machineFire();
    void LaunchWeapon(int index);
    void tankRocket();

    // From the enemy base.
    void DiedAtBase();
    void gotHitAtBase() {}

    void start() override;
    void update() override;

private:
    bool inPlay() const;
    StageStatus* scene() const;
    void turnToPlayer();
};
