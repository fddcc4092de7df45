/*
 * Finds where an upright capsule ends up for a wanted motion and what it touches on the way,
 * leaving the transform to the caller. move first pushes the start out of overlaps, then attempt
 * sweeps up, slides horizontally and sweeps down, collecting flags and hits in one Result. If a
 * step ends badly, the attempt is repeated from the same start without it. Size and limits are
 * read from the controller in the constructor, so a mover is meant for the settings of that
 * moment.
 */
#include "engine/physics/CapsuleMover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::detail {

namespace {
constexpr int kMaxSlides = 4;
constexpr int kMaxRecoveries = 4;
constexpr float kMinMove = 1e-5f;
constexpr float kPenetrationSlop = 1e-3f;
constexpr float kMinFacing = 0.25f;
constexpr float kProbeInset = 0.02f;
const Vec3 kUp(0, 1, 0);
}  // namespace

// self must belong to a character controller: its createShape makes a btCapsuleShape, which the
// cast to btConvexShape relies on. The shape is borrowed, so the proxy has to keep it while the
// mover is in use.
CapsuleMover::CapsuleMover(PhysicsWorld& world, ColliderProxy& self, const CharacterController& cc)
    : queries_(world.collisionWorld()),
      shape_(static_cast<const btConvexShape*>(self.shape.get())),
      probeShape_(self.shape.get()) {
    filter_.triggers = false;
    filter_.self = &self;
    filter_.ownRoot = cc.transform();
    filter_.rules = &world.rules();
    skin_ = std::max(cc.skinWidth(), 1e-4f);
    step_ = std::clamp(cc.stepOffset(), 0.f, cc.worldHeight());
    halfHeight_ = cc.worldHeight() * 0.5f;
    // A slope is compared by the y of its normal: a limit of 45 degrees needs about 0.707. The
    // small allowance lets a slope right at the limit pass despite rounding.
    minGroundY_ = std::cos(std::clamp(cc.slopeLimit(), 0.f, 90.f) * math::kDeg2Rad) - 1e-4f;
}

bool CapsuleMover::sweep(const Vec3& from, const Vec3& dir, float dist, float& travel,
                         WorldQueries::SweepHit& hit) const {
    // Looks one skin further than asked, so a surface just past the destination is found and a
    // dist of 0 still probes.
    float cast = dist + skin_;
    if (!queries_.sweep(*shape_, from, from + dir * cast, filter_, true, hit)) {
        travel = dist;
        return false;
    }
    // Keep the skin along the surface's normal, so sliding along a wall does not creep into it.
    float facing = std::max(-glm::dot(dir, hit.normal), kMinFacing);
    // With dist 1 and skin 0.08 the cast is 1.08 long; a hit at fraction 0.5 is 0.54 away. Head
    // on, travel is 0.46; at a facing of 0.5 the pull-back doubles and travel is 0.38. kMinFacing
    // caps the pull-back at four skins, and the clamp prevents moving backwards.
    travel = std::clamp(hit.fraction * cast - skin_ / facing, 0.f, dist);
    return true;
}

bool CapsuleMover::walkableBelow(const Vec3& point, const Vec3& centre) const {
    // Landed on an edge, the sweep's normal leans; the face just past the edge tells the truth.
    Vec3 out = math::normalizeSafe(Vec3(point.x - centre.x, 0, point.z - centre.z));
    RaycastHit hit;
    // The ray starts 0.02 outwards and 0.02 above the contact and is 0.08 long, so ground more
    // than 0.06 below the contact is not found.
    Vec3 from = point + out * kProbeInset + kUp * kProbeInset;
    return queries_.raycast(from, -kUp, 4 * kProbeInset, filter_, hit) && walkable(hit.normal);
}

void CapsuleMover::record(Result& r, const WorldQueries::SweepHit& h) {
    for (const Hit& seen : r.hits) {
        if (seen.collider.get() == h.proxy->collider) return;
    }
    r.hits.push_back({Ref<Collider>(h.proxy->collider), h.point, h.normal, r.travelled});
}

Vec3 CapsuleMover::recover(Vec3 pos) const {
    for (int i = 0; i < kMaxRecoveries; ++i) {
        auto touches = queries_.touching(*probeShape_, toBt(pos, Quat(1, 0, 0, 0)), filter_);
        // One push per round, then the overlaps are looked up again, as leaving one collider can
        // mean entering another. After the last round the position is used even if it still
        // overlaps.
        if (touches.empty() || touches.front().separation > -kPenetrationSlop) break;
        pos += touches.front().push;
    }
    return pos;
}

void CapsuleMover::slide(Result& r, Vec3 remaining) const {
    const Vec3 intended = remaining;
    for (int i = 0; i < kMaxSlides; ++i) {
        float d = glm::length(remaining);
        if (d < kMinMove) break;
        Vec3 dir = remaining / d;
        float t = 0;
        WorldQueries::SweepHit h;
        bool hit = sweep(r.position, dir, d, t, h);
        r.position += dir * t;
        r.travelled += t;
        if (!hit) break;
        record(r, h);
        const Vec3& n = h.normal;
        if (walkable(n))
            r.flags = r.flags | CollisionFlags::Below;
        else if (n.y <= -minGroundY_)
            r.flags = r.flags | CollisionFlags::Above;
        else
            r.flags = r.flags | CollisionFlags::Sides;
        remaining = dir * (d - t);
        // Up a walkable slope the motion follows the surface; against a wall or a steep slope
        // only the part along it is kept, never a climb.
        Vec3 across = walkable(n) ? n : math::normalizeSafe(Vec3(n.x, 0, n.z));
        // A ceiling normal such as (0, -1, 0) has no horizontal part to project on, so the full
        // normal is used.
        if (across == Vec3(0)) across = n;
        // Removes the part going into the surface: (1, 0, 1) against a wall with normal (-1, 0, 0)
        // leaves (0, 0, 1).
        remaining -= across * glm::dot(remaining, across);
        // In a corner, successive walls can turn the rest back against the wanted direction;
        // stopping avoids jitter.
        if (glm::dot(remaining, intended) <= 0) break;
    }
}

CapsuleMover::Result CapsuleMover::attempt(const Vec3& start, const Vec3& motion,
                                           float stepUp) const {
    Result r;
    r.position = start;
    float rise = std::max(0.f, motion.y);
    float lifted = 0;
    float t = 0;
    WorldQueries::SweepHit h;
    if (rise + stepUp > 0) {
        if (sweep(r.position, kUp, rise + stepUp, t, h)) {
            r.flags = r.flags | CollisionFlags::Above;
            record(r, h);
        }
        r.position += kUp * t;
        r.travelled += t;
        // The part of the climb beyond the wanted rise, which the downward pass takes back. A rise
        // of 0.1 with a step of 0.3 and free space gives t = 0.4 and lifted = 0.3, so the net gain
        // stays 0.1.
        lifted = std::max(0.f, t - rise);
    }
    slide(r, Vec3(motion.x, 0, motion.z));
    // Always probes at least the skin below, so standing on the ground counts as grounded.
    if (sweep(r.position, -kUp, std::max(0.f, -motion.y) + lifted, t, h)) {
        r.flags = r.flags | CollisionFlags::Below;
        r.steepLanding = !walkable(h.normal) && !walkableBelow(h.point, r.position);
        r.landingY = h.point.y;
        record(r, h);
    }
    r.position -= kUp * t;
    r.travelled += t;
    return r;
}

CapsuleMover::Result CapsuleMover::move(const Vec3& start, const Vec3& motion,
                                        bool wasGrounded) const {
    Vec3 from = recover(start);
    bool sideways = motion.x * motion.x + motion.z * motion.z > kMinMove * kMinMove;
    // Without these conditions a capsule in mid-air would climb ledges, and one standing still
    // would be lifted for nothing.
    float stepUp = wasGrounded && sideways ? step_ : 0.f;
    Result r = attempt(from, motion, stepUp);
    // A step is undone when it ends on a steep slope, or on something (an edge, say) higher
    // than a step above the feet.
    float rise = std::max(0.f, motion.y) + step_ + kPenetrationSlop;
    float feet = from.y - halfHeight_;
    // landingY stays at -1e30 when nothing was landed on, which leaves the decision to the
    // position's own height.
    bool tooHigh = r.landingY > feet + rise || r.position.y - from.y > rise;
    if (stepUp > 0 && (r.steepLanding || tooHigh)) {
        // Replaces the whole Result, so hits and flags of the undone step are not reported.
        r = attempt(from, motion, 0);
    }
    return r;
}

}  // namespace engine::detail
