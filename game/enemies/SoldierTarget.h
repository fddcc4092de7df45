#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class AllGameControllers;
namespace engine {
class GameObject;
}

// How a soldier finds, sees and arms against the player: the current controller of the
// registry, its aim point, a clear line of fire, and the damage of what it shoots.
class SoldierTarget {
public:
    SoldierTarget() = delete;

    // The registry from GameController, else the first one in the scene.
    static void findRegistry(engine::Ref<AllGameControllers>& out);
    // The current controller's object; null without a registry or controller.
    static engine::GameObject* playerObject(const engine::Ref<AllGameControllers>& registry);
    // The controller's targetPoint when set, else its own position.
    static engine::Vec3 aimPoint(engine::GameObject* player);
    // True when nothing but the player (or nothing at all) lies between the two points; the
    // shooter's own colliders do not count.
    static bool clearLine(engine::GameObject* shooter, const engine::Vec3& from,
                          const engine::Vec3& to);
    static void setBulletDamage(engine::GameObject* bullet, float damage);
    // Hands a thrown grenade its target and damage (by name: the grenade's class is optional).
    static void armGrenade(engine::GameObject* grenade, const engine::Vec3& target, float damage);
};
