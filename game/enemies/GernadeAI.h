#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"

namespace engine {
class Rigidbody;
}

// The grenade an enemy soldier throws: kicked up, it glides toward where the player stood and
// explodes after its fuse, hurting the player within its blast.
class GernadeAI : public engine::Behaviour {
public:
    float lifeTime = 3;
    float range = 5;
    engine::TemplateRef effect;
    float force = 40;
    float damage = 3;  // the thrower's damage replaces it
    bool destroyed = false;
    engine::Ref<engine::Rigidbody> body;
    engine::Vec3 target{0};

    static void bind(engine::ClassInfo<GernadeAI>& c);

    void setTarget(engine::Vec3 t);
    // The explosion, scheduled after the fuse.
    void Damage();

    void start() override;
    void update() override;
};
