// Contacts: enter / stay / exit with points, normals and velocities; ignored pairs and layers;
// destroying and hiding objects in the middle of a contact.
#include "PhysicsTestSupport.h"

#include <cmath>

using namespace phystest;

namespace {

class PhysicsContactTest : public PhysicsTest {};

// Destroys the other object at once from inside the callback.
class Crusher : public Behaviour {
public:
    void onCollisionEnter(const Collision& c) override { destroyImmediate(c.gameObject); }
};

// Switches its own collider off at the first contact, like a spent projectile.
class OneShot : public Behaviour {
public:
    void onCollisionEnter(const Collision&) override {
        getComponent<Collider>()->setEnabled(false);
    }
};

TEST_F(PhysicsContactTest, AFallingBallEntersOnceWithPointNormalAndImpactVelocity) {
    floor()->gameObject()->addComponent<Recorder>();
    Rigidbody* rb = ball("Ball", {0, 2.5f, 0});
    Recorder* rec = rb->gameObject()->getComponent<Recorder>();
    float lastSpeed = 0;
    for (int i = 0; i < 60 && rec->enters == 0; ++i) {
        lastSpeed = -rb->velocity().y;
        Physics::simulate(kStep);
    }
    ASSERT_EQ(rec->enters, 1);
    const Collision& c = rec->lastEnter;
    EXPECT_EQ(c.gameObject->name(), "Floor");
    EXPECT_EQ(c.rigidbody, nullptr);
    ASSERT_GE(c.contactCount(), 1);
    EXPECT_NEAR(c.getContact(0).point.y, 0, 0.05f);
    EXPECT_NEAR(c.getContact(0).point.x, 0, 0.05f);
    EXPECT_NEAR(c.getContact(0).normal.y, 1, 1e-3f);  // from the floor towards the ball
    EXPECT_EQ(c.getContact(0).thisCollider, rb->getComponent<Collider>());
    // The floor's velocity minus the ball's: upwards, about the speed of a 2 m fall.
    EXPECT_NEAR(c.relativeVelocity.y, std::sqrt(2 * 9.81f * 2), 0.5f);
    EXPECT_NEAR(c.relativeVelocity.y, lastSpeed + 9.81f * kStep, 0.3f);
    EXPECT_GT(c.impulse.y, 0);
    EXPECT_EQ(countOf("Floor:collisionEnter:Ball"), 1);

    steps(30);
    EXPECT_EQ(countOf("Ball:collisionEnter:Floor"), 1);
    EXPECT_GE(countOf("Ball:collisionStay:Floor"), 29);
    EXPECT_EQ(countOf("Ball:collisionExit:Floor"), 0);
    EXPECT_NEAR(rb->position().y, 0.5f, 0.02f);

    rb->transform()->setPosition({0, 5, 0});
    steps(1);
    EXPECT_EQ(countOf("Ball:collisionExit:Floor"), 1);
    EXPECT_EQ(countOf("Floor:collisionExit:Ball"), 1);
    steps(5);
    EXPECT_EQ(countOf("Ball:collisionExit:Floor"), 1);
}

TEST_F(PhysicsContactTest, TheBodysObjectHearsOfItsChildCollidersContacts) {
    floor();
    GameObject* root = make("Crate", {0, 2, 0});
    root->addComponent<Recorder>();
    Rigidbody* rb = root->addComponent<Rigidbody>();
    GameObject* part = GameObject::create("Part");
    part->transform()->setParent(root->transform(), false);
    part->addComponent<Recorder>();
    part->addComponent<BoxCollider>();
    steps(100);
    EXPECT_EQ(countOf("Crate:collisionEnter:Floor"), 1);
    EXPECT_EQ(countOf("Part:collisionEnter:Floor"), 1);
    EXPECT_NEAR(rb->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(part->transform()->position().y, 0.5f, 0.02f);  // written back through the parent
}

TEST_F(PhysicsContactTest, IgnoredPairsAndLayersPassThrough) {
    enum class How { Pair, Layers, None };
    for (How how : {How::Pair, How::Layers, How::None}) {
        SetUp();
        BoxCollider* f = floor();
        f->gameObject()->addComponent<Recorder>();
        Rigidbody* rb = ball("Ball", {0, 1, 0}, 0.5f, 9);
        if (how == How::Pair) Physics::ignoreCollision(rb->getComponent<Collider>(), f);
        if (how == How::Layers) Physics::ignoreLayerCollision(9, 0);
        EXPECT_EQ(Physics::getIgnoreCollision(rb->getComponent<Collider>(), f), how == How::Pair);
        EXPECT_EQ(Physics::getIgnoreLayerCollision(0, 9), how == How::Layers);
        steps(40);
        bool through = how != How::None;
        EXPECT_EQ(rb->position().y < -1, through) << int(how);
        EXPECT_EQ(journal().empty(), through) << int(how);
    }
}

TEST_F(PhysicsContactTest, UndoingAnIgnoreLetsTheBodiesMeetAgain) {
    BoxCollider* f = floor();
    Rigidbody* rb = ball("Ball", {0, 0.4f, 0});
    Collider* c = rb->getComponent<Collider>();
    Physics::ignoreCollision(c, f);
    steps(2);
    EXPECT_LT(rb->position().y, 0.4f);
    Physics::ignoreCollision(c, f, false);
    steps(30);
    EXPECT_NEAR(rb->position().y, 0.5f, 0.05f);  // pushed back out on top
    EXPECT_EQ(countOf("Ball:collisionEnter:Floor"), 1);
}

TEST_F(PhysicsContactTest, ASwitchedOffColliderGetsNoFurtherContacts) {
    floor();
    Rigidbody* rb = ball("Slug", {0, 1, 0});
    rb->gameObject()->addComponent<OneShot>();
    steps(40);
    EXPECT_EQ(countOf("Slug:collisionEnter:Floor"), 1);
    EXPECT_EQ(countOf("Slug:collisionStay:Floor"), 0);
    EXPECT_EQ(countOf("Slug:collisionExit:Floor"), 0);
}

TEST_F(PhysicsContactTest, DestroyingAnObjectMidContactGivesItNoCallbackAndNoCrash) {
    std::vector<LogEntry> bad;
    int id = Log::addListener([&](const LogEntry& e) {
        if (e.type == LogType::Exception || e.type == LogType::Error) bad.push_back(e);
    });
    BoxCollider* f = floor();
    f->gameObject()->addComponent<Crusher>();
    f->gameObject()->addComponent<Recorder>();
    Rigidbody* a = ball("A", {0, 0.51f, 0});
    Ref<GameObject> ra(a->gameObject());
    steps(3);
    EXPECT_FALSE(ra);
    // Whichever side hears first: the ball at most gets its enter before it goes, and the
    // floor's later behaviours are not handed a dead object.
    EXPECT_LE(countOf("A:collisionEnter:Floor"), 1);
    EXPECT_EQ(countOf("Floor:collisionEnter:A"), 0);
    for (auto& l : journal()) EXPECT_EQ(l, "A:collisionEnter:Floor");
    EXPECT_EQ(Physics::colliderCount(), 1);
    EXPECT_EQ(Physics::bodyCount(), 0);

    // Destroyed by the frame between steps while resting: nobody is told of it any more.
    destroyImmediate(f->gameObject()->getComponent<Crusher>());
    Rigidbody* c = ball("C", {0, 0.5f, 0});
    frames(3);
    EXPECT_GE(countOf("Floor:collisionStay:C"), 1);
    destroy(c->gameObject());
    frames(1);  // C still takes part in this frame's steps; it goes at the frame's end
    size_t before = journal().size();
    frames(5);
    EXPECT_EQ(journal().size(), before);
    Log::removeListener(id);
    EXPECT_TRUE(bad.empty()) << bad.front().message;
}

TEST_F(PhysicsContactTest, AHiddenBodyLeavesAtOnceAndComesBackWhenShown) {
    floor()->gameObject()->addComponent<Recorder>();
    Rigidbody* rb = ball("Ball", {0, 0.5f, 0});
    steps(3);
    rb->gameObject()->setActive(false);
    EXPECT_EQ(Physics::bodyCount(), 0);
    EXPECT_FALSE(Physics::raycast({0, 5, 0}, {0, -1, 0}, 4.6f));
    steps(3);
    EXPECT_EQ(countOf("Floor:collisionExit:Ball"), 0);
    rb->gameObject()->setActive(true);
    EXPECT_TRUE(Physics::raycast({0, 5, 0}, {0, -1, 0}, 4.6f));
    steps(3);
    EXPECT_EQ(countOf("Floor:collisionEnter:Ball"), 2);
    EXPECT_NEAR(rb->position().y, 0.5f, 0.05f);
}

}  // namespace
