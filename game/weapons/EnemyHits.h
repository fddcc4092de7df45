#pragma once
#include <string>

namespace engine {
class GameObject;
}

// Where a player's ray hands its damage over: an enemy's hit box, an enemy's body (the root of
// its hierarchy), or explosive scenery. Keeps the firers free of the enemy area's details.
class EnemyHits {
public:
    // The object carries a hit box; it takes the damage and passes it to its enemy. False when
    // there is no hit box.
    static bool hitZoneDamage(engine::GameObject* go, float damage);
    // The root carries the enemy base; it takes the damage. False when there is none.
    static bool enemyDamage(engine::GameObject* root, float damage, const std::string& part,
                            float delayDestroyRef, bool useForce);
    // A special target on the object takes the damage. False when there is none.
    static bool specialTargetDamage(engine::GameObject* go, float damage);
    // A plain target (hit points, hit sounds) on the object takes the damage. False when there
    // is none.
    static bool plainTargetDamage(engine::GameObject* go, float damage);
    // Explosive scenery on the object takes the damage. False when there is none.
    static bool obstacleDamage(engine::GameObject* go, float damage);
    static bool isHitZone(engine::GameObject* go);
    // The object a hit on `go` reaches: the nearest one up its parents that carries an enemy
    // base (an enemy may stand under a group of the scene), else the root of its hierarchy.
    static engine::GameObject* ownerOf(engine::GameObject* go);
    static bool isEnemy(engine::GameObject* root);
};
