// The world's sync reads a collider's pose and scale in one walk up its hierarchy: it must give
// what the transform's own accessors give, bit for bit, at any depth.
#include "PhysicsTestSupport.h"

using namespace phystest;

namespace {

class PoseSync : public PhysicsTest {};

TEST_F(PoseSync, OneWalkGivesTheTransformsOwnPoseAndScaleAtAnyDepth) {
    for (int depth : {1, 2, 7, 70}) {  // past 64 the walk falls back to the accessors
        GameObject* root = GameObject::create("Root");
        root->transform()->setPosition({3, -1, 2});
        root->transform()->setEulerAngles({10, 20, 30});
        root->transform()->setLocalScale({2, 1, 0.5f});
        Transform* t = root->transform();
        for (int i = 1; i < depth; ++i) {
            GameObject* child = GameObject::create("Part");
            child->transform()->setParent(t, false);
            child->transform()->setLocalPosition({0.1f * float(i), 0.3f, -0.2f});
            child->transform()->setLocalEulerAngles({7.f * float(i), -13.f, 3.f * float(i)});
            child->transform()->setLocalScale({1.1f, 0.9f, 1.f + 0.01f * float(i)});
            t = child->transform();
        }
        auto* box = t->gameObject()->addComponent<BoxCollider>();
        box->setCenter({1, 2, 3});
        Vec3 pos, scale;
        Quat rot;
        box->shapePoseAndScale(pos, rot, scale);
        EXPECT_EQ(pos, t->transformPoint({1, 2, 3})) << "depth " << depth;
        EXPECT_EQ(rot, t->rotation()) << "depth " << depth;
        EXPECT_EQ(scale, t->lossyScale()) << "depth " << depth;
        destroyImmediate(root);
    }
}

TEST_F(PoseSync, AColliderDeepInAMovedHierarchyIsFoundWhereItNowIs) {
    GameObject* root = GameObject::create("Root");
    GameObject* arm = GameObject::create("Arm");
    arm->transform()->setParent(root->transform(), false);
    arm->transform()->setLocalPosition({0, 0, 5});
    GameObject* hand = GameObject::create("Hand");
    hand->transform()->setParent(arm->transform(), false);
    hand->addComponent<BoxCollider>();
    Engine::get().frame(kStep);
    RaycastHit hit;
    EXPECT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 20));
    // Turn the root a quarter round: the hand is now at +X.
    root->transform()->setEulerAngles({0, 90, 0});
    Engine::get().frame(kStep);
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 20));
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {1, 0, 0}, hit, 20));
    EXPECT_EQ(hit.collider->gameObject(), hand);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

}  // namespace
