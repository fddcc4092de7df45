#include "game/weapons/HitEffectPooling.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/stage/ObjectPool.h"
#include "game/weapons/ProjectileHits.h"

void HitEffectPooling::bind(engine::ClassInfo<HitEffectPooling>& c) {
    c.field("lifeTime", &HitEffectPooling::lifeTime)
        .method("Deactivate", &HitEffectPooling::Deactivate);
}

void HitEffectPooling::onEnable() {
    cancelInvoke("Deactivate");
    invoke("Deactivate", lifeTime);
}

// The pool shows every copy once when it makes it; a return left pending from then (or from
// an earlier use) would take a later user's copy away.
void HitEffectPooling::onDisable() {
    cancelInvoke("Deactivate");
    gameObject()->transform()->setPosition(engine::Vec3(0));
    // Still switched on itself: what it sits on went away (a spent case, a wreck), and with the
    // return cancelled it would never come back, or die with its holder.
    ObjectPool* pool = ObjectPool::instance();
    if (gameObject()->activeSelf() && pool && !pool->gameObject()->destroying()) {
        ProjectileHits::giveBack(gameObject());
    }
}

void HitEffectPooling::Deactivate() {
    ProjectileHits::giveBack(gameObject());
}
