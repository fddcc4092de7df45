#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Routine.h"
#include "engine/scene/Resources.h"

// The hand grenade the grenade thrower hurls: it goes off on its fuse, counted from the moment
// the component starts, and is removed 0.7 s after the blast (which ends a sweep still going).
class grenade : public engine::Behaviour {
public:
    engine::TemplateRef explosion;
    float waitTime = 2;  // fuse
    float hitpoints = 50;
    float explodeRadius = 6;

    static void bind(engine::ClassInfo<grenade>& c);

    // Lowered by the flame and saw zones' "Damage"; nothing sets the grenade off by it.
    void Damage(float damage);
    void explode();
    engine::Routine ExplosionDamage();
    engine::Routine fuse();

    // engine entry points
    void start() override;

private:
    bool exploded_ = false;
};
