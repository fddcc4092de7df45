/*
 * Compares the collider pairs touching now with those remembered from the previous update and
 * turns the difference into enter, stay and exit callbacks. Points from Bullet's manifolds are
 * merged into one touch per pair, then bodies stopped short contribute the pairs the manifolds
 * lack. The remembered pairs are replaced before the first callback runs and the events sit in a
 * local list, so forgetting a collider during a callback does not disturb delivery. A touch is
 * stored as the smaller id's side sees it and flipped for the other side.
 */
#include "engine/physics/ContactTracker.h"

#include <iterator>

#include "engine/core/Engine.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Messenger.h"
#include "engine/physics/ObjectLookup.h"
#include "engine/physics/PairRules.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

namespace {

// Bullet keeps points a little apart; closer than this counts as touching.
constexpr float kContactOffset = 0.01f;

Vec3 pointVelocity(const ColliderProxy& p, const Vec3& point) {
    if (p.body) {
        const BodyProxy& b = *p.body;
        if (b.kinematic) return toVec3(b.body->getVelocityInLocalPoint(toBt(point - b.pos)));
        // Uses the stored step velocities because the solver has already changed the ones in the
        // Bullet body. A spin of (0,0,2) at an offset of (1,0,0) from b.pos adds (0,2,0).
        return b.stepVelocity + glm::cross(b.stepAngularVelocity, point - b.pos);
    }
    if (p.controller) return static_cast<const CharacterController*>(p.collider)->velocity();
    return Vec3(0);
}

// The collider's object, and its body's object when that is another one.
std::vector<Ref<GameObject>> recipients(Collider* c) {
    // Holds references rather than raw pointers, since a callback on the first object may destroy
    // the second.
    std::vector<Ref<GameObject>> out{Ref<GameObject>(c->gameObject())};
    if (Rigidbody* rb = c->attachedRigidbody(); rb && rb->gameObject() != c->gameObject()) {
        out.emplace_back(rb->gameObject());
    }
    return out;
}

}  // namespace

void ContactTracker::addPoint(std::map<Key, Touch>& out, const ColliderProxy& a,
                              const ColliderProxy& b, const btManifoldPoint& pt, bool aIsBody0) {
    const ColliderProxy& first = a.id < b.id ? a : b;
    const ColliderProxy& second = a.id < b.id ? b : a;
    // The normal must end up pointing from second to first. With a as body 0, a.id 7 and b.id 3,
    // first is b, which is body 1, so Bullet's normal is negated.
    bool firstIsBody0 = (a.id < b.id) == aIsBody0;
    // Bullet's normal points from body 1 towards body 0.
    Vec3 normal = toVec3(pt.m_normalWorldOnB) * (firstIsBody0 ? 1.f : -1.f);
    Vec3 point = (toVec3(pt.getPositionWorldOnA()) + toVec3(pt.getPositionWorldOnB())) * 0.5f;

    auto [it, fresh] = out.try_emplace(Key(first.id, second.id));
    Touch& t = it->second;
    // Only the first point of a pair sets the relative velocity; later points just add to the list
    // and the impulse.
    if (fresh) {
        t.pair = {Ref<Collider>(first.collider), Ref<Collider>(second.collider),
                  first.trigger || second.trigger};
        t.relativeVelocity = pointVelocity(second, point) - pointVelocity(first, point);
    }
    // A trigger pair still needs its map entry to produce events, but carries no points or
    // impulse.
    if (t.pair.trigger) return;
    t.points.push_back({point, normal, pt.getDistance(), first.collider, second.collider});
    t.impulse += pt.getAppliedImpulse();
}

std::map<ContactTracker::Key, ContactTracker::Touch> ContactTracker::gather(
    btCollisionWorld& world, const PairRules& rules,
    const std::vector<btCollisionObject*>& stopped) const {
    std::map<Key, Touch> out;
    btDispatcher& dispatcher = *world.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            ColliderProxy* a = proxyAt(m->getBody0(), pt.m_index0);
            ColliderProxy* b = proxyAt(m->getBody1(), pt.m_index1);
            if (!a || !b || !rules.allowed(*a, *b)) continue;
            bool trigger = a->trigger || b->trigger;
            // Bullet also keeps points whose surfaces are still apart. A gap of 0.005 counts as a
            // touch between solid colliders, while a trigger needs a distance of zero or less.
            if (pt.getDistance() > (trigger ? 0.f : kContactOffset)) continue;
            addPoint(out, *a, *b, pt, true);
        }
    }
    // A body stopped at a surface touches it now; by the next step's contact pass what it hit
    // may have moved away again (a target running from a round), and it would never touch.
    struct Stopped : btCollisionWorld::ContactResultCallback {
        const PairRules& rules;
        std::map<Key, Touch>& out;
        Stopped(const PairRules& r, std::map<Key, Touch>& o) : rules(r), out(o) {
            // A stopped body may rest with a small gap before the surface, so the query has to
            // report points up to the same offset the manifold pass accepts.
            m_closestDistanceThreshold = kContactOffset;
        }
        btScalar addSingleResult(btManifoldPoint& pt, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override {
            ColliderProxy* a = proxyAt(w0->getCollisionObject(), pt.m_index0);
            ColliderProxy* b = proxyAt(w1->getCollisionObject(), pt.m_index1);
            if (!a || !b || a->trigger || b->trigger || !rules.allowed(*a, *b)) return 0;
            if (pt.getDistance() <= kContactOffset) addPoint(out, *a, *b, pt, true);
            return 0;
        }
    };
    // Collected apart from the manifold touches, so that a pair found by both passes does not get
    // its points twice.
    std::map<Key, Touch> late;
    for (btCollisionObject* o : stopped) {
        Stopped found(rules, late);
        world.contactTest(o, found);
    }
    for (auto& [key, touch] : late) out.try_emplace(key, std::move(touch));  // the pass's first
    return out;
}

void ContactTracker::update(btCollisionWorld& world, const PairRules& rules,
                            const std::vector<btCollisionObject*>& stopped) {
    std::map<Key, Touch> now = gather(world, rules, stopped);
    std::vector<Event> events;
    for (auto& [key, touch] : now) {
        // pairs_ still holds the previous update's pairs here, which is what separates an enter
        // from a stay; it must not be replaced until the exits below are collected too.
        events.push_back({pairs_.count(key) ? Phase::Stay : Phase::Enter, touch});
    }
    for (auto& [key, pair] : pairs_) {
        if (!now.count(key)) events.push_back({Phase::Exit, Touch{pair, {}, 0, Vec3(0)}});
    }
    pairs_.clear();
    for (auto& [key, touch] : now) pairs_.emplace(key, touch.pair);
    // Callbacks may destroy, disable or move anything: every event checks its colliders again.
    for (const Event& e : events) dispatch(e);
}

void ContactTracker::forget(uint64_t colliderId) {
    // The id can be either half of a key, so the whole map is scanned. No exit is queued, and if
    // the collider touches the same partner again later, that is a new enter.
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        bool mine = it->first.first == colliderId || it->first.second == colliderId;
        it = mine ? pairs_.erase(it) : std::next(it);
    }
}

void ContactTracker::dispatch(const Event& e) {
    const Pair& p = e.touch.pair;
    // Tested at delivery rather than when the event was queued, because an earlier callback may
    // have removed either collider. Exits are dropped in the same way.
    if (!p.a || !p.b || !p.a->inWorld() || !p.b->inWorld()) return;
    if (p.trigger) {
        deliverTrigger(e.phase, p.a, p.b);
        deliverTrigger(e.phase, p.b, p.a);
    } else {
        deliverCollision(e.phase, e.touch, true);
        deliverCollision(e.phase, e.touch, false);
    }
}

void ContactTracker::deliverTrigger(Phase phase, const Ref<Collider>& self,
                                    const Ref<Collider>& other) {
    if (!self || !other) return;
    // Indexed by the Phase value, so the order must match the enum: Enter, Stay, Exit.
    static constexpr const char* kNames[] = {"onTriggerEnter", "onTriggerStay", "onTriggerExit"};
    for (auto& target : recipients(self.get())) {
        Messenger::toBehaviours(target.get(), kNames[int(phase)], [&](Behaviour* b) {
            Collider* o = other.get();
            // Repeated for each behaviour, since the one called before it may have destroyed
            // either collider.
            if (!o || !self) return;
            if (phase == Phase::Enter)
                b->onTriggerEnter(o);
            else if (phase == Phase::Stay)
                b->onTriggerStay(o);
            else
                b->onTriggerExit(o);
        });
    }
}

namespace {

Collision makeCollision(Collider* self, Collider* other, const std::vector<ContactPoint>& points,
                        float impulse, const Vec3& relativeVelocity, bool sideA) {
    Collision c;
    c.collider = other;
    c.gameObject = other->gameObject();
    c.transform = other->transform();
    c.rigidbody = other->attachedRigidbody();
    float sign = sideA ? 1.f : -1.f;
    for (const ContactPoint& p : points) {
        c.contacts.push_back({p.point, p.normal * sign, p.separation, self, other});
    }
    // The summed impulse is applied along the first point's normal. Points of 3 and 4 with a
    // stored normal of (0,1,0) give side a (0,7,0) and side b (0,-7,0). An exit has no points, so
    // its impulse is zero.
    Vec3 normal = c.contacts.empty() ? Vec3(0) : c.contacts.front().normal;
    c.relativeVelocity = relativeVelocity * sign;
    c.impulse = normal * impulse;
    return c;
}

}  // namespace

void ContactTracker::deliverCollision(Phase phase, const Touch& t, bool sideA) {
    const Ref<Collider>& self = sideA ? t.pair.a : t.pair.b;
    const Ref<Collider>& other = sideA ? t.pair.b : t.pair.a;
    if (!self || !other) return;
    static constexpr const char* kNames[] = {"onCollisionEnter", "onCollisionStay",
                                             "onCollisionExit"};
    for (auto& target : recipients(self.get())) {
        Messenger::toBehaviours(target.get(), kNames[int(phase)], [&](Behaviour* b) {
            if (!self || !other) return;
            // Built anew for each behaviour, so the other side's object and body are read after
            // the previous callback has run.
            Collision c = makeCollision(self.get(), other.get(), t.points, t.impulse,
                                        t.relativeVelocity, sideA);
            if (phase == Phase::Enter)
                b->onCollisionEnter(c);
            else if (phase == Phase::Stay)
                b->onCollisionStay(c);
            else
                b->onCollisionExit(c);
        });
    }
}

}  // namespace engine::detail
