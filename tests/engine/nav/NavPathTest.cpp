#include "NavTestWorld.h"

using namespace engine;

namespace {

// 30 x 30 m of ground split by a wall along x from -10 to 10: the way round is at either end.
NavGeometry walled() {
    NavGeometry g;
    g.addQuad({0, 0, 0}, 30, 30);
    g.addBox(glm::mat4(1.f), {0, 1.5f, 0}, {20, 3, 1});
    return g;
}

bool crossesWall(const Vec3& a, const Vec3& b) {
    if ((a.z < 0) == (b.z < 0)) return false;
    float t = a.z / (a.z - b.z);
    float x = a.x + (b.x - a.x) * t;
    return std::abs(x) < 10.5f;  // wall half length plus the agent radius
}

}  // namespace

TEST_F(NavTest, PathGoesRoundTheWall) {
    activate(walled());
    NavPath path;
    ASSERT_TRUE(NavMesh::calculatePath({0, 0, -5}, {0, 0, 5}, path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(glm::distance(path.corners.front(), Vec3(0, 0, -5)), 0, 0.1f);
    EXPECT_NEAR(glm::distance(path.corners.back(), Vec3(0, 0, 5)), 0, 0.1f);
    for (size_t i = 1; i < path.corners.size(); ++i) {
        EXPECT_FALSE(crossesWall(path.corners[i - 1], path.corners[i])) << "segment " << i;
    }
    // Round an end: at least out to x = 10.5 and back, from 5 m either side.
    float around = 2 * std::sqrt(10.5f * 10.5f + 5 * 5);
    EXPECT_GT(path.length(), around - 0.2f);
    EXPECT_LT(path.length(), around + 1.5f);
}

TEST_F(NavTest, UnreachableGoalGivesPartialPath) {
    NavGeometry g;
    g.addQuad({-10, 0, 0}, 10, 10);  // two islands 10 m apart
    g.addQuad({10, 0, 0}, 10, 10);
    activate(g);
    NavPath path;
    ASSERT_TRUE(NavMesh::calculatePath({-10, 0, 0}, {10, 0, 0}, path));
    EXPECT_EQ(path.status, NavPathStatus::Partial);
    EXPECT_NEAR(path.corners.back().x, -5.5f, 0.3f);  // the near island's eroded edge
    EXPECT_FALSE(NavMesh::calculatePath({-10, 0, 0}, {0, 0, 0}, path));  // goal not on the mesh
}

TEST_F(NavTest, RaycastStopsAtTheWall) {
    activate(walled());
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::raycast({0, 0, -5}, {0, 0, 5}, hit));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.z, -1.0f, 0.25f);  // wall face at -0.5, less the radius
    EXPECT_NEAR(hit.normal.z, -1.f, 0.05f);
    EXPECT_NEAR(hit.distance, 4.f, 0.25f);
    EXPECT_FALSE(NavMesh::raycast({-12, 0, -5}, {-12, 0, 5}, hit));
    EXPECT_FALSE(hit.hit);
    EXPECT_NEAR(glm::distance(hit.position, Vec3(-12, 0, 5)), 0, 0.1f);
}
