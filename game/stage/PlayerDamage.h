#pragma once

// The soldier's health and armour as one hit leaves them; no HUD, no clock.
struct PlayerGuard {
    float health = 100;
    float armour = 100;     // points left on the worn armour
    bool armourOn = false;  // an armour is worn
};

enum class HitOutcome {
    ArmourHeld,   // the armour took it and holds
    ArmourEnded,  // the armour took it and is used up (the health is untouched)
    Hurt,         // the health took it and stays above 0
    Killed,       // the health took it and is at 0 or below
};

// A worn armour takes the whole hit, even one that wears it through; without armour the health
// takes it.
HitOutcome takeHit(PlayerGuard& guard, float amount);
