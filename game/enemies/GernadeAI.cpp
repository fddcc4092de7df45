#include "game/enemies/GernadeAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/enemies/CurrentPlayer.h"
#include "game/player/PlayerHealth.h"

void GernadeAI::bind(engine::ClassInfo<GernadeAI>& c) {
    c.field("lifeTime", &GernadeAI::lifeTime)
        .field("range", &GernadeAI::range)
        .field("effect", &GernadeAI::effect)
        .field("force", &GernadeAI::force)
        .field("damage", &GernadeAI::damage)
        .field("destroyed", &GernadeAI::destroyed)
        .field("target", &GernadeAI::target)
        .method("setTarget", &GernadeAI::setTarget)
        .method("Damage", &GernadeAI::Damage);
}

void GernadeAI::start() {
    body = gameObject()->getComponent<engine::Rigidbody>();
    // Scheduled before the body check, so a grenade without a Rigidbody still explodes.
    invoke("Damage", lifeTime);
    if (!body) return;
    body->addForce(transform()->up() * 45.f, engine::ForceMode::Impulse);
    body->addTorque(transform()->right() * 30.f, engine::ForceMode::Impulse);
}

void GernadeAI::setTarget(engine::Vec3 t) {
    target = {t.x, t.y, t.z - 1};
}

void GernadeAI::update() {
    engine::Vec3 at = transform()->position();
    // Covers a share of the remaining distance, so the glide slows near the target: a 0.02 s frame
    // moves it 3% of the way.
    transform()->setPosition(engine::math::lerp(at, target, engine::Time::deltaTime() * 1.5f));
}

void GernadeAI::Damage() {
    engine::Vec3 at = transform()->position();
    if (effect) {
        if (engine::GameObject* blast = engine::instantiate(effect, at, transform()->rotation())) {
            engine::destroy(blast, 2);
        }
    }
    engine::GameObject* player = CurrentPlayer::object();
    for (engine::Collider* hit : engine::Physics::overlapSphere(at, range)) {
        engine::GameObject* go = hit ? hit->gameObject() : nullptr;
        // Other objects in the sphere, enemies included, take no damage.
        if (!go || !player || go != player || go->tag() != "Player") continue;
        if (auto* health = go->getComponent<PlayerHealth>()) health->DamagePlayer(damage, false);
    }
    engine::destroy(gameObject());
}
