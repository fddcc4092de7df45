/*
 * On start, plays one randomly picked sound at the blast's position, then pushes the rigid bodies
 * whose colliders overlap the sphere.
 */
#include "game/player/Explosion.h"

#include "engine/core/RefField.h"

#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

void Explosion::bind(engine::ClassInfo<Explosion>& c) {
    c.field("Force", &Explosion::Force)
        .field("Radius", &Explosion::Radius)
        .field("Sounds", &Explosion::Sounds);
}

void Explosion::start() {
    engine::Vec3 centre = transform()->position();
    if (!Sounds.empty()) {
        engine::AudioSource::playClipAtPoint(engine::Random::pick(Sounds), centre);
    }
    // A body built from several colliders can turn up once per collider; the set lets it be pushed
    // once, not three times for three colliders.
    std::set<engine::Rigidbody*> pushed;
    for (engine::Collider* collider : engine::Physics::overlapSphere(centre, float(Radius))) {
        engine::Rigidbody* body = collider->attachedRigidbody();
        if (!body || !pushed.insert(body).second) continue;
        body->addExplosionForce(float(Force), centre, float(Radius), 3);
    }
}
