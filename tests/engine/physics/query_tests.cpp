// Ray casts, sweeps and overlaps: nearest hits, ordering, masks, triggers and geometry.
#include "PhysicsTestSupport.h"

#include "engine/physics/CameraRay.h"

using namespace phystest;

namespace {

// Places colliders at known spots and checks what rays, sweeps and overlap queries find there.
// Many tests start with row(), whose three boxes on separate layers lie on one line, so that
// hiding, masking or skipping one reveals the next. Expected distances are worked out from the
// geometry, with tolerances for the solver's rounding. Queries see changes to a collider's own
// shape, layer or enabled state at once, whereas a moved transform is seen after a sync or in a
// later frame.
class PhysicsQueryTest : public PhysicsTest {
protected:
    // Three unit boxes straight ahead along +Z at 5, 10 and 15.
    void row() {
        // A unit box reaches half a unit each way, so the near faces are at 4.5, 9.5 and 14.5;
        // many expected distances below rest on these. The separate layers let a mask pick out one
        // box.
        a = box("A", {0, 0, 5}, Vec3(1), 8);
        b = box("B", {0, 0, 10}, Vec3(1), 9);
        c = box("C", {0, 0, 15}, Vec3(1), 10);
    }
    // Null until row() has run, so a test that uses them has to call it first.
    BoxCollider *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(PhysicsQueryTest, RaycastGivesTheNearestHitWithPointNormalAndDistance) {
    row();
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 3}, hit));  // direction need not be unit
    EXPECT_EQ(hit.collider, a);
    EXPECT_EQ(hit.gameObject, a->gameObject());
    EXPECT_EQ(hit.transform, a->transform());
    // The boxes have no Rigidbody, and a hit on such a collider carries none.
    EXPECT_EQ(hit.rigidbody, nullptr);
    // Measured in world units although the direction has length 3; counted in direction lengths it
    // would be 1.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);

    auto all = Physics::raycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, a);
    EXPECT_EQ(all[1].collider, b);
    EXPECT_EQ(all[2].collider, c);
    EXPECT_NEAR(all[2].distance, 14.5f, 1e-3f);
}

TEST_F(PhysicsQueryTest, LayerMaskAndDistanceDecideWhatIsHit) {
    row();
    struct Case {
        int mask;
        float maxDistance;
        const char* expected;  // nullptr: no hit
    };
    // The last two rows lie on either side of B's near face at 9.5, and the limit of 4 ends before
    // A's at 4.5. The mask ~(1 << 8) drops only A's layer.
    const Case cases[] = {
        {Physics::kAllLayers, Physics::kInfinity, "A"},
        {~(1 << 8), Physics::kInfinity, "B"},
        {1 << 10, Physics::kInfinity, "C"},
        {1 << 3, Physics::kInfinity, nullptr},
        {Physics::kAllLayers, 4.f, nullptr},
        {~(1 << 8), 9.6f, "B"},
        {~(1 << 8), 9.4f, nullptr},
    };
    for (const Case& k : cases) {
        RaycastHit hit;
        bool got = Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, k.maxDistance, k.mask);
        SCOPED_TRACE(std::to_string(k.mask) + " / " + std::to_string(k.maxDistance));
        // Stops the test on a mismatch, so the name is read only from a hit that exists.
        ASSERT_EQ(got, k.expected != nullptr);
        if (got) {
            EXPECT_EQ(hit.gameObject->name(), k.expected);
        }
    }
}

TEST_F(PhysicsQueryTest, TriggersAreHitUnlessTheQueryIgnoresThem) {
    row();
    a->setIsTrigger(true);
    RaycastHit hit;
    // Without a trigger argument, triggers count as hits.
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, a);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, Physics::kAllLayers,
                                 QueryTriggers::Ignore));
    EXPECT_EQ(hit.collider, b);
    // The trigger A drops out, which leaves B and C.
    EXPECT_EQ(Physics::raycastAll({0, 0, 0}, {0, 0, 1}, Physics::kInfinity, Physics::kAllLayers,
                                  QueryTriggers::Ignore)
                  .size(),
              2u);
}

TEST_F(PhysicsQueryTest, ARayStartingInsideAColliderDoesNotHitIt) {
    row();
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 5}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, b);
    // Measured from the start inside A: 9.5 - 5 = 4.5. A's far face at 5.5 is passed without a
    // hit.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // A segment from inside the caster's own box to a point past the next one.
    ASSERT_TRUE(Physics::linecast({0, 0, 5.2f}, {0, 0, 12}, hit));
    EXPECT_EQ(hit.collider, b);
    // The segment ends at 9, short of B, so it would report a hit only if leaving A counted as
    // one.
    EXPECT_FALSE(Physics::linecast({0, 0, 5.2f}, {0, 0, 9}));
}

TEST_F(PhysicsQueryTest, ShapesAreHitWhereTheirGeometryIs) {
    // Capsules along each axis, boxes scaled and turned, a sphere offset by its centre.
    auto* cx = make("CX", {0, 0, 10})->addComponent<CapsuleCollider>();
    cx->setDirection(0);
    cx->setRadius(0.5f);
    // The height includes both round ends: the straight part reaches 4 / 2 - 0.5 = 1.5 from the
    // middle, and the ends reach 2.
    cx->setHeight(4);
    auto* scaled = box("Scaled", {10, 0, 10}, Vec3(1));
    scaled->transform()->setLocalScale({2, 2, 2});
    auto* turned = box("Turned", {20, 0, 10}, {1, 1, 4});
    turned->transform()->setEulerAngles({0, 90, 0});
    auto* off = sphere("Off", {30, 0, 10}, 0.5f);
    off->setCenter({0, 0, -2});

    struct Case {
        Vec3 origin, dir;
        const char* name;
        float distance;
    };
    // The first ray passes the end cap 0.3 beside its centre at x = 1.5, where the surface is
    // sqrt(0.25 - 0.09) = 0.4 nearer: 10 - 0.4 = 9.6. The scaled box has half size 1, giving 9.
    // The turned box is 4 long on X, so it starts at x = 18, one unit from 17. The offset sphere
    // is centred at z = 8 and is met at 7.5.
    const Case cases[] = {
        {{1.8f, 0, 0}, {0, 0, 1}, "CX", 9.6f},  // on the end cap
        {{-1.5f, 5, 10}, {0, -1, 0}, "CX", 4.5f}, {{10, 0, 0}, {0, 0, 1}, "Scaled", 9.f},
        {{20, 0, 0}, {0, 0, 1}, "Turned", 9.5f},  {{17, 0, 10}, {1, 0, 0}, "Turned", 1.f},
        {{30, 0, 0}, {0, 0, 1}, "Off", 7.5f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast(k.origin, k.dir, hit));
        EXPECT_EQ(hit.gameObject->name(), k.name);
        EXPECT_NEAR(hit.distance, k.distance, 2e-3f);
    }
    EXPECT_FALSE(Physics::raycast({2.2f, 0, 0}, {0, 0, 1}, 100));  // past the capsule's end
    // The bounds are in world space and include scale and rotation, as the size of 1 doubled and
    // the length of 4 moved from Z to X show.
    EXPECT_NEAR(scaled->bounds().size().x, 2.f, 1e-4f);
    EXPECT_NEAR(turned->bounds().size().x, 4.f, 1e-4f);
    EXPECT_NEAR(cx->bounds().size().x, 4.f, 1e-4f);
}

TEST_F(PhysicsQueryTest, AMeshIsHitOnItsFrontFacesOnly) {
    auto* ground = make("Ground", {0, 0, 0})->addComponent<MeshCollider>();
    // The order of the indices sets the facing: for the first triangle, (0, 0, 20) x (20, 0, 20)
    // points along +Y, and the second agrees, so the front is the upper side.
    ground->setMesh({{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}}, {0, 1, 2, 0, 2, 3});
    ASSERT_TRUE(ground->inWorld());
    RaycastHit hit;
    // The point (1, 1) lies on the diagonal shared by the two triangles, so this also shows that
    // the seam has no gap.
    ASSERT_TRUE(Physics::raycast({1, 5, 1}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, ground);
    EXPECT_NEAR(hit.distance, 5.f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-3f);
    // From below, the ray meets only back faces and passes through.
    EXPECT_FALSE(Physics::raycast({1, -5, 1}, {0, 1, 0}));
    EXPECT_NEAR(ground->bounds().size().x, 20.f, 1e-4f);
}

TEST_F(PhysicsQueryTest, ABadMeshStaysOutOfTheWorldWithALogLine) {
    std::vector<std::string> errors;
    int id = Log::addListener([&](const LogEntry& e) {
        if (e.type == LogType::Error) errors.push_back(e.message);
    });
    auto* m = make("Bad", {0, 0, 0})->addComponent<MeshCollider>();
    // The index 7 has no vertex, as there are only three.
    m->setMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 7});
    // The listener refers to the local `errors`, so it is removed before an ASSERT can leave the
    // function.
    Log::removeListener(id);
    EXPECT_FALSE(m->inWorld());
    ASSERT_EQ(errors.size(), 1u);
    // The message has to name the object, so that a reader of the log can find the faulty mesh.
    EXPECT_NE(errors[0].find("Bad"), std::string::npos);
    // A valid mesh brings the same component into the world; the earlier failure leaves no lasting
    // mark.
    m->setMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 2, 1});
    EXPECT_TRUE(m->inWorld());
}

TEST_F(PhysicsQueryTest, AChildColliderReportsItsOwnObjectAndItsParentsBody) {
    GameObject* root = make("Enemy", {0, 0, 10});
    Rigidbody* rb = root->addComponent<Rigidbody>();
    rb->setIsKinematic(true);
    root->addComponent<BoxCollider>();
    GameObject* head = GameObject::create("Head");
    head->transform()->setParent(root->transform(), false);
    head->transform()->setLocalPosition({0, 2, 0});
    auto* zone = head->addComponent<SphereCollider>();
    zone->setRadius(0.3f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 2, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, zone);
    EXPECT_EQ(hit.gameObject, head);
    EXPECT_EQ(hit.rigidbody, rb);
    // 10 less the sphere's radius of 0.3.
    EXPECT_NEAR(hit.distance, 9.7f, 2e-3f);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject, root);
    EXPECT_EQ(zone->attachedRigidbody(), rb);
    // Overlaps list the body's colliders one by one.
    auto around = Physics::overlapSphere({0, 1, 10}, 1.5f);
    // The box's top is 0.5 from the query centre and the head's surface 0.7, both within 1.5. Both
    // belong to one body, so a count of one would mean results were merged by body.
    EXPECT_EQ(around.size(), 2u);
    EXPECT_EQ(std::count(around.begin(), around.end(), zone), 1);
    // A layer set at run time counts for queries at once.
    head->setLayer(5);
    // The root's box ends at height 0.5, so at height 2 the head is the only thing the ray could
    // meet.
    EXPECT_FALSE(Physics::raycast({0, 2, 0}, {0, 0, 1}, 100, ~(1 << 5)));
    EXPECT_TRUE(Physics::raycast({0, 2, 0}, {0, 0, 1}, 100, 1 << 5));
}

TEST_F(PhysicsQueryTest, SphereCastTravelsUntilTheSphereTouches) {
    row();
    RaycastHit hit;
    ASSERT_TRUE(Physics::sphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, a);
    // The distance is the path of the sphere's centre, which stops one radius short of the face:
    // 4.5 - 0.5 = 4. The hit point lies on the face itself.
    EXPECT_NEAR(hit.distance, 4.f, 1e-2f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-2f);
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-2f);
    // Beside the row by more than the radius the sphere misses all three.
    EXPECT_FALSE(Physics::sphereCast({1.1f, 0, 0}, 0.5f, {0, 0, 1}, hit));
    // Sphere and box each reach 0.5 sideways, so the limit is 1.0; 1.1 above misses and 0.9 hits.
    EXPECT_TRUE(Physics::sphereCast({0.9f, 0, 0}, 0.5f, {0, 0, 1}, hit));
    // Overlapping A at the start: A is not reported.
    ASSERT_TRUE(Physics::sphereCast({0, 0, 4.2f}, 0.5f, {0, 0, 1}, hit));
    // From 4.2 the sphere already reaches 4.7, past A's near face at 4.5.
    EXPECT_EQ(hit.collider, b);
}

TEST_F(PhysicsQueryTest, OverlapSphereListsNearestSurfaceFirstThenByInstanceId) {
    auto* far = sphere("Far", {3, 0, 0}, 0.5f);        // surface at 2.5
    auto* near = sphere("Near", {0, 0, 1.5f}, 0.5f);   // surface at 1.0
    auto* tieB = box("TieB", {0, 2.5f, 0}, Vec3(1));   // surface at 2.0
    auto* tieA = box("TieA", {0, -2.5f, 0}, Vec3(1));  // surface at 2.0
    // The query centre lies within this box, so its distance is zero and it comes first.
    auto* inside = box("Inside", {0, 0, 0}, Vec3(0.5f));
    auto* outside = sphere("Outside", {0, 0, 5}, 0.5f);
    // Its surface is at 1.8 - 0.5 = 1.3, which puts it between Near and the two ties.
    auto* trig = sphere("Trigger", {-1.8f, 0, 0}, 0.5f, 4);
    trig->setIsTrigger(true);

    auto got = Physics::overlapSphere({0, 0, 0}, 3);
    std::vector<Collider*> ties = {tieB, tieA};
    // Sorted by the actual ids, so the test doesn't depend on how ids relate to the order of
    // creation.
    std::sort(ties.begin(), ties.end(),
              [](Collider* x, Collider* y) { return x->instanceId() < y->instanceId(); });
    std::vector<Collider*> expected = {inside, near, trig, ties[0], ties[1], far};
    EXPECT_EQ(got, expected);
    EXPECT_EQ(std::count(got.begin(), got.end(), outside), 0);

    auto solidOnly =
        Physics::overlapSphere({0, 0, 0}, 3, Physics::kAllLayers, QueryTriggers::Ignore);
    EXPECT_EQ(std::count(solidOnly.begin(), solidOnly.end(), trig), 0);
    auto layer4 = Physics::overlapSphere({0, 0, 0}, 3, 1 << 4);
    EXPECT_EQ(layer4, std::vector<Collider*>{trig});
    EXPECT_TRUE(Physics::checkSphere({0, 0, 5}, 0.1f));
    // The Outside sphere ends at z = 5.5, well away from 6.9, where this small sphere begins.
    EXPECT_FALSE(Physics::checkSphere({0, 0, 7}, 0.1f));
}

TEST_F(PhysicsQueryTest, OverlapSphereSeesTheCharacterController) {
    GameObject* player = make("Player", {0, 1, 0});
    auto* cc = player->addComponent<CharacterController>();
    // The capsule's side is at z = 0.5, so it is 0.7 from the query centre and within the radius
    // of 1. The controller itself is returned as the collider.
    auto got = Physics::overlapSphere({0, 1, 1.2f}, 1);
    EXPECT_EQ(got, std::vector<Collider*>{cc});
}

TEST_F(PhysicsQueryTest, ARayFromAScreenPointGoesThroughThatPoint) {
    row();
    box("Right", {6, 0, 10}, Vec3(1));
    CameraRay cam;
    cam.position = {0, 0, -1};
    cam.fieldOfView = 60;
    cam.screenWidth = 800;
    cam.screenHeight = 600;
    RaycastHit hit;
    // The middle of an 800 by 600 screen looks straight ahead along +Z, down the row.
    ASSERT_TRUE(Physics::raycastFromScreen(cam, {400, 300}, hit));
    EXPECT_EQ(hit.collider, a);
    // The screen point of the right-hand box's centre leads back to it.
    Vec3 screen = cam.worldToScreenPoint({6, 0, 10});
    EXPECT_GT(screen.x, 400);
    EXPECT_NEAR(screen.y, 300, 1e-3f);
    ASSERT_TRUE(Physics::raycastFromScreen(cam, {screen.x, screen.y}, hit));
    EXPECT_EQ(hit.gameObject->name(), "Right");
    // Screen y grows upwards, so 600 is the top edge.
    Ray r = cam.screenPointToRay({0, 600});  // top left: left, up, forward
    EXPECT_LT(r.direction.x, 0);
    EXPECT_GT(r.direction.y, 0);
    EXPECT_NEAR(glm::length(r.direction), 1, 1e-5f);
}

TEST_F(PhysicsQueryTest, DisabledAndHiddenCollidersAreNotHitAndComeBack) {
    row();
    RaycastHit hit;
    a->setEnabled(false);
    // No frame runs in between: switching a collider off, hiding its object and bringing both back
    // count for the very next query.
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, b);
    b->gameObject()->setActive(false);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, c);
    a->setEnabled(true);
    b->gameObject()->setActive(true);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, a);
    // Coming back must not leave duplicates or lose one.
    EXPECT_EQ(Physics::colliderCount(), 3);
}

TEST_F(PhysicsQueryTest, ResizedAndMovedCollidersAreSeenWhereTheyAreNow) {
    row();
    RaycastHit hit;
    a->setSize({1, 1, 3});  // at once
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    // Half the new depth is 1.5, so the near face is at 5 - 1.5 = 3.5; the centre shift below then
    // brings it to 2.5.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    a->setCenter({0, 0, -1});
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);

    // Moved by its transform: seen after an explicit sync, or in the next frame.
    a->transform()->setPosition({0, 0, 7});
    Physics::syncTransforms();
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The changed size and centre still apply at the new place: 7 - 1 - 1.5 = 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // Five units up takes A out of the ray's path, so a hit on B shows that the frame picked up
    // the move.
    a->transform()->setPosition({0, 5, 7});
    frames(1);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, b);
}

TEST_F(PhysicsQueryTest, ACollidersMadeAndPlacedInTheSameFrameAreFoundThere) {
    frames(1);
    RaycastHit hit;
    // This query matters although it finds nothing: it uses up the frame's sync before the new
    // object is made.
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));  // synced this frame
    GameObject* go = GameObject::create("Late");
    go->addComponent<BoxCollider>();
    go->transform()->setPosition({0, 0, 3});  // after the collider joined the world
    // Found at 3 - 0.5 = 2.5 without a call to syncTransforms(). Left where it joined, the box
    // would surround the ray's start and not be hit.
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
}

}  // namespace
