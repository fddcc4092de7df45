/*
 * Holds the settings, timing and state of a soldier that is driven by per-frame checks and named
 * timers. The flags choose how a burst starts and what follows it. Settings are read as they are
 * needed, whereas the player and the box measurements are filled in by start.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class BoxCollider;
class PathFollower;
class Transform;
}  // namespace engine

// An older soldier on a waypoint path: patrols, stops to fire (animation only), then hides or
// moves on. Kept for scenes that still carry it; nothing damages it.
class EnemyBehavior : public engine::Behaviour {
public:
    enum class TerroristType : std::int32_t { type1 = 0, type2 = 1 };
    enum class EnemyStatus : std::int32_t {
        Idle = 0,
        Petrolling = 1,
        Running = 2,
        Hide = 3,
        Shooting = 4,
        Die = 5
    };
    enum class EnemyBehaviorCheck : std::int32_t {
        none = 0,
        stopAndFireAndDelay = 1,
        stopAndFireAndStop = 2,
        stopAndFireAndIdleHide = 3,
        stopAndFireContinuous = 4,
    };

    bool canMove = true;
    bool runningSoldier = false;
    bool isWalkAndFireStop = false;
    // Bursts start at the listed stopPoint entries rather than from the distance check in update.
    bool isStopAndFire = false;
    // Read only when canMove is false: the soldier fires again instead of crouching.
    bool fireAndStop = false;
    TerroristType selected_terroristType = TerroristType::type1;
    EnemyStatus current_status = EnemyStatus::Idle;
    engine::Ref<engine::Animator> anim;
    float fireRate = 3;
    // Clock time at which checkToFire last opened a burst; start overwrites this 4.
    float fireTime = 4;
    std::vector<int> stopPoint{2, 4};
    engine::Ref<engine::Component> allController;
    // The player must be nearer than this; at exactly 70 no burst starts.
    float attackDistance = 70;
    engine::Vec3 originalCollSize{0};
    engine::Vec3 originalCollCenter{0};
    float timeLastHit = 0;
    engine::Ref<engine::GameObject> pickUpBonus;
    EnemyBehaviorCheck enemyBehaviourCheck = EnemyBehaviorCheck::none;
    engine::Ref<engine::Transform> player;
    bool gameOver = false;

    static void bind(engine::ClassInfo<EnemyBehavior>& c);
    void update() override;

    void reachedAtPoint(int point);
    void checkToFire();
    void fire();
    void HideOrRun();
    void canDie();
    void Hit();
    void AlertEnemy();
    void cancelAllInvoke();
    void cancelPreviousInvokes();

protected:
    void start() override;

private:
    bool stageAlerted() const;
    void facePlayer();
    void clearAnimBools();
    void setBool(const char* name, bool value);
    void pausePath();
    void crouch();
    engine::PathFollower* path() const;
    engine::BoxCollider* box() const;
    // Set at the stage's end and not cleared, so the path is paused once.
    bool stageEndHandled_ = false;
};
