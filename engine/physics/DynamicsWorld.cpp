/*
 * Drops contacts between colliders that may not touch, before the solver can act on them. Each
 * manifold is first judged as a pair of whole objects; point by point checks follow only where a
 * rigid body is involved.
 */
#include "engine/physics/DynamicsWorld.h"

#include "engine/physics/ObjectLookup.h"
#include "engine/physics/PairRules.h"

namespace engine::detail {

void DynamicsWorld::pruneContacts() {
    btDispatcher* d = getDispatcher();
    for (int i = 0; i < d->getNumManifolds(); ++i) {
        btPersistentManifold* m = d->getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        bool compound = a->getUserIndex() == kBodyObject || b->getUserIndex() == kBodyObject;
        if (!rules_.objectsAllowed(a, b)) {
            m->clearManifold();
            continue;
        }
        if (!compound) continue;  // one collider a side: the object test said it all
        // Counts down because Bullet fills a removed slot with the last point: dropping point 1 of
        // 4 moves point 3, already checked, into slot 1.
        for (int j = m->getNumContacts() - 1; j >= 0; --j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            ColliderProxy* pa = proxyAt(a, pt.m_index0);
            ColliderProxy* pb = proxyAt(b, pt.m_index1);
            if (!pa || !pb || !rules_.allowed(*pa, *pb)) m->removeContactPoint(j);
        }
    }
}

}  // namespace engine::detail
