// Trigger enter / stay / exit: once per pair per step, to both sides and to the body's object.
#include "PhysicsTestSupport.h"

using namespace phystest;

namespace {

// Drives small physics scenes one fixed step at a time and checks the trigger callbacks that come
// out. Recorders on the objects append lines such as "Zone:triggerEnter:Ball" to one shared
// journal, which the tests then count or read in order. Callbacks appear only when a step runs, so
// a test moves or toggles something first, steps, and then looks at the journal. Counts are totals
// since the start of the test, not since the last step.
class PhysicsTriggerTest : public PhysicsTest {
protected:
    // A static trigger box two units wide at the origin, with a recorder.
    GameObject* zone() {
        BoxCollider* z = box("Zone", {0, 0, 0}, Vec3(2));
        z->setIsTrigger(true);
        z->gameObject()->addComponent<Recorder>();
        return z->gameObject();
    }
    // A ball gliding along +X through the origin at 5 units per second, no gravity.
    Rigidbody* glider() {
        Rigidbody* rb = ball("Ball", {-3, 0, 0});
        rb->setUseGravity(false);
        rb->setVelocity({5, 0, 0});
        return rb;
    }
    static std::vector<std::string> linesOf(const std::string& prefix) {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; "Zone:triggerEnter:Ball" with prefix "Zone:" yields "triggerEnter:Ball".
        for (auto& l : journal()) {
            if (l.rfind(prefix, 0) == 0) out.push_back(l.substr(prefix.size()));
        }
        return out;
    }
    // Checks the shape enter, stay x n, exit and returns n.
    static int expectOneVisit(const std::vector<std::string>& lines, const std::string& other) {
        EXPECT_GE(lines.size(), 2u);
        // EXPECT_GE does not stop the function, so this return keeps front() and back() off an
        // empty list.
        if (lines.size() < 2) return 0;
        EXPECT_EQ(lines.front(), "triggerEnter:" + other);
        EXPECT_EQ(lines.back(), "triggerExit:" + other);
        for (size_t i = 1; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i], "triggerStay:" + other);
        return int(lines.size()) - 2;
    }
};

TEST_F(PhysicsTriggerTest, EnterStayAndExitComeOnceEachInOrderToBothSides) {
    zone();
    glider();
    int stepsInside = 0;
    for (int i = 0; i < 80; ++i) {
        Physics::simulate(kStep);
        Vec3 p = findObjectOfType<Rigidbody>()->position();
        // The zone's face is at x = 1, and the further half unit allows for the ball's own extent,
        // as overlap begins before its centre is inside.
        stepsInside += std::abs(p.x) < 1.5f;
    }
    int zoneStays = expectOneVisit(linesOf("Zone:"), "Ball");
    int ballStays = expectOneVisit(linesOf("Ball:"), "Zone");
    EXPECT_EQ(zoneStays, ballStays);
    // One stay per step of overlap, the entering step excepted.
    EXPECT_NEAR(zoneStays, stepsInside - 1, 1);
    // The 3 units from -1.5 to 1.5 take 0.6 seconds at 5 units per second; the lower bound keeps
    // two equal but tiny counts from passing.
    EXPECT_GT(zoneStays, 20);
}

TEST_F(PhysicsTriggerTest, StayRunsEveryStepWhileABodyRestsInside) {
    zone();
    Rigidbody* rb = ball("Ball", {0, 0, 0});
    rb->setUseGravity(false);
    steps(10);
    EXPECT_EQ(countOf("Zone:triggerEnter:Ball"), 1);
    // Ten steps give one enter and nine stays, since the entering step reports no stay.
    EXPECT_EQ(countOf("Zone:triggerStay:Ball"), 9);
    EXPECT_EQ(countOf("Ball:triggerStay:Zone"), 9);
    EXPECT_EQ(countOf("Zone:triggerExit:Ball"), 0);
}

TEST_F(PhysicsTriggerTest, TwoStaticCollidersNeverFireATrigger) {
    zone();
    box("Wall", {0.5f, 0, 0}, Vec3(1))->gameObject()->addComponent<Recorder>();
    steps(5);
    // The wall spans x = 0 to 1, well inside the zone, and both objects record, so an empty
    // journal means the pair was ignored rather than missed.
    EXPECT_TRUE(journal().empty());
}

TEST_F(PhysicsTriggerTest, AKinematicBodyOrAControllerFiresTriggers) {
    zone();
    GameObject* k = make("Kinematic", {0.6f, 0, 0});
    k->addComponent<SphereCollider>();
    k->addComponent<Rigidbody>()->setIsKinematic(true);
    // Three units up is clear of the zone, whose top is at y = 1, so the player has no enter yet.
    GameObject* p = make("Player", {-0.6f, 3, 0});
    auto* cc = p->addComponent<CharacterController>();
    steps(2);
    EXPECT_EQ(countOf("Zone:triggerEnter:Kinematic"), 1);
    EXPECT_EQ(countOf("Zone:triggerEnter:Player"), 0);
    cc->move({0, -2, 0});  // walks into the zone; the zone does not stop it
    EXPECT_NEAR(p->transform()->position().y, 1, 1e-4f);
    // The first step after the move reports the enter and the second the stay.
    steps(2);
    EXPECT_EQ(countOf("Zone:triggerEnter:Player"), 1);
    EXPECT_EQ(countOf("Zone:triggerStay:Player"), 1);
    cc->move({0, 5, 0});
    steps(1);
    EXPECT_EQ(countOf("Zone:triggerExit:Player"), 1);
}

TEST_F(PhysicsTriggerTest, AChildTriggerOfABodyAlsoReportsToTheBodysObject) {
    box("Wall", {0, 0, 0}, Vec3(1))->gameObject()->addComponent<Recorder>();
    GameObject* root = make("Root", {0, 0, 3});
    root->addComponent<Recorder>();
    Rigidbody* rb = root->addComponent<Rigidbody>();
    rb->setUseGravity(false);
    GameObject* blade = GameObject::create("Blade");
    blade->transform()->setParent(root->transform(), false);
    blade->addComponent<Recorder>();
    auto* t = blade->addComponent<SphereCollider>();
    t->setIsTrigger(true);
    EXPECT_EQ(t->attachedRigidbody(), rb);
    steps(1);
    EXPECT_TRUE(journal().empty());
    // The wall ends at z = 0.5, so moving the root here carries the child trigger into it.
    root->transform()->setPosition({0, 0, 0.5f});
    steps(1);
    EXPECT_EQ(countOf("Blade:triggerEnter:Wall"), 1);
    EXPECT_EQ(countOf("Root:triggerEnter:Wall"), 1);
    EXPECT_EQ(countOf("Wall:triggerEnter:Blade"), 1);
    // Exactly three lines: the wall hears of the blade only, not of the root as a second partner.
    EXPECT_EQ(journal().size(), 3u);
}

TEST_F(PhysicsTriggerTest, LeavingTheWorldEndsAPairSilentlyAndComingBackEntersAgain) {
    GameObject* z = zone();
    Rigidbody* rb = ball("Ball", {0, 0, 0});
    rb->setUseGravity(false);
    steps(2);
    z->setActive(false);
    steps(2);
    EXPECT_EQ(countOf("Ball:triggerExit:Zone"), 0);
    EXPECT_EQ(countOf("Zone:triggerExit:Ball"), 0);
    z->setActive(true);
    steps(1);
    // One enter from before the deactivation and one from after it; the pair was forgotten in
    // between, so it does not resume with a stay.
    EXPECT_EQ(countOf("Ball:triggerEnter:Zone"), 2);
    EXPECT_EQ(countOf("Zone:triggerEnter:Ball"), 2);
}

TEST_F(PhysicsTriggerTest, DisabledBehavioursStillHearOfTriggers) {
    GameObject* z = zone();
    z->getComponent<Recorder>()->setEnabled(false);
    ball("Ball", {0, 0, 0})->setUseGravity(false);
    steps(1);
    EXPECT_EQ(countOf("Zone:triggerEnter:Ball"), 1);
}

}  // namespace
