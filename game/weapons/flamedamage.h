#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// On a flame's particle system (collision on): whatever a particle touches gets "Damage" 5 sent
// upward, and an enemy struck takes 5 through its damage entry.
class flamedamage : public engine::Behaviour {
public:
    static void bind(engine::ClassInfo<flamedamage>&) {}

    void onParticleCollision(engine::GameObject* other) override;
};
