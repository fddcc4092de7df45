/*
 * Runs ray, sweep and overlap tests on the Bullet world and turns its callbacks into engine hits.
 * Each query builds a collector on the stack, hands it to Bullet and reads the result out of it
 * afterwards. Filtering happens twice: needsCollision rejects whole Bullet objects before the
 * exact test, then addSingleResult looks up the collider behind the child shape that was hit and
 * filters that. Collectors hold the filter by reference, so it has to outlive the call.
 */
#include "engine/physics/WorldQueries.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ObjectLookup.h"

namespace engine::detail {

namespace {

const btCollisionObject* objectOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// Bullet puts the index of a compound's child shape in m_triangleIndex; without shape info,
// proxyAt gets -1.
int childOf(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

// Bullet gives some normals in the object's own axes; only the rotation is applied, as a direction
// has no position.
Vec3 worldNormal(const btCollisionObject* o, const btVector3& n, bool inWorld) {
    btVector3 w = inWorld ? n : o->getWorldTransform().getBasis() * n;
    return math::normalizeSafe(toVec3(w));
}

// Collects ray hits, skipping colliders that hold the ray's origin.
struct RayCollector : btCollisionWorld::RayResultCallback {
    RayCollector(const QueryFilter& f, const Vec3& origin, const Vec3& dir, float length, bool all)
        : filter(f), origin(origin), dir(dir), length(length), all(all) {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces |
                  btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.acceptsObject(objectOf(proxy));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        ColliderProxy* p = proxyAt(r.m_collisionObject, childOf(r.m_localShapeInfo));
        // Returning the fraction unchanged leaves the ray its present reach, so Bullet goes on to
        // colliders behind a rejected one.
        if (!p || !filter.accepts(*p) || p->collider->contains(origin)) return m_closestHitFraction;
        // A true distance only when dir has unit length: fraction 0.25 of length 20 is 5.
        float distance = r.m_hitFraction * length;
        RaycastHit hit;
        WorldQueries::fill(hit, *p, origin + dir * distance,
                           worldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorld),
                           distance);
        // One collider can report several hits, such as the triangles of a mesh, so the nearest is
        // kept: 4 then 2.5 leaves 2.5. m_closestHitFraction is not lowered, since that would cut
        // off the colliders farther along.
        if (all) {
            auto [it, fresh] = hits.try_emplace(p, hit);
            if (!fresh && distance < it->second.distance) it->second = hit;
            return m_closestHitFraction;
        }
        // m_closestHitFraction starts at 1, so the second test lets a first hit at the very end of
        // the ray count. raycast() reads m_collisionObject to tell a hit from a miss.
        if (r.m_hitFraction < m_closestHitFraction || !m_collisionObject) {
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            best = hit;
        }
        return m_closestHitFraction;
    }

    const QueryFilter& filter;
    Vec3 origin, dir;
    float length;
    bool all;
    RaycastHit best;
    std::map<ColliderProxy*, RaycastHit> hits;
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    SweepCollector(const QueryFilter& f, const Vec3& motion, bool skipLeaving)
        : filter(f), motion(motion), skipLeaving(skipLeaving) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.acceptsObject(objectOf(proxy));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        ColliderProxy* p = proxyAt(r.m_hitCollisionObject, childOf(r.m_localShapeInfo));
        if (!p || !filter.accepts(*p)) return m_closestHitFraction;
        Vec3 n = worldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorld);
        float facing = glm::dot(n, motion);
        // With skipLeaving the surface must face the motion, and may then be hit even at fraction
        // 0: moving (0, -1, 0), a floor with normal (0, 1, 0) gives -1 and counts, a wall with
        // normal (1, 0, 0) gives 0 and is dropped. A zero motion drops every hit. Without
        // skipLeaving, hits at fraction 0 are dropped whichever way they face.
        if (skipLeaving ? facing > -1e-6f : r.m_hitFraction <= 0) return m_closestHitFraction;
        if (!hit.proxy || r.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            // Bullet's sweep gives this point in world space despite the field's name.
            hit = {p, r.m_hitFraction, toVec3(r.m_hitPointLocal), n};
        }
        return m_closestHitFraction;
    }

    const QueryFilter& filter;
    Vec3 motion;
    bool skipLeaving;
    WorldQueries::SweepHit hit;
};

struct TouchCollector : btCollisionWorld::ContactResultCallback {
    TouchCollector(const QueryFilter& f, const btCollisionObject* query)
        : filter(f), query(query) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return objectOf(proxy) != query && filter.acceptsObject(objectOf(proxy));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        // Bullet may pass the pair in either order, so the other object, its child index and the
        // sign of the normal all depend on which side the query is.
        bool queryFirst = w0->getCollisionObject() == query;
        const btCollisionObject* other =
            queryFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        ColliderProxy* p = proxyAt(other, queryFirst ? i1 : i0);
        if (!p || !filter.accepts(*p)) return 0;
        // The normal points from the second object towards the first.
        Vec3 out = toVec3(cp.m_normalWorldOnB) * (queryFirst ? 1.f : -1.f);
        float d = cp.getDistance();
        // Penetration has a negative distance: d = -0.2 with out = (0, 1, 0) gives a push of (0,
        // 0.2, 0). Of several contacts with one collider the deepest is kept.
        auto [it, fresh] = found.try_emplace(p, WorldQueries::Touch{p, d, out * -d});
        if (!fresh && d < it->second.separation) it->second = {p, d, out * -d};
        return 0;
    }

    const QueryFilter& filter;
    const btCollisionObject* query;
    std::map<ColliderProxy*, WorldQueries::Touch> found;
};

// The hits come out of a map keyed by pointer, so without the id the order of ties would hang on
// memory addresses.
bool nearerFirst(const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->instanceId() < b.collider->instanceId();
}

}  // namespace

void WorldQueries::fill(RaycastHit& hit, const ColliderProxy& p, const Vec3& point,
                        const Vec3& normal, float distance) {
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = p.collider;
    hit.rigidbody = p.collider->attachedRigidbody();
    hit.transform = p.collider->transform();
    hit.gameObject = p.collider->gameObject();
}

bool WorldQueries::raycast(const Vec3& origin, const Vec3& dir, float length, const QueryFilter& f,
                           RaycastHit& hit) const {
    RayCollector c(f, origin, dir, length, false);
    world_.rayTest(toBt(origin), toBt(origin + dir * length), c);
    // On a miss `hit` is left as the caller passed it.
    if (!c.m_collisionObject) return false;
    hit = c.best;
    return true;
}

std::vector<RaycastHit> WorldQueries::raycastAll(const Vec3& origin, const Vec3& dir, float length,
                                                 const QueryFilter& f) const {
    RayCollector c(f, origin, dir, length, true);
    world_.rayTest(toBt(origin), toBt(origin + dir * length), c);
    std::vector<RaycastHit> out;
    out.reserve(c.hits.size());
    for (auto& [p, h] : c.hits) out.push_back(h);
    std::sort(out.begin(), out.end(), nearerFirst);
    return out;
}

bool WorldQueries::sweep(const btConvexShape& shape, const Vec3& from, const Vec3& to,
                         const QueryFilter& f, bool skipLeaving, SweepHit& hit) const {
    SweepCollector c(f, to - from, skipLeaving);
    // The same identity rotation at both ends: the shape keeps the axes it was built in.
    btQuaternion none(0, 0, 0, 1);
    world_.convexSweepTest(&shape, btTransform(none, toBt(from)), btTransform(none, toBt(to)), c);
    if (!c.hit.proxy) return false;
    hit = c.hit;
    return true;
}

std::vector<WorldQueries::Touch> WorldQueries::touching(btCollisionShape& shape,
                                                        const btTransform& pose,
                                                        const QueryFilter& f) const {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    TouchCollector c(f, &probe);
    world_.contactTest(&probe, c);
    std::vector<Touch> out;
    for (auto& [p, t] : c.found) out.push_back(t);
    std::sort(out.begin(), out.end(), [](const Touch& a, const Touch& b) {
        if (a.separation != b.separation) return a.separation < b.separation;
        return a.proxy->id < b.proxy->id;
    });
    return out;
}

}  // namespace engine::detail
