#pragma once
#include "game/enemies/RoamingEnemy.h"

// A roaming melee enemy: wanders, chases the player it sees and attacks within reach (the
// attack animation calls Attack).
class creeper : public RoamingEnemy {
public:
    static void bind(engine::ClassInfo<creeper>& c);
    void update() override;

    // Animation event of the attack: 50 damage to the player.
    void Attack();

protected:
};
