/*
 * Builds meshes from hand-made geometry and checks which input is refused, how slopes and tiles
 * come out and how points snap to the result. Cases that look at one mesh query the object
 * returned by NavMeshData::build; the others go through NavMesh::build, whose result becomes the
 * active mesh that the static queries read. That active mesh and the sampling override are
 * engine-wide state, which is why the fixture resets the engine around each case.
 */
#include <cmath>

#include "NavTestWorld.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Collects warnings so a failed build can be seen to say why.
struct Warnings {
    Warnings() {
        id = Log::addListener([this](const LogEntry& e) {
            if (e.type == LogType::Warning) lines.push_back(e.message);
        });
    }
    // The listener holds a raw pointer to this object, so it must be gone before the object is. A
    // copy would remove the same id twice.
    ~Warnings() { Log::removeListener(id); }
    // Matches a part of a message, so a case depends on one telling phrase and not on the full
    // wording.
    bool any(std::string_view part) const {
        for (auto& l : lines) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }
    int id;
    std::vector<std::string> lines;
};

NavGeometry ramp(float degrees) {
    NavGeometry g;
    // Height gained over the 10 m run along z: 30 degrees gives about 5.77 m, 60 degrees about
    // 17.3 m.
    float rise = std::tan(degrees * math::kDeg2Rad) * 10.f;
    g.addTriangle({-5, 0, 0}, {-5, rise, 10}, {5, rise, 10});
    g.addTriangle({-5, 0, 0}, {5, rise, 10}, {5, 0, 0});
    return g;
}

}  // namespace

TEST_F(NavTest, BuildRefusesWhatGivesNoMesh) {
    Warnings log;
    // Held to the end of the case, so the last pointer comparison is made with a mesh that still
    // exists.
    auto good = activate(ground(20));
    NavBuildSettings bad;
    bad.cellSize = 0;
    // The same ground has just built with default settings, so the refusal can come from the cell
    // size alone.
    EXPECT_FALSE(NavMesh::build(ground(20), bad));
    EXPECT_TRUE(log.any("cellSize"));
    EXPECT_FALSE(NavMesh::build(NavGeometry{}));
    EXPECT_TRUE(log.any("no geometry"));
    // Unlike the empty geometry above, this one has triangles, but they are too steep to stand on.
    EXPECT_FALSE(NavMesh::build(ramp(60)));
    EXPECT_TRUE(log.any("nothing walkable"));
    // A failed build leaves the mesh that was active.
    EXPECT_EQ(NavMesh::active(), good.get());
}

TEST_F(NavTest, SlopesUpToTheLimitAreWalkable) {
    auto mesh = NavMeshData::build(ramp(30));
    ASSERT_TRUE(mesh);
    NavMeshHit hit;
    // At z = 5 the ramp is about 2.89 m high, so the query point floats some 0.11 m above it.
    ASSERT_TRUE(mesh->samplePosition({0, 3, 5}, 2, hit));
    EXPECT_NEAR(hit.position.y, std::tan(30 * math::kDeg2Rad) * 5, 0.25f);
}

TEST_F(NavTest, EitherWindingIsFloor) {
    NavGeometry g;
    g.addTriangle({-5, 0, -5}, {5, 0, -5}, {5, 0, 5});  // faces down
    // Wound downwards as well: the edges (10, 0, 10) and (0, 0, 10) have the cross product (0,
    // -100, 0).
    g.addTriangle({-5, 0, -5}, {5, 0, 5}, {-5, 0, 5});
    auto mesh = NavMeshData::build(g);
    ASSERT_TRUE(mesh);
    NavMeshHit hit;
    EXPECT_TRUE(mesh->samplePosition({2, 0.5f, -2}, 1, hit));
}

TEST_F(NavTest, LargeSceneIsTiled) {
    NavBuildSettings s;
    s.tileSize = 32;
    auto mesh = NavMeshData::build(ground(40), s);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->tileCount(), 49);  // 40 m / (32 * 0.2 m) rounds up to 7 a side
    // Tiles are stitched: a path crosses many of them.
    NavPath path;
    // The ends are 36 m apart on both axes, about 50.9 m along the diagonal, so a detour at a tile
    // border would show in the length.
    ASSERT_TRUE(mesh->calculatePath({-18, 0, -18}, {18, 0, 18}, path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    EXPECT_NEAR(path.length(), std::sqrt(2.f) * 36, 0.5f);
}

TEST_F(NavTest, SamplePositionSnapsWithinMaxDistance) {
    // The mesh keeps the agent radius and a cell (0.8 m) from every border; flat floors are
    // met at their height.
    NavGeometry g = ground(20);
    addBlock(g, {0, 0, 0}, {4, 2, 4});  // a block in the middle, edges at +-2; its roof is floor
    auto mesh = activate(g);
    struct Case {
        const char* what;
        Vec3 point;
        float maxDistance;
        bool found;
        Vec3 expected;  // checked when found
        float tolerance;
    };
    // The ground ends at 10, so its mesh ends at 9.2: from x = 11 that is 1.8 m, within a reach of
    // 3 but not of 1. The point inside the block is 0.9 m from the ground mesh at z = 2.8 and
    // nearly 2 m from the roof's, so the ground wins.
    const Case cases[] = {
        {"above the ground", {5, 1, 5}, 2, true, {5, 0, 5}, 0.15f},
        {"on the ground", {-6, 0, 3}, 0.5f, true, {-6, 0, 3}, 0.15f},
        {"too high above", {5, 4, 5}, 2, false, {}, 0},
        {"beside the edge", {11, 0, 0}, 3, true, {9.2f, 0, 0}, 0.2f},
        {"beside the edge, too far", {11, 0, 0}, 1, false, {}, 0},
        {"inside the block", {0, 0.2f, 1.9f}, 3, true, {0, 0, 2.8f}, 0.2f},
        {"over the block's roof", {0.5f, 3, 0.5f}, 3, true, {0.5f, 2, 0.5f}, 0.15f},
        {"far out, far reach", {150, 0, 1}, 200, true, {9.2f, 0, 1}, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshHit hit;
        bool found = NavMesh::samplePosition(c.point, c.maxDistance, hit);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(hit.hit, c.found);
        // A wrong outcome is already reported above; without a hit on both sides there is no
        // position to compare.
        if (!found || !c.found) continue;
        EXPECT_NEAR(glm::distance(hit.position, c.expected), 0, c.tolerance)
            << hit.position.x << " " << hit.position.y << " " << hit.position.z;
        EXPECT_NEAR(hit.position.y, c.expected.y, 0.01f);
        // The distance is measured in space from the query point, height included, not along the
        // ground.
        EXPECT_NEAR(hit.distance, glm::distance(hit.position, c.point), 1e-4f);
        EXPECT_LE(hit.distance, c.maxDistance);
    }
}

TEST_F(NavTest, QueriesFailWithoutAMesh) {
    NavMeshHit hit;
    NavPath path;
    EXPECT_FALSE(NavMesh::samplePosition({0, 0, 0}, 200, hit));
    EXPECT_FALSE(NavMesh::calculatePath({0, 0, 0}, {1, 0, 1}, path));
    EXPECT_EQ(path.status, NavPathStatus::Invalid);
    // For a raycast true means blocked, so having no mesh counts as an obstacle.
    EXPECT_TRUE(NavMesh::raycast({0, 0, 0}, {1, 0, 1}, hit));
    activate(ground(10));
    NavMesh::clear();
    EXPECT_FALSE(NavMesh::samplePosition({0, 0, 0}, 200, hit));
}

TEST_F(NavTest, SampleOverrideStandsInForTheMesh) {
    activate(ground(10));
    int calls = 0;
    // The lambda refers to a local counter, so it must not be called once this case has returned.
    NavMesh::setSampleOverride([&](const Vec3& p, float, NavMeshHit& out) {
        if (++calls <= 2) return false;
        out.position = p;
        out.hit = true;
        return true;
    });
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::samplePosition({1, 0, 1}, 5, hit));
    EXPECT_FALSE(NavMesh::samplePosition({1, 0, 1}, 5, hit));
    EXPECT_TRUE(NavMesh::samplePosition({1, 0, 1}, 5, hit));
    Engine::reset();  // the stand-in does not outlive the test world
    EXPECT_FALSE(NavMesh::samplePosition({1, 0, 1}, 5, hit));
    // Still 3 after four queries: the last one no longer reached the override.
    EXPECT_EQ(calls, 3);
}

TEST_F(NavTest, SameGeometryReusesTheBuiltMesh) {
    auto a = NavMesh::build(ground(20));
    auto b = NavMesh::build(ground(20));
    // The two grounds are separate objects with equal content, so reuse goes by content and not by
    // identity.
    EXPECT_EQ(a, b);
    NavBuildSettings other;
    other.agentRadius = 0.8f;
    auto c = NavMesh::build(ground(20), other);
    ASSERT_TRUE(c);
    // The settings count too: the same ground with another agent radius needs a mesh of its own.
    EXPECT_NE(a, c);
    EXPECT_EQ(NavMesh::active(), c.get());
}

TEST_F(NavTest, ResetDropsTheMesh) {
    activate(ground(10));
    Engine::reset();
    EXPECT_EQ(NavMesh::active(), nullptr);
}
