#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine
class CommonEnemyBehaviour;
class AnimalController;
class PlayerHealth;

// Lookups and pushes the projectiles share.
class ProjectileHits {
public:
    ProjectileHits() = delete;

    static engine::GameObject* rootOf(engine::GameObject* go);
    // The enemy base or animal on the root of `go`'s hierarchy; null when it has none.
    static CommonEnemyBehaviour* enemyAtRoot(engine::GameObject* go);
    static AnimalController* animalAtRoot(engine::GameObject* go);
    // The health relay on the object or above it.
    static PlayerHealth* playerHealth(engine::GameObject* go);
    static bool isCurrentPlayer(engine::GameObject* go);

    // Colliders within the radius, held so a sweep that waits between them notices the dead.
    static std::vector<engine::Ref<engine::Collider>> collidersAround(engine::Vec3 centre,
                                                                      float radius);
    // The explosion push on the collider's body, if it has one.
    static void push(engine::Collider* collider, float force, engine::Vec3 centre, float radius,
                     float upwards);
    static void playBlastSound();
    // Back to the scene's pool; hidden all the same when no pool takes it.
    static void giveBack(engine::GameObject* go);
};
