/*
 * Charges one hit to armour or health, never both: 30 against armour 20 leaves armour -10, health
 * whole.
 */
#include "game/stage/PlayerDamage.h"

HitOutcome takeHit(PlayerGuard& guard, float amount) {
    if (guard.armourOn) {
        guard.armour -= amount;
        if (guard.armour > 0) return HitOutcome::ArmourHeld;
        guard.armourOn = false;
        return HitOutcome::ArmourEnded;
    }
    guard.health -= amount;
    return guard.health > 0 ? HitOutcome::Hurt : HitOutcome::Killed;
}
