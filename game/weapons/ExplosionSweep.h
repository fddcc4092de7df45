#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

// The damage sweep of the player's explosives (grenade, remote bomb, fire bottle, rocket):
// every collider in the sphere, in the order found. An enemy takes 200 for each of its
// colliders and the collider's body is pushed; explosive scenery takes 800 at once.
class ExplosionSweep {
public:
    ExplosionSweep() = delete;

    struct Settings {
        float radius = 5;
        float reportDelay = 0.25f;  // kill-report delay handed to the enemy
        float enemyWait = 0.03f;    // pause after each enemy collider
    };

    // Runs on the explosive's own behaviour, so it ends when the explosive is removed. Ends
    // one frame after the last collider.
    static engine::Routine run(engine::Ref<engine::GameObject> source, Settings settings);
};
