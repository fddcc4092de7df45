/*
 * Does its work once, in start(): turns the object, schedules its removal, plays a sound and
 * pushes the bodies around it. Nothing here runs per frame afterwards.
 */
#include "game/weapons/explosionForce.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

void explosionForce::bind(engine::ClassInfo<explosionForce>& c) {
    c.field("radius", &explosionForce::radius)
        .field("power", &explosionForce::power)
        .field("waitTime", &explosionForce::waitTime)
        .field("damage", &explosionForce::damage)
        .field("myaudio", &explosionForce::myaudio)
        .field("explodeSounds", &explosionForce::explodeSounds)
        .field("myrotation", &explosionForce::myrotation);
}

void explosionForce::start() {
    engine::Transform* t = gameObject()->transform();
    t->setRotation(engine::math::euler(myrotation));
    engine::destroy(gameObject(), waitTime);
    playSound();
    const engine::Vec3 centre = t->position();
    std::vector<engine::Rigidbody*> pushed;
    for (engine::Collider* c : engine::Physics::overlapSphere(centre, radius)) {
        engine::Rigidbody* body = c->attachedRigidbody();
        // Several colliders can share one body; without this check a body with three colliders
        // would be pushed three times. Colliders with no body are passed over.
        if (!body || std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
        pushed.push_back(body);
        body->addExplosionForce(power, centre, radius, 3);
    }
}

// Never the same blast sound twice running: the one played is swapped to the front, which is
// never drawn.
void explosionForce::playSound() {
    engine::AudioSource* source =
        myaudio ? myaudio.get() : gameObject()->getComponent<engine::AudioSource>();
    // Index 0 is kept out of the draw, so a list of one leaves nothing to pick and the blast stays
    // silent. With three sounds the draw gives 1 or 2.
    if (!source || explodeSounds.size() < 2) return;
    const size_t i = size_t(engine::Random::range(1, int(explodeSounds.size())));
    source->setClip(explodeSounds[i]);
    // Pitch falls between 0.9 and 1; a draw of 0.5 gives 0.95.
    source->setPitch(0.9f + engine::Random::range(0.f, 1.f) * 0.1f);
    source->play();
    std::swap(explodeSounds[i], explodeSounds[0]);
}
