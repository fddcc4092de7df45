/*
 * Decides for each collider whether a query may report it: the layer and trigger tests apply to
 * every query, the later exclusions only when the filter names a collider of its own.
 */
#include "engine/physics/QueryFilter.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ObjectLookup.h"
#include "engine/physics/PairRules.h"

namespace engine::detail {

bool QueryFilter::accepts(const ColliderProxy& p) const {
    // The object's layer as it is now, even before the next sync.
    if (!((unsigned(layerMask) >> p.collider->layer()) & 1u)) return false;
    if (p.trigger && !triggers) return false;
    // Without self the tests below are skipped, even if rules or ownRoot are set.
    if (!self) return true;
    if (&p == self) return false;
    if (rules && rules->filtered(*self, p)) return false;
    return !(ownRoot && p.collider->transform()->isChildOf(ownRoot));
}

bool QueryFilter::acceptsObject(const btCollisionObject* o) const {
    return anyProxy(o, [this](const ColliderProxy& p) { return accepts(p); });
}

}  // namespace engine::detail
