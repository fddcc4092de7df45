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

// The sync leaves what stood still as it was read; every way of moving a collider after it
// has rested a few frames must still reach the world by the next frame.
TEST_F(PoseSync, WhateverMovesAColliderThatHasRestedIsSeenTheNextFrame) {
    enum class Move { Own, Grandparent, Translate, Grow, Reparent, Around, Layer, Body, Member };
    struct Case {
        const char* what;
        Move move;
        Vec3 rayFrom, rayDir;  // must hit the hand now
        float distance;
    };
    const Case cases[] = {
        {"its own object moved", Move::Own, {0, 3, 0}, {0, 0, 1}, 4.5f},
        {"its grandparent turned", Move::Grandparent, {0, 0, 0}, {1, 0, 0}, 4.5f},
        {"its parent translated", Move::Translate, {0, 0, 0}, {0, 0, 1}, 6.5f},
        {"its parent grown", Move::Grow, {0, 0, 0}, {0, 0, 1}, 13.5f},
        {"moved under another object", Move::Reparent, {0, 0, 0}, {0, 0, -1}, 4.5f},
        {"its parent turned about a point", Move::Around, {0, 0, 0}, {0, 0, -1}, 4.5f},
        {"put on another layer only", Move::Layer, {0, 0, 0}, {0, 0, 1}, 4.5f},
        {"its kinematic body moved", Move::Body, {0, 0, 0}, {0, 0, 1}, 6.5f},
        {"moved within its resting body", Move::Member, {0, 0, 0}, {0, 0, 1}, 6.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        GameObject* other = make("Other", {0, 0, -10});
        GameObject* root = make("Root", {0, 0, 0});
        GameObject* arm = make("Arm", {0, 0, 0});
        arm->transform()->setParent(root->transform(), false);
        GameObject* hand = make("Hand", {0, 0, 5});
        hand->transform()->setParent(arm->transform(), true);
        hand->addComponent<BoxCollider>();
        if (c.move == Move::Body || c.move == Move::Member)
            arm->addComponent<Rigidbody>()->setIsKinematic(true);
        frames(3);
        ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, 20));
        int mask = Physics::kAllLayers;
        switch (c.move) {
            case Move::Own:
                hand->transform()->setPosition({0, 3, 5});
                break;
            case Move::Grandparent:
                root->transform()->setEulerAngles({0, 90, 0});
                break;
            case Move::Translate:
                arm->transform()->translate({0, 0, 2});
                break;
            case Move::Grow:
                arm->transform()->setLocalScale({3, 3, 3});
                break;
            case Move::Reparent:
                hand->transform()->setParent(other->transform(), false);
                break;
            case Move::Around:
                arm->transform()->rotateAround({0, 0, 0}, {0, 1, 0}, 180);
                break;
            case Move::Body:
                arm->transform()->setPosition({0, 0, 2});
                break;
            case Move::Member:
                hand->transform()->setLocalPosition({0, 0, 7});
                break;
            case Move::Layer:
                hand->setLayer(3);
                mask = 1 << 3;
                break;
        }
        for (int frame = 0; frame < 3; ++frame) {  // seen at once, and it stays there
            frames(1);
            RaycastHit hit;
            ASSERT_TRUE(Physics::raycast(c.rayFrom, c.rayDir, hit, 20, mask));
            EXPECT_EQ(hit.collider->gameObject(), hand);
            EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        }
    }
}

// A body the step moved is written back and not read again; its riders are, and a move by the
// game after the step is seen by the next query.
TEST_F(PoseSync, WhatTheStepMovedIsSeenWhereItIsAndWhereTheGameThenPutsIt) {
    enum class After { Nothing, Teleport };
    struct Case {
        const char* what;
        After after;
        bool rider;  // aim at the trigger that rides the body, else at the body
    };
    const Case cases[] = {
        {"a trigger riding a falling body is where the body fell to", After::Nothing, true},
        {"a fallen body put back by its transform", After::Teleport, false},
        {"the trigger of a fallen body put back", After::Teleport, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Rigidbody* body = ball("Ball", {0, 20, 5});
        GameObject* tag = make("Tag", {0, 0, 0});
        tag->transform()->setParent(body->transform(), false);
        tag->transform()->setLocalPosition({3, 0, 0});
        auto* trigger = tag->addComponent<SphereCollider>();
        trigger->setRadius(0.5f);
        trigger->setIsTrigger(true);
        frames(50);
        ASSERT_LT(body->transform()->position().y, 16.f) << "it fell";
        if (c.after == After::Teleport) body->transform()->setPosition({0, 30, 5});
        Vec3 aim = c.rider ? tag->transform()->position() : body->transform()->position();
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast(aim - Vec3(0, 0, 5), {0, 0, 1}, hit, 20));
        EXPECT_EQ(hit.collider->gameObject(), c.rider ? tag : body->gameObject());
        EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    }
}

}  // namespace
