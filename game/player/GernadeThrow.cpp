#include "game/player/GernadeThrow.h"

#include "engine/core/RefField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectBuilder.h"

void GernadeThrow::bind(engine::ClassInfo<GernadeThrow>& c) {
    c.field("Gernade", &GernadeThrow::Gernade)
        .field("origin", &GernadeThrow::origin)
        .method("ThroughIt", &GernadeThrow::ThroughIt);
}

void GernadeThrow::ThroughIt() {
    if (!Gernade || !origin) {
        engine::Log::warning("GernadeThrow :: ThroughIt : grenade template or origin not set");
        return;
    }
    engine::GameObject* grenade = engine::instantiate(Gernade);
    if (!grenade) return;
    grenade->transform()->setLocalPosition(origin->position());
    grenade->transform()->setForward(transform()->forward());
    auto* own = gameObject()->getComponent<engine::CapsuleCollider>();
    auto* thrown = grenade->getComponentInChildren<engine::CapsuleCollider>(true);
    if (own && thrown) engine::Physics::ignoreCollision(own, thrown, true);
    // The grenade's own components only time and burst it: the throw is the hand's, forward and
    // up, so it lands among the enemies rather than at the thrower's feet.
    if (auto* body = grenade->getComponent<engine::Rigidbody>()) {
        body->setVelocity(transform()->forward() * kThrowSpeed + engine::Vec3(0, kThrowLift, 0));
    }
}
