#pragma once
#include <btBulletCollisionCommon.h>

namespace engine {
class Transform;
}

namespace engine::detail {

struct ColliderProxy;
class PairRules;

// Which colliders a query sees. A character controller's own sweeps also skip its own collider
// and hierarchy, triggers, and anything the pair rules keep away from it.
struct QueryFilter {
    int layerMask = -1;
    bool triggers = true;
    const ColliderProxy* self = nullptr;
    const Transform* ownRoot = nullptr;
    const PairRules* rules = nullptr;

    bool accepts(const ColliderProxy& p) const;
    bool acceptsObject(const btCollisionObject* o) const;
};

}  // namespace engine::detail
