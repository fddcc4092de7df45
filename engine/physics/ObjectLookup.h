#pragma once
// From Bullet's collision objects back to the world's proxies.
#include <btBulletCollisionCommon.h>

#include "engine/physics/BodyProxy.h"
#include "engine/physics/ColliderProxy.h"

namespace engine::detail {

// The collider behind a collision object; `child` picks a member of a body's compound.
inline ColliderProxy* proxyAt(const btCollisionObject* o, int child) {
    if (!o) return nullptr;
    if (o->getUserIndex() == kColliderObject)
        return static_cast<ColliderProxy*>(o->getUserPointer());
    if (o->getUserIndex() != kBodyObject) return nullptr;
    auto* b = static_cast<BodyProxy*>(o->getUserPointer());
    if (b->members.empty()) return nullptr;
    if (child < 0 || child >= int(b->members.size())) return b->members.front();
    return b->members[size_t(child)];
}

template <class F>
void forEachProxy(const btCollisionObject* o, F&& f) {
    if (!o) return;
    if (o->getUserIndex() == kColliderObject) {
        f(*static_cast<ColliderProxy*>(o->getUserPointer()));
    } else if (o->getUserIndex() == kBodyObject) {
        for (ColliderProxy* m : static_cast<BodyProxy*>(o->getUserPointer())->members) f(*m);
    }
}

template <class F>
bool anyProxy(const btCollisionObject* o, F&& f) {
    bool found = false;
    forEachProxy(o, [&](const ColliderProxy& p) { found = found || f(p); });
    return found;
}

}  // namespace engine::detail
