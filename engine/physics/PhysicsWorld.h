#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PairRules.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

class DynamicsWorld;

// The one physics world: Bullet's objects, the proxies of every collider and body in it, the
// pair rules and the contact tracker. Colliders and bodies join and leave it from their enable
// and disable callbacks.
class PhysicsWorld {
public:
    static PhysicsWorld& get();

    void addCollider(Collider* c);
    void removeCollider(Collider* c);
    void forgetCollider(Collider* c);  // destroyed: its ignored pairs go too
    void reshape(Collider* c);         // size, centre or trigger flag changed
    void addBody(Rigidbody* rb);
    // `replace`: colliders left behind become static (or join an outer body) at once.
    void removeBody(Rigidbody* rb, bool replace = true);
    void refreshBody(BodyProxy& b);  // mass, gravity, kinematic or constraints changed

    // Pushes transform changes to Bullet. Stale-only sync runs once per frame and step, plus
    // for what was added this frame.
    void syncTransforms();
    void syncIfStale();
    void pushPose(ColliderProxy& p);  // an own object's pose from its collider, at once
    void pushPose(ColliderProxy& p, const Vec3& pos, const Quat& rot);
    void step(float dt);
    void clear();

    Vec3 gravity() const { return gravity_; }
    void setGravity(const Vec3& g);
    PairRules& rules() { return rules_; }
    void refilter(int layerA, int layerB);  // layer matrix changed
    void refilter(ColliderProxy& p);        // an ignored pair changed
    bool autoSync = false;

    btCollisionWorld& collisionWorld();
    int colliderCount() const { return int(colliders_.size()); }
    int bodyCount() const { return int(bodies_.size()); }
    int stepCount() const { return steps_; }
    const std::vector<std::unique_ptr<BodyProxy>>& bodies() const { return bodies_; }

private:
    PhysicsWorld();
    void createBullet();
    void destroyBullet();
    BodyProxy* findBody(const Collider* c) const;
    void place(ColliderProxy& p, BodyProxy* body, bool rebuild = true);
    void unplace(ColliderProxy& p, bool rebuild = true);
    void makeOwnObject(ColliderProxy& p);
    void rebuildCompound(BodyProxy& b);
    void adoptSubtree(BodyProxy& b, GameObject* go, bool top);
    void syncBody(BodyProxy& b);
    void syncCollider(ColliderProxy& p);
    void syncRecent();
    void prepareBodies(float dt);
    void writeBack();
    void eraseProxy(ColliderProxy* p);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<DynamicsWorld> world_;
    std::vector<std::unique_ptr<ColliderProxy>> colliders_;
    std::vector<std::unique_ptr<BodyProxy>> bodies_;
    PairRules rules_;
    ContactTracker contacts_;
    Vec3 gravity_{0, -9.81f, 0};
    int steps_ = 0;
    int64_t syncedFrame_ = -1;
    int syncedStep_ = -1;
    bool recent_ = false;
};

}  // namespace engine::detail
