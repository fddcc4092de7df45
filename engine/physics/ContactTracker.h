#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactPoint.h"

namespace engine {
class Collider;
}

namespace engine::detail {

class PairRules;
struct ColliderProxy;

// Turns Bullet's contact manifolds into enter / stay / exit callbacks, once per pair of
// colliders per step. A pair that ends because a collider left the world ends silently.
// `stopped` are the bodies the step stopped short at something (motion clamping): their touches
// are taken where the step left them, since the contact pass ran before they moved.
class ContactTracker {
public:
    void update(btCollisionWorld& world, const PairRules& rules,
                const std::vector<btCollisionObject*>& stopped = {});
    void forget(uint64_t colliderId);
    void clear() { pairs_.clear(); }
    size_t pairCount() const { return pairs_.size(); }

private:
    using Key = std::pair<uint64_t, uint64_t>;  // instance ids, smaller first
    struct Pair {
        Ref<Collider> a, b;  // a has the smaller id
        bool trigger = false;
    };
    struct Touch {
        Pair pair;
        std::vector<ContactPoint> points;  // normals point from b towards a
        float impulse = 0;
        Vec3 relativeVelocity{0};  // b's velocity minus a's at the first point
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        Touch touch;
    };

    std::map<Key, Touch> gather(btCollisionWorld& world, const PairRules& rules,
                                const std::vector<btCollisionObject*>& stopped) const;
    static void addPoint(std::map<Key, Touch>& out, const ColliderProxy& a, const ColliderProxy& b,
                         const btManifoldPoint& pt, bool aIsBody0);
    static void dispatch(const Event& e);
    static void deliverTrigger(Phase phase, const Ref<Collider>& self, const Ref<Collider>& other);
    static void deliverCollision(Phase phase, const Touch& t, bool sideA);

    std::map<Key, Pair> pairs_;
};

}  // namespace engine::detail
