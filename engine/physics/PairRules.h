#pragma once
#include <array>
#include <cstdint>
#include <set>
#include <utility>

#include <btBulletCollisionCommon.h>

namespace engine::detail {

struct ColliderProxy;

// Which colliders may touch: the layer matrix, pairs ignored by hand, and the kinds of the two
// sides. Triggers need a body or a character controller on one side; solid contacts need a
// dynamic body on one side; colliders of one body never touch each other.
class PairRules : public btOverlapFilterCallback {
public:
    PairRules() { clear(); }
    void clear();

    void ignoreLayers(int a, int b, bool ignore);
    bool layersCollide(int a, int b) const { return (mask_[size_t(a)] >> b) & 1u; }
    void ignorePair(uint64_t a, uint64_t b, bool ignore);
    bool pairIgnored(uint64_t a, uint64_t b) const;
    bool hasIgnoredPairs() const { return !ignored_.empty(); }
    void forget(uint64_t id);

    // Layers and ignored pairs only.
    bool filtered(const ColliderProxy& a, const ColliderProxy& b) const;
    bool allowed(const ColliderProxy& a, const ColliderProxy& b) const;
    bool objectsAllowed(const btCollisionObject* a, const btCollisionObject* b) const;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

private:
    static std::pair<uint64_t, uint64_t> key(uint64_t a, uint64_t b) {
        return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
    }
    std::array<uint32_t, 32> mask_{};
    std::set<std::pair<uint64_t, uint64_t>> ignored_;
};

}  // namespace engine::detail
