#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Resources.h"

namespace engine {
class Rigidbody;
}

// The launcher's rocket: pushed forward every frame, it explodes at its first contact and
// flies on, harmless, until its lifetime ends.
class rocket : public engine::Behaviour {
public:
    float speed = 100;  // forward push each frame
    engine::TemplateRef explosion;
    float waitTime = 5;  // lifetime
    float explodeRadius = 5;
    bool isCollided = false;

    static void bind(engine::ClassInfo<rocket>& c);

    engine::Routine ExplosionDamage();

    // engine entry points
    void awake() override;
    void start() override;
    void update() override;
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Ref<engine::Rigidbody> body_;
};
