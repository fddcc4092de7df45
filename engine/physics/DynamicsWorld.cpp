/*
 * Adapts three stages of Bullet's step, which depend on running in order. Prediction records each
 * body's pose and velocities, the solver stage first drops contacts the pair rules forbid, and
 * integration moves the bodies, reusing a prediction if the solver left its inputs alone. Bodies
 * that move far enough are swept as a sphere and halted at the first solid surface. The partner
 * list for those sweeps is built at most once per integration, when a sweep first needs it.
 */
#include "engine/physics/DynamicsWorld.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>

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
        // If the two objects may not touch at all, the whole manifold is emptied without looking
        // up the collider behind each point.
        if (!rules_.objectsAllowed(a, b)) {
            m->clearManifold();
            continue;
        }
        if (!compound) continue;  // one collider a side: the object test said it all
        // Runs backwards because Bullet fills a removed slot with the last point. Removing index 1
        // of four moves point 3 there, and that one has already been tested.
        for (int j = m->getNumContacts() - 1; j >= 0; --j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            ColliderProxy* pa = proxyAt(a, pt.m_index0);
            ColliderProxy* pb = proxyAt(b, pt.m_index1);
            if (!pa || !pb || !rules_.allowed(*pa, *pb)) m->removeContactPoint(j);
        }
    }
}

namespace {

// Bullet's own clamping rule: the nearest solid surface the swept sphere meets, ignoring the
// body itself, what it may not touch and surfaces it is leaving.
struct ClampingSweep : btCollisionWorld::ClosestConvexResultCallback {
    ClampingSweep(btCollisionObject* me, const btVector3& from, const btVector3& to,
                  btOverlappingPairCache* pairs, btDispatcher* dispatcher, btScalar allowed)
        : ClosestConvexResultCallback(from, to),
          me(me),
          pairs(pairs),
          dispatcher(dispatcher),
          allowedPenetration(allowed) {}

    // A candidate must pass the filter masks, the pair cache's own filter and the dispatcher's
    // response test, so the sweep does not halt a body at something it would not collide with.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (proxy->m_clientObject == me) return false;
        if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
        if (!pairs->needsBroadphaseCollision(proxy, me->getBroadphaseHandle())) return false;
        return dispatcher->needsResponse(me,
                                         static_cast<btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool inWorld) override {
        // Objects without contact response do not stop the body. Returning 1 leaves the closest
        // hit found so far as it is.
        if (r.m_hitCollisionObject == me || !r.m_hitCollisionObject->hasContactResponse()) return 1;
        btVector3 motion = m_convexToWorld - m_convexFromWorld;
        // The dot product is the distance travelled into the surface. With an allowance of 0.04,
        // motion (0,0,-2) against normal (0,0,1) gives -2 and counts as a hit; sliding along
        // (3,0,0) gives 0 and is ignored.
        if (r.m_hitNormalLocal.dot(motion) >= -allowedPenetration) return 1;  // moving away
        return ClosestConvexResultCallback::addSingleResult(r, inWorld);
    }

    btCollisionObject* me;
    btOverlappingPairCache* pairs;
    btDispatcher* dispatcher;
    btScalar allowedPenetration;
};

// Bit for bit, so the prediction taken again would be the very same.
bool sameBits(const btVector3& a, const btVector3& b) {
    for (int k = 0; k < 3; ++k) {
        // Stricter than ==: 0 and -0 count as different, which merely costs a new prediction. The
        // cast requires btScalar to be a 32-bit float.
        if (std::bit_cast<uint32_t>(a[k]) != std::bit_cast<uint32_t>(b[k])) return false;
    }
    return true;
}

template <class P>
bool unchanged(const P& was, const btRigidBody& body) {
    const btTransform& t = body.getWorldTransform();
    return sameBits(was.linear, body.getLinearVelocity()) &&
           sameBits(was.angular, body.getAngularVelocity()) &&
           sameBits(was.from.getOrigin(), t.getOrigin()) &&
           sameBits(was.from.getBasis()[0], t.getBasis()[0]) &&
           sameBits(was.from.getBasis()[1], t.getBasis()[1]) &&
           sameBits(was.from.getBasis()[2], t.getBasis()[2]);
}

bool inside(const btVector3& lo, const btVector3& hi, const btVector3& boxLo,
            const btVector3& boxHi) {
    return lo.x() >= boxLo.x() && lo.y() >= boxLo.y() && lo.z() >= boxLo.z() &&
           hi.x() <= boxHi.x() && hi.y() <= boxHi.y() && hi.z() <= boxHi.z();
}

}  // namespace

void DynamicsWorld::gatherPartners() {
    partnersGathered_ = true;
    partners_.clear();
    btBroadphasePairArray& pairs =
        getBroadphase()->getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        btBroadphaseProxy* a = pairs[i].m_pProxy0;
        btBroadphaseProxy* b = pairs[i].m_pProxy1;
        // Each pair is entered under both objects, so either can look up its partners. Pairs (A,B)
        // and (A,C) give A two entries and B and C one each.
        partners_.emplace_back(static_cast<const btCollisionObject*>(a->m_clientObject), b);
        partners_.emplace_back(static_cast<const btCollisionObject*>(b->m_clientObject), a);
    }
    // std::less gives unrelated pointers a consistent order, which plain < does not promise. The
    // lookup in clampingSweep must use the same order.
    std::stable_sort(partners_.begin(), partners_.end(),
                     [](const auto& x, const auto& y) { return std::less<>()(x.first, y.first); });
}

// Returns the fraction of the way to `to` at which the body's sphere first hits something, or 1
// when the path is free.
btScalar DynamicsWorld::clampingSweep(btRigidBody& body, const btTransform& to) {
    const btTransform& from = body.getWorldTransform();
    btSphereShape sphere(body.getCcdSweptSphereRadius());
    ClampingSweep sweep(&body, from.getOrigin(), to.getOrigin(),
                        getBroadphase()->getOverlappingPairCache(), getDispatcher(),
                        getDispatchInfo().m_allowedCcdPenetration);
    btBroadphaseProxy* own = body.getBroadphaseHandle();
    sweep.m_collisionFilterGroup = own->m_collisionFilterGroup;
    sweep.m_collisionFilterMask = own->m_collisionFilterMask;
    // Whatever the sphere can reach on its way lies in the box the broadphase paired this body
    // by, when the solver left the motion inside it: then those pairs hold every candidate.
    btVector3 reach(sphere.getMargin(), sphere.getMargin(), sphere.getMargin());
    // The box around both end points, widened by the sphere's margin, which in Bullet is its
    // radius. Moving x from 0 to 3 with radius 0.5 needs -0.5 to 3.5.
    btVector3 lo = from.getOrigin(), hi = from.getOrigin();
    lo.setMin(to.getOrigin());
    hi.setMax(to.getOrigin());
    // A solver push can carry the motion out of the paired box. The pair list might then miss an
    // obstacle, so the whole world is swept instead.
    if (inside(lo - reach, hi + reach, own->m_aabbMin, own->m_aabbMax)) {
        ++pairSweeps;
        if (!partnersGathered_) gatherPartners();
        auto first = std::lower_bound(
            partners_.begin(), partners_.end(), static_cast<const btCollisionObject*>(&body),
            [](const auto& p, const btCollisionObject* o) { return std::less<>()(p.first, o); });
        for (auto it = first; it != partners_.end() && it->first == &body; ++it) {
            // No later partner can be hit earlier than the very start of the motion.
            if (sweep.m_closestHitFraction == 0) break;
            btBroadphaseProxy* other = it->second;
            if (!sweep.needsCollision(other)) continue;
            auto* o = static_cast<btCollisionObject*>(other->m_clientObject);
            objectQuerySingle(&sphere, from, to, o, o->getCollisionShape(), o->getWorldTransform(),
                              sweep, 0);
        }
    } else {
        ++worldSweeps;
        convexSweepTest(&sphere, from, to, sweep);
    }
    return sweep.hasHit() ? sweep.m_closestHitFraction : btScalar(1);
}

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    btDiscreteDynamicsWorld::predictUnconstraintMotion(timeStep);
    predictedWith_.resize(size_t(m_nonStaticRigidBodies.size()));
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        // Read after the base call, which damps the velocities before predicting; values taken
        // earlier would not match the prediction.
        const btRigidBody& body = *m_nonStaticRigidBodies[i];
        predictedWith_[size_t(i)] = {body.getWorldTransform(), body.getLinearVelocity(),
                                     body.getAngularVelocity()};
    }
}

void DynamicsWorld::integrateTransforms(btScalar timeStep) {
    partnersGathered_ = false;
    btTransform predicted;
    // Records and bodies are matched by index, so a list of a different length makes all of them
    // unusable.
    const bool known = predictedWith_.size() == size_t(m_nonStaticRigidBodies.size());
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        body.setHitFraction(1);
        if (!body.isActive() || body.isStaticOrKinematicObject()) continue;
        if (known && unchanged(predictedWith_[size_t(i)], body))
            predicted = body.getInterpolationWorldTransform();
        else
            body.predictIntegratedTransform(timeStep, predicted);
        btScalar motion2 = (predicted.getOrigin() - body.getWorldTransform().getOrigin()).length2();
        btScalar threshold2 = body.getCcdSquareMotionThreshold();
        // Compares squared lengths, and a threshold of 0 turns clamping off. With a squared
        // threshold of 0.25, a move of 0.4 (0.16) goes unswept and one of 0.6 (0.36) is swept.
        // Bodies with a compound shape are not convex and skip this.
        if (getDispatchInfo().m_useContinuous && threshold2 != 0 && threshold2 < motion2 &&
            body.getCollisionShape()->isConvex()) {
            btTransform to = predicted;
            to.setBasis(body.getWorldTransform().getBasis());
            btScalar hit = clampingSweep(body, to);
            if (hit < 1) {
                body.setHitFraction(hit);
                // Predicts again over the shortened time, so rotation is cut along with the
                // travel: a step of 0.02 with a hit at 0.25 advances the body by 0.005. The
                // fraction is then left at 0, while unstopped bodies keep 1.
                body.predictIntegratedTransform(timeStep * hit, predicted);
                body.setHitFraction(0);
            }
        }
        body.proceedToTransform(predicted);
    }
    // Bullet's speculative restitution pass has nothing to do: this world keeps no predictive
    // contacts.
}

}  // namespace engine::detail
