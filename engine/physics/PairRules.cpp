/*
 * Decides whether two colliders may touch. The broadphase asks about whole objects, which pass if
 * at least one pair of their colliders is allowed; DynamicsWorld asks again for single contacts.
 * Layer rows and ignored pairs are stored symmetrically, so the order of the two sides does not
 * matter.
 */
#include "engine/physics/PairRules.h"

#include <iterator>

#include "engine/physics/ObjectLookup.h"

namespace engine::detail {

namespace {
bool movable(const ColliderProxy& p) {
    return p.body != nullptr || p.controller;
}
bool dynamicMember(const ColliderProxy& p) {
    return p.member() && !p.body->kinematic;
}
}  // namespace

void PairRules::clear() {
    mask_.fill(0xffffffffu);
    ignored_.clear();
}

// Ignoring layers 3 and 5 clears bit 5 in row 3 and bit 3 in row 5. Both numbers must be 0 to 31,
// as nothing here checks the index or the shift.
void PairRules::ignoreLayers(int a, int b, bool ignore) {
    auto set = [&](int x, int y) {
        if (ignore)
            mask_[size_t(x)] &= ~(1u << y);
        else
            mask_[size_t(x)] |= 1u << y;
    };
    set(a, b);
    set(b, a);
}

void PairRules::ignorePair(uint64_t a, uint64_t b, bool ignore) {
    if (ignore)
        ignored_.insert(key(a, b));
    else
        ignored_.erase(key(a, b));
}

bool PairRules::pairIgnored(uint64_t a, uint64_t b) const {
    return !ignored_.empty() && ignored_.count(key(a, b)) > 0;
}

void PairRules::forget(uint64_t id) {
    for (auto it = ignored_.begin(); it != ignored_.end();) {
        it = (it->first == id || it->second == id) ? ignored_.erase(it) : std::next(it);
    }
}

bool PairRules::filtered(const ColliderProxy& a, const ColliderProxy& b) const {
    return !layersCollide(a.layer, b.layer) || pairIgnored(a.id, b.id);
}

bool PairRules::allowed(const ColliderProxy& a, const ColliderProxy& b) const {
    // Two colliders without a body both hold null, which must not count as sharing one; the kind
    // tests below turn them away.
    if (&a == &b || (a.body && a.body == b.body)) return false;
    if (filtered(a, b)) return false;
    if (a.trigger || b.trigger) return movable(a) || movable(b);
    // A kinematic body against static scenery fails here, but passes the line above when either is
    // a trigger.
    return dynamicMember(a) || dynamicMember(b);
}

bool PairRules::objectsAllowed(const btCollisionObject* a, const btCollisionObject* b) const {
    return anyProxy(a, [&](const ColliderProxy& pa) {
        return anyProxy(b, [&](const ColliderProxy& pb) { return allowed(pa, pb); });
    });
}

bool PairRules::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return objectsAllowed(static_cast<const btCollisionObject*>(a->m_clientObject),
                          static_cast<const btCollisionObject*>(b->m_clientObject));
}

}  // namespace engine::detail
