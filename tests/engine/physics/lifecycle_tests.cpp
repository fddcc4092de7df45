// The module in the engine: data files, install and reset, layers within one body, particles.
#include "PhysicsTestSupport.h"

#include <memory>

#include "engine/scene/ObjectBuilder.h"

using namespace phystest;

namespace {

// Checks how the physics world fills, empties and restarts along with the engine and its objects.
// Colliders and bodies come from parsed scene data or from code, and the tests watch counts,
// attachment and ray hits as objects load, wake, get destroyed or are reset. Scene data passes
// through build, resolve and finishLoad in that order, and its colliders join the world only at
// the last of these. The remaining tests cover layers within one compound body and the two-sided
// particle report.
class PhysicsLifecycleTest : public PhysicsTest {};

// One root body with a collider of its own and four children, so a single load covers every
// collider type and the attachment of children to a body above them. Child positions are local:
// Ground at -5 ends up at world height 0, and Player stands 20 units aside, out of the way of the
// ray cast.
const char* kCrate = R"({
  "name": "Crate", "layer": 3, "position": [0, 5, 0],
  "components": [
    {"type": "BoxCollider", "fields": {"center": [0, 0.5, 0], "size": [2, 1, 2], "isTrigger": false}},
    {"type": "Rigidbody", "fields": {"mass": 3, "useGravity": false, "isKinematic": true,
                                     "drag": 0.5, "angularDrag": 0.1, "constraints": 112}}
  ],
  "children": [
    {"name": "Zone", "components": [
      {"type": "SphereCollider", "fields": {"radius": 2, "isTrigger": true, "center": [1, 0, 0]}}]},
    {"name": "Arm", "components": [
      {"type": "CapsuleCollider", "fields": {"radius": 0.2, "height": 3, "direction": 2}}]},
    {"name": "Ground", "position": [0, -5, 0], "components": [
      {"type": "MeshCollider", "fields": {"vertices": [[-5, 0, -5], [-5, 0, 5], [5, 0, 5]],
                                          "indices": [0, 1, 2]}}]},
    {"name": "Player", "position": [20, 0, 0], "components": [
      {"type": "CharacterController", "fields": {"height": 1.8, "radius": 0.4, "slopeLimit": 50,
        "stepOffset": 0.4, "skinWidth": 0.05, "minMoveDistance": 0, "center": [0, 0.9, 0]}}]}
  ]
})";

TEST_F(PhysicsLifecycleTest, SceneDataCreatesEveryComponentWithItsFields) {
    auto doc = std::make_shared<const Json>(Json::parse(kCrate));
    ObjectBuilder builder("test", Engine::get().activeScene());
    GameObject* root = builder.build(doc, *doc, nullptr);
    // Runs after the whole tree is built, and the error count is read only then, so problems from
    // both stages are included.
    builder.resolve();
    ASSERT_EQ(builder.errorCount(), 0);
    EXPECT_EQ(Physics::colliderCount(), 0);  // asleep until the load finishes
    Engine::get().finishLoad({root});

    auto* boxc = root->getComponent<BoxCollider>();
    auto* rb = root->getComponent<Rigidbody>();
    ASSERT_TRUE(boxc && rb);
    EXPECT_EQ(boxc->center(), Vec3(0, 0.5f, 0));
    EXPECT_EQ(boxc->size(), Vec3(2, 1, 2));
    EXPECT_EQ(rb->mass(), 3);
    EXPECT_FALSE(rb->useGravity());
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_EQ(rb->drag(), 0.5f);
    EXPECT_EQ(rb->angularDrag(), 0.1f);
    // The data sets this through the number in `constraints`, not through a field of its own.
    EXPECT_TRUE(rb->freezeRotation());
    auto* zone = GameObject::find("Crate/Zone")->getComponent<SphereCollider>();
    EXPECT_TRUE(zone->isTrigger());
    EXPECT_EQ(zone->radius(), 2);
    EXPECT_EQ(zone->center(), Vec3(1, 0, 0));
    auto* arm = GameObject::find("Crate/Arm")->getComponent<CapsuleCollider>();
    EXPECT_EQ(arm->direction(), 2);
    EXPECT_EQ(arm->height(), 3);
    EXPECT_EQ(arm->radius(), 0.2f);
    auto* mesh = GameObject::find("Crate/Ground")->getComponent<MeshCollider>();
    EXPECT_EQ(mesh->triangleCount(), 1);
    auto* cc = GameObject::find("Crate/Player")->getComponent<CharacterController>();
    EXPECT_EQ(cc->height(), 1.8f);
    EXPECT_EQ(cc->radius(), 0.4f);
    EXPECT_EQ(cc->slopeLimit(), 50);
    EXPECT_EQ(cc->stepOffset(), 0.4f);
    EXPECT_EQ(cc->skinWidth(), 0.05f);
    EXPECT_EQ(cc->center(), Vec3(0, 0.9f, 0));

    // The character controller counts as a collider, next to the box, sphere, capsule and mesh,
    // but it adds no body.
    EXPECT_EQ(Physics::colliderCount(), 5);
    EXPECT_EQ(Physics::bodyCount(), 1);
    for (Collider* c : {static_cast<Collider*>(boxc), static_cast<Collider*>(zone),
                        static_cast<Collider*>(arm), static_cast<Collider*>(mesh)}) {
        // The three child colliders have no Rigidbody of their own and must find the one on the
        // root.
        EXPECT_EQ(c->attachedRigidbody(), rb) << c->name();
    }
    RaycastHit hit;
    // Triggers have to be ignored here: the zone is a sphere of radius 2 around (1, 5, 0), so at x
    // = 0 its surface is at 5 + sqrt(3) = 6.73, above the box. The box's top is at 5 + 0.5 + 0.5 =
    // 6.
    ASSERT_TRUE(Physics::raycast({0, 10, 0}, {0, -1, 0}, hit, 100, Physics::kAllLayers,
                                 QueryTriggers::Ignore));
    EXPECT_EQ(hit.collider, boxc);
    EXPECT_NEAR(hit.point.y, 6, 1e-3f);
}

TEST_F(PhysicsLifecycleTest, ResetEmptiesTheWorldAndRestoresTheSettings) {
    floor();
    ball("Ball", {0, 3, 0});
    // These three settings are moved away from their defaults so that the checks after the reset
    // can tell a restored value from an untouched one.
    Physics::setGravity({0, -1, 0});
    Physics::ignoreLayerCollision(1, 2);
    Physics::setAutoSyncTransforms(true);
    // Makes the step count non-zero before the reset.
    frames(3);
    Engine::reset();
    EXPECT_EQ(Physics::colliderCount(), 0);
    EXPECT_EQ(Physics::bodyCount(), 0);
    EXPECT_EQ(Physics::stepCount(), 0);
    EXPECT_EQ(Physics::gravity(), Vec3(0, -9.81f, 0));
    EXPECT_FALSE(Physics::getIgnoreLayerCollision(1, 2));
    EXPECT_FALSE(Physics::autoSyncTransforms());
    EXPECT_FALSE(Physics::raycast({0, 10, 0}, {0, -1, 0}));
}

TEST_F(PhysicsLifecycleTest, InstallingTwiceStillStepsOncePerFixedStep) {
    Physics::install();
    Physics::install();
    // If each install added another step callback, ten frames would give more than ten steps.
    frames(10);  // 0.2 s
    EXPECT_EQ(Physics::stepCount(), 10);
}

TEST_F(PhysicsLifecycleTest, AnInactiveObjectJoinsWhenFirstShownAndADestroyedColliderLeaves) {
    GameObject* go = make("Late", {0, 0, 5});
    // Switched off before the collider is added, so the collider has never been active when
    // inWorld() is first asked.
    go->setActive(false);
    auto* c = go->addComponent<BoxCollider>();
    EXPECT_FALSE(c->inWorld());
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
    go->setActive(true);
    EXPECT_TRUE(c->inWorld());
    EXPECT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
    destroy(c);
    // destroy() is given a frame to take effect, unlike destroyImmediate() in the next test.
    frames(1);
    EXPECT_EQ(Physics::colliderCount(), 0);
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(PhysicsLifecycleTest, IgnoredPairsGoWithTheirColliders) {
    BoxCollider* a = box("A", {0, 0, 0}, Vec3(1));
    BoxCollider* b = box("B", {3, 0, 0}, Vec3(1));
    Physics::ignoreCollision(a, b);
    // Asked in the opposite order, because an ignored pair has no direction.
    EXPECT_TRUE(Physics::getIgnoreCollision(b, a));
    // Saved now, as b must not be touched once its object is destroyed.
    uint64_t bid = b->instanceId();
    destroyImmediate(b->gameObject());
    // Same place and size as B, so only its identity sets it apart; the old pair must not pass on
    // to it.
    BoxCollider* c = box("C", {3, 0, 0}, Vec3(1));
    EXPECT_NE(c->instanceId(), bid);
    EXPECT_FALSE(Physics::getIgnoreCollision(a, c));
}

TEST_F(PhysicsLifecycleTest, CollidersOfOneBodyKeepTheirOwnLayers) {
    floor();
    GameObject* root = make("Body", {0, 3, 0});
    Rigidbody* rb = root->addComponent<Rigidbody>();
    // Without this the body could tip over instead of coming to rest upright.
    rb->setFreezeRotation(true);
    GameObject* low =
        GameObject::create("Low");  // one below the body, on a layer the floor ignores
    low->setLayer(9);
    low->transform()->setParent(root->transform(), false);
    low->transform()->setLocalPosition({0, -1, 0});
    low->addComponent<SphereCollider>();
    root->addComponent<SphereCollider>();
    Physics::ignoreLayerCollision(9, 0);
    // Three seconds, while the fall of 2.5 units takes about 0.7. If the lower sphere touched the
    // floor, the body would rest at 1.5 instead of 0.5.
    steps(150);
    // Resting on the upper sphere, the lower one sunk into the floor.
    EXPECT_NEAR(rb->position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsLifecycleTest, AParticleHitIsReportedToBothSides) {
    GameObject* target = make("Target", {0, 0, 0});
    target->addComponent<Recorder>();
    GameObject* flame = make("Flame", {0, 0, 0});
    flame->addComponent<Recorder>();
    Physics::reportParticleHit(target, flame);
    // The order is part of the check: the object that was hit hears of it before the source of the
    // particles.
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"Target:particle:Flame", "Flame:particle:Target"}));
    target->setActive(false);
    Physics::reportParticleHit(target, flame);
    Physics::reportParticleHit(nullptr, flame);
    // The journal still holds the first two entries, so neither the inactive target nor the null
    // one led to a report, not even to the flame.
    EXPECT_EQ(journal().size(), 2u);
}

}  // namespace
