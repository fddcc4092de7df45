/*
 * Keeps a local health value and passes hits on to the running stage. The entry points differ:
 * DamagePlayer changes both, DamagePlayer1 only the stage and Damage only the local value.
 */
#include "game/player/PlayerHealth.h"

#include "engine/core/RefField.h"

#include "game/stage/StageStatus.h"

void PlayerHealth::bind(engine::ClassInfo<PlayerHealth>& c) {
    c.field("health", &PlayerHealth::health)
        .field("player_die", &PlayerHealth::player_die)
        .field("playerAnimator", &PlayerHealth::playerAnimator)
        .field("selectedType", &PlayerHealth::selectedType)
        .method("DamagePlayer1", &PlayerHealth::DamagePlayer1)
        .method("resetPlayerHealth", &PlayerHealth::resetPlayerHealth);
}

void PlayerHealth::start() {
    // Replaces any health value set through the bound field.
    health = 100;
    player_die = false;
}

namespace {
void toStage(float amount) {
    if (StageStatus* stage = runningStage()) {
        stage->hurtPlayer(amount);
    }
}
}  // namespace

void PlayerHealth::DamagePlayer(float damagValue, bool via_tank) {
    if (player_die) return;
    float amount = damagValue;
    // A shell of 40 costs a character 3, a tank the full 40 and other types nothing, though the
    // stage is still called with 0.
    if (via_tank) {
        // A tank shell only grazes the soldier on foot.
        if (selectedType == PlayerType::character) {
            amount = 3;
        } else if (selectedType == PlayerType::tank) {
            amount = damagValue;
        } else {
            amount = 0;
        }
    }
    health -= amount;
    toStage(amount);
}

void PlayerHealth::DamagePlayer1(float decreasingAmount) {
    toStage(decreasingAmount);
}

void PlayerHealth::Damage(int damaghValue, bool) {
    health -= float(damaghValue);
}
