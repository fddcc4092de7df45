/*
 * Gives projectiles their shared groundwork: the bound fields, the link to the shooter and the
 * impact effect. setShooter only stores the owner, so a derived class has to call ignoreOwner
 * afterwards for the collision pair to follow.
 */
#include "game/weapons/DamageBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ObjectBuilder.h"

void DamageBase::bind(engine::ClassInfo<DamageBase>& c) {
    c.field("Effect", &DamageBase::Effect)
        .field("Owner", &DamageBase::Owner)
        .field("Damage", &DamageBase::Damage)
        .field("TargetTag", &DamageBase::TargetTag);
}

void DamageBase::setShooter(engine::GameObject* shooter) {
    Owner = shooter;
}

const std::string& DamageBase::targetTag(size_t i) const {
    static const std::string none;
    return i < TargetTag.size() ? TargetTag[i] : none;
}

void DamageBase::ignoreOwner() {
    auto* own = gameObject()->getComponent<engine::Collider>();
    if (!own) return;
    // The pair with the former owner is opened again first, or a reused projectile would go on
    // passing through its last shooter.
    if (ignoredOwner_ && ignoredOwner_.get() != Owner.get()) {
        if (auto* old = ignoredOwner_->getComponent<engine::Collider>()) {
            engine::Physics::ignoreCollision(own, old, false);
        }
        ignoredOwner_ = {};
    }
    if (!Owner) return;
    auto* theirs = Owner->getComponent<engine::Collider>();
    if (!theirs || !theirs->enabled() || !own->enabled()) return;
    engine::Physics::ignoreCollision(own, theirs, true);
    // Recorded only once the pair is really ignored, so a call that returned early above can be
    // repeated later.
    ignoredOwner_ = Owner;
}

void DamageBase::spawnEffect() {
    if (!Effect) return;
    engine::Transform* t = gameObject()->transform();
    engine::GameObject* fx = engine::instantiate(Effect, t->position(), t->rotation());
    if (fx) engine::destroy(fx, 2);
}
