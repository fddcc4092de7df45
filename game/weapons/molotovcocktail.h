#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Routine.h"
#include "engine/scene/Resources.h"

// The thrown fire bottle: it bursts at its first contact, leaving the fire and the broken
// bottle, and is removed when its damage sweep ends.
class molotovcocktail : public engine::Behaviour {
public:
    engine::TemplateRef explosion;  // fire
    float waitTime = 2;             // read by nothing
    float hitpoints = 50;
    engine::TemplateRef brokenmodel;
    bool isCollided = false;

    static void bind(engine::ClassInfo<molotovcocktail>& c);

    // Lowered by the flame and saw zones' "Damage"; nothing sets the bottle off by it.
    void Damage(float damage);
    void explode();
    engine::Routine ExplosionDamage();

    // engine entry points
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    bool exploded_ = false;
};
