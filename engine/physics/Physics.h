#pragma once
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/physics/CameraRay.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class GameObject;

// Whether a query sees trigger colliders.
enum class QueryTriggers { Collide, Ignore };

// The physics world's front door: settings, queries and the particle-hit stand-in. Queries see
// colliders that are in the world (enabled, on active objects) with their layer in `layerMask`.
// A ray or sweep that starts inside a collider does not hit that collider.
class Physics {
public:
    static constexpr int kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // "Unlimited" rays and sweeps stop this far out.
    static constexpr float kMaxQueryDistance = 100000.f;

    // Hooks the world into the frame and registers the component classes so scene files can
    // name them. Idempotent; the first collider or body calls it, the app calls it at start.
    static void install();

    static Vec3 gravity();
    static void setGravity(const Vec3& g);

    // Layers 0-31. Pairs of ignored layers neither touch nor report contacts or triggers.
    static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool getIgnoreLayerCollision(int layerA, int layerB);
    // One pair of colliders; kept until either collider is destroyed.
    static void ignoreCollision(Collider* a, Collider* b, bool ignore = true);
    static bool getIgnoreCollision(Collider* a, Collider* b);

    static bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kAllLayers,
                        QueryTriggers triggers = QueryTriggers::Collide);
    static bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                        int layerMask = kAllLayers,
                        QueryTriggers triggers = QueryTriggers::Collide);
    static bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kAllLayers,
                        QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider along the ray, nearest first (ties by instance id).
    static std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction,
                                              float maxDistance = kInfinity,
                                              int layerMask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);
    // The first collider on the segment from start to end.
    static bool linecast(const Vec3& start, const Vec3& end, RaycastHit& hit,
                         int layerMask = kAllLayers,
                         QueryTriggers triggers = QueryTriggers::Collide);
    static bool linecast(const Vec3& start, const Vec3& end, int layerMask = kAllLayers,
                         QueryTriggers triggers = QueryTriggers::Collide);
    // Sweeps a sphere; colliders it overlaps at the start are not reported. hit.point is on the
    // struck collider, hit.distance how far the sphere travelled.
    static bool sphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = kAllLayers,
                           QueryTriggers triggers = QueryTriggers::Collide);
    // Colliders touching or inside the sphere, nearest first by the distance from the centre to
    // each collider's surface (0 when the centre is inside), ties by instance id.
    static std::vector<Collider*> overlapSphere(const Vec3& centre, float radius,
                                                int layerMask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);
    static bool checkSphere(const Vec3& centre, float radius, int layerMask = kAllLayers,
                            QueryTriggers triggers = QueryTriggers::Collide);
    // A ray from the camera through a screen point (pixels, origin bottom left).
    static bool raycastFromScreen(const CameraRay& camera, const Vec2& screenPoint, RaycastHit& hit,
                                  float maxDistance = kInfinity, int layerMask = kAllLayers,
                                  QueryTriggers triggers = QueryTriggers::Collide);

    // A particle hit: onParticleCollision(particleOwner) on the target's behaviours and
    // onParticleCollision(target) on the owner's. Particle systems with collision on report
    // through it (install hooks their sweep up); game code may call it too. Nothing happens
    // when either is inactive.
    static void reportParticleHit(GameObject* target, GameObject* particleOwner);

    // Pushes every transform change to the world now. Queries do it themselves once per frame
    // and physics step, and for colliders added this frame; call this after moving colliders by
    // hand when a query in the same frame must see the move. With auto sync every query does it.
    static void syncTransforms();
    static void setAutoSyncTransforms(bool on);
    static bool autoSyncTransforms();

    // One step of `dt` seconds by hand (tests, tools); the frame's fixed steps call the same.
    static void simulate(float dt);
    // Counts for tests and tools.
    static int colliderCount();
    static int bodyCount();
    static int stepCount();
};

}  // namespace engine
