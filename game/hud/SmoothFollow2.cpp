/*
 * Eases a camera each frame toward a point fixed in the target's local space, then faces it to the
 * target, at once or gradually.
 */
#include "game/hud/SmoothFollow2.h"

#include "engine/core/Math.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"

void SmoothFollow2::bind(engine::ClassInfo<SmoothFollow2>& c) {
    c.field("target", &SmoothFollow2::target)
        .field("distance", &SmoothFollow2::distance)
        .field("height", &SmoothFollow2::height)
        .field("damping", &SmoothFollow2::damping)
        .field("smoothRotation", &SmoothFollow2::smoothRotation)
        .field("followBehind", &SmoothFollow2::followBehind)
        .field("rotationDamping", &SmoothFollow2::rotationDamping);
}

void SmoothFollow2::update() {
    if (!target) return;
    engine::Transform* t = transform();
    float dt = engine::Time::deltaTime();
    // Because the offset is in the target's own space, the camera swings round as the target
    // turns; negative z is behind it.
    engine::Vec3 wanted = target->transformPoint({0, height, followBehind ? -distance : distance});
    t->setPosition(engine::math::lerp(t->position(), wanted, dt * damping));
    if (!smoothRotation) return t->lookAt(target->position(), target->up());
    // The direction is taken after the move, so it fits the camera's new position.
    engine::Quat look =
        engine::math::lookRotation(target->position() - t->position(), target->up());
    t->setRotation(engine::math::slerp(t->rotation(), look, dt * rotationDamping));
}
