/*
 * Turns the static calls of Physics into work on the one PhysicsWorld: settings go to its gravity
 * and rules, and queries are checked, cut to a finite length and handed to WorldQueries. A query
 * gives up early on unusable input, then calls prepare, which syncs the world before it is read.
 * Shorter overloads lead to the fuller ones, so single rays and segments share the checks of one
 * raycast. install ties stepping and clearing to the engine's phases; PhysicsWorld::get calls it,
 * so reaching the world is enough to set it up.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Messenger.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeMath.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WorldQueries.h"

namespace engine {

using detail::PhysicsWorld;
using detail::QueryFilter;
using detail::WorldQueries;

namespace {

QueryFilter filterFor(int layerMask, QueryTriggers triggers) {
    QueryFilter f;
    f.layerMask = layerMask;
    f.triggers = triggers == QueryTriggers::Collide;
    return f;
}

// Ready for a query: transforms pushed, the distance made finite.
WorldQueries prepare() {
    PhysicsWorld& w = PhysicsWorld::get();
    // Has to come before the query: otherwise it could read poses from before the moves of this
    // frame or the last step.
    w.syncIfStale();
    return WorldQueries(w.collisionWorld());
}

// A query fed a NaN or an infinite point finds nothing rather than upsetting Bullet.
bool usable(const Vec3& a, const Vec3& b = Vec3(0)) {
    return detail::ShapeMath::finite(a) && detail::ShapeMath::finite(b);
}

float queryLength(float maxDistance) {
    // Written as a negated test so that NaN also gives 0, which the callers take as nothing to
    // search. Infinity becomes 100000, 250 stays 250 and -1 gives 0.
    if (!(maxDistance > 0)) return 0;
    return std::min(maxDistance, Physics::kMaxQueryDistance);
}

bool validLayer(int layer, const char* what) {
    if (layer >= 0 && layer <= 31) return true;
    Log::error(std::string("Physics :: ") + what + " : layer " + std::to_string(layer) +
               " is not 0-31");
    return false;
}

// Particles meet the solid colliders of the world, as a segment per particle and step.
class ParticleSweep : public ParticleCollisionWorld {
public:
    GameObject* firstHit(const Vec3& from, const Vec3& to, int layerMask) override {
        RaycastHit hit;
        // Triggers are left out, so particles fly through them. A particle that did not move gives
        // a zero direction, which raycast refuses, so it hits nothing.
        if (!Physics::linecast(from, to, hit, layerMask, QueryTriggers::Ignore)) return nullptr;
        return hit.gameObject;
    }
    void report(GameObject* target, GameObject* owner) override {
        Physics::reportParticleHit(target, owner);
    }
};

}  // namespace

void Physics::install() {
    static bool installed = false;
    if (installed) return;
    // Set before the rest, so a nested call returns at once. A second pass would add the FixedStep
    // hook again and step the world twice per fixed step.
    installed = true;
    registerClass<BoxCollider>();
    registerClass<SphereCollider>();
    registerClass<CapsuleCollider>();
    registerClass<MeshCollider>();
    registerClass<CharacterController>();
    registerClass<Rigidbody>();
    // Static because ParticleSystem is handed its address, which must stay valid after this call.
    static ParticleSweep particles;
    ParticleSystem::setCollisionWorld(&particles);
    Engine& e = Engine::get();
    e.addHook(Phase::FixedStep, [] { PhysicsWorld::get().step(Time::fixedDeltaTime()); });
    e.addHook(Phase::Reset, [] { PhysicsWorld::get().clear(); });
}

Vec3 Physics::gravity() {
    return PhysicsWorld::get().gravity();
}
void Physics::setGravity(const Vec3& g) {
    PhysicsWorld::get().setGravity(g);
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
    if (!validLayer(a, "ignoreLayerCollision") || !validLayer(b, "ignoreLayerCollision")) return;
    PhysicsWorld& w = PhysicsWorld::get();
    w.rules().ignoreLayers(a, b, ignore);
    // Bullet keeps the pairs it has already found, so both layers go through the broadphase again.
    // The rule must be stored first, as refiltering asks it.
    w.refilter(a, b);
}

bool Physics::getIgnoreLayerCollision(int a, int b) {
    if (!validLayer(a, "getIgnoreLayerCollision") || !validLayer(b, "getIgnoreLayerCollision")) {
        return false;
    }
    return !PhysicsWorld::get().rules().layersCollide(a, b);
}

void Physics::ignoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b || a == b) return;
    PhysicsWorld& w = PhysicsWorld::get();
    // The rule is kept by instance id, not by proxy, so it can be set for a collider that is not
    // in the world and survives its proxy being removed and made again.
    w.rules().ignorePair(a->instanceId(), b->instanceId(), ignore);
    for (Collider* c : {a, b}) {
        if (c->proxy_) w.refilter(*c->proxy_);
    }
}

bool Physics::getIgnoreCollision(Collider* a, Collider* b) {
    if (!a || !b) return false;
    return PhysicsWorld::get().rules().pairIgnored(a->instanceId(), b->instanceId());
}

bool Physics::raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggers triggers) {
    // The direction gives only the heading: (0, 0, 10) casts like (0, 0, 1), and maxDistance stays
    // in world units.
    Vec3 dir = math::normalizeSafe(direction);
    float length = queryLength(maxDistance);
    // A zero direction, a NaN point or a distance of 0 ends here, before any sync and with hit
    // untouched.
    if (!usable(origin, dir) || dir == Vec3(0) || length <= 0) return false;
    return prepare().raycast(origin, dir, length, filterFor(layerMask, triggers), hit);
}

bool Physics::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
                      QueryTriggers triggers) {
    RaycastHit hit;
    return raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggers triggers) {
    return raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::raycastAll(const Vec3& origin, const Vec3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggers triggers) {
    Vec3 dir = math::normalizeSafe(direction);
    float length = queryLength(maxDistance);
    if (!usable(origin, dir) || dir == Vec3(0) || length <= 0) return {};
    return prepare().raycastAll(origin, dir, length, filterFor(layerMask, triggers));
}

bool Physics::linecast(const Vec3& start, const Vec3& end, RaycastHit& hit, int layerMask,
                       QueryTriggers triggers) {
    // From (0, 0, 0) to (0, 0, 5) this is a ray along z with maxDistance 5. Equal ends give length
    // 0, which raycast answers with false.
    return raycast(start, end - start, hit, glm::distance(start, end), layerMask, triggers);
}

bool Physics::linecast(const Vec3& start, const Vec3& end, int layerMask, QueryTriggers triggers) {
    RaycastHit hit;
    return linecast(start, end, hit, layerMask, triggers);
}

bool Physics::sphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggers triggers) {
    Vec3 dir = math::normalizeSafe(direction);
    float length = queryLength(maxDistance);
    if (!usable(origin, dir) || dir == Vec3(0) || length <= 0 || !(radius > 0) ||
        !std::isfinite(radius)) {
        return false;
    }
    btSphereShape sphere(radius);
    WorldQueries::SweepHit s;
    // The sweep needs an end point, so an infinite maxDistance must already have been cut to
    // length; origin plus infinity would not be finite.
    if (!prepare().sweep(sphere, origin, origin + dir * length, filterFor(layerMask, triggers),
                         false, s)) {
        return false;
    }
    // The fraction is the part of the sweep covered at the hit: 0.25 of a length of 8 gives a
    // distance of 2. hit is written only on success.
    WorldQueries::fill(hit, *s.proxy, s.point, s.normal, s.fraction * length);
    return true;
}

std::vector<Collider*> Physics::overlapSphere(const Vec3& centre, float radius, int layerMask,
                                              QueryTriggers triggers) {
    if (!usable(centre) || !(radius >= 0) || !std::isfinite(radius)) return {};
    btSphereShape sphere(std::max(radius, 1e-4f));
    btTransform pose(btQuaternion(0, 0, 0, 1), detail::toBt(centre));
    auto touches = prepare().touching(sphere, pose, filterFor(layerMask, triggers));
    // Turns a separation from the sphere's skin into a distance from its centre. Radius 2 and
    // separation -0.5 give 1.5; separation -3 would give -1 and is raised to 0, the centre being
    // inside.
    auto surface = [radius](const WorldQueries::Touch& t) {
        return std::max(0.f, radius + t.separation);
    };
    std::sort(touches.begin(), touches.end(), [&](const auto& a, const auto& b) {
        float da = surface(a), db = surface(b);
        if (da != db) return da < db;
        // Colliders around the centre all tie at 0, so the id keeps their order independent of how
        // Bullet found them.
        return a.proxy->id < b.proxy->id;
    });
    std::vector<Collider*> out;
    out.reserve(touches.size());
    for (auto& t : touches) out.push_back(t.proxy->collider);
    return out;
}

bool Physics::checkSphere(const Vec3& centre, float radius, int layerMask, QueryTriggers triggers) {
    return !overlapSphere(centre, radius, layerMask, triggers).empty();
}

bool Physics::raycastFromScreen(const CameraRay& camera, const Vec2& screenPoint, RaycastHit& hit,
                                float maxDistance, int layerMask, QueryTriggers triggers) {
    return raycast(camera.screenPointToRay(screenPoint), hit, maxDistance, layerMask, triggers);
}

void Physics::reportParticleHit(GameObject* target, GameObject* particleOwner) {
    // A hidden object can be neither hit nor hitting.
    if (!target || !particleOwner || !target->activeInHierarchy() ||
        !particleOwner->activeInHierarchy()) {
        return;
    }
    // A callback may destroy either object, so both are held as Ref and the one passed along is
    // tested again before each behaviour.
    Ref<GameObject> t(target), o(particleOwner);
    detail::Messenger::toBehaviours(target, "onParticleCollision", [&](Behaviour* b) {
        if (o) b->onParticleCollision(o.get());
    });
    // With the target gone there is nothing to name to the owner, so its behaviours are not
    // called.
    if (!t) return;
    detail::Messenger::toBehaviours(o.get(), "onParticleCollision", [&](Behaviour* b) {
        if (t) b->onParticleCollision(t.get());
    });
}

void Physics::syncTransforms() {
    // Runs the full pass even when this frame and step were already synced, which syncIfStale
    // would skip.
    PhysicsWorld::get().syncTransforms();
}
void Physics::setAutoSyncTransforms(bool on) {
    PhysicsWorld::get().autoSync = on;
}
bool Physics::autoSyncTransforms() {
    return PhysicsWorld::get().autoSync;
}
void Physics::simulate(float dt) {
    // Advances the same world as the FixedStep hook, so a call by hand comes on top of the frame's
    // own steps. A dt not above 0 does nothing.
    PhysicsWorld::get().step(dt);
}
int Physics::colliderCount() {
    return PhysicsWorld::get().colliderCount();
}
int Physics::bodyCount() {
    return PhysicsWorld::get().bodyCount();
}
int Physics::stepCount() {
    return PhysicsWorld::get().stepCount();
}

}  // namespace engine
