// One hit on the soldier: a worn armour takes all of it, even the hit that wears it through;
// without armour the health takes it, and at 0 or below he is killed.
#include <gtest/gtest.h>

#include "game/stage/PlayerDamage.h"

namespace {

struct HitCase {
    const char* name;
    PlayerGuard before;
    float amount;
    HitOutcome outcome;
    PlayerGuard after;
};

TEST(PlayerDamage, ArmourTakesTheWholeHitUntilItEndsThenTheHealthTakesIt) {
    const HitCase cases[] = {
        {"armour holds", {100, 50, true}, 20, HitOutcome::ArmourHeld, {100, 30, true}},
        {"armour worn to exactly 0", {100, 20, true}, 20, HitOutcome::ArmourEnded, {100, 0, false}},
        {"hit larger than the armour spares the health",
         {100, 5, true},
         60,
         HitOutcome::ArmourEnded,
         {100, -55, false}},
        {"no armour: health", {100, 80, false}, 30, HitOutcome::Hurt, {70, 80, false}},
        {"health to exactly 0", {30, 100, false}, 30, HitOutcome::Killed, {0, 100, false}},
        {"health below 0", {10, 100, false}, 25, HitOutcome::Killed, {-15, 100, false}},
        {"no damage", {100, 100, false}, 0, HitOutcome::Hurt, {100, 100, false}},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerGuard guard = c.before;
        EXPECT_EQ(takeHit(guard, c.amount), c.outcome);
        EXPECT_FLOAT_EQ(guard.health, c.after.health);
        EXPECT_FLOAT_EQ(guard.armour, c.after.armour);
        EXPECT_EQ(guard.armourOn, c.after.armourOn);
    }
}

TEST(PlayerDamage, AnArmourThatEndedLeavesTheNextHitToTheHealth) {
    PlayerGuard guard{100, 10, true};
    EXPECT_EQ(takeHit(guard, 10), HitOutcome::ArmourEnded);
    EXPECT_EQ(takeHit(guard, 10), HitOutcome::Hurt);
    EXPECT_FLOAT_EQ(guard.health, 90);
}

}  // namespace
