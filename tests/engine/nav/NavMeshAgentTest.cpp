/*
 * Drives navigation agents frame by frame over small grounds and checks where they go, when they
 * stop and what they report on the way. A case activates a mesh first, then spawns an agent, sets
 * a destination and advances the engine by hand, so nothing moves between two calls. The path is
 * worked out in a later frame, not inside setDestination. The predicate given to runUntil runs
 * after each frame, so the lambdas here also serve as probes that gather extremes along the route.
 */
#include <cmath>

#include "NavTestWorld.h"
#include "engine/nav/NavWorld.h"

using namespace engine;

namespace {

// Ground 30 x 30 m split by a wall along x from -10 to 10 (1 m thick, 3 m high).
NavGeometry walled() {
    NavGeometry g;
    g.addQuad({0, 0, 0}, 30, 30);
    g.addBox(glm::mat4(1.f), {0, 1.5f, 0}, {20, 3, 1});
    return g;
}

// Grows the wall's half extents by half the radius, so a slight graze is tolerated: with a radius
// of 0.5 the box reaches x = 10.25 and z = 0.75. Height plays no part.
bool insideWall(const Vec3& p, float radius) {
    return std::abs(p.x) < 10 + radius * 0.5f && std::abs(p.z) < 0.5f + radius * 0.5f;
}

// Being within the stopping distance is not enough, as the agent may still be braking there, hence
// the speed test. An agent whose path was reset can pass too, because its remaining distance is 0.
bool settled(NavMeshAgent* a) {
    return !a->pathPending() && a->remainingDistance() <= a->stoppingDistance &&
           glm::length(a->velocity()) < 0.05f;
}

}  // namespace

TEST_F(NavTest, AgentGoesRoundTheWallAndStopsWithinStoppingDistance) {
    activate(walled());
    NavMeshAgent* agent = spawnAgent({0, 0, -6});
    agent->stoppingDistance = 0.5f;
    const Vec3 goal(0, 0, 6);
    ASSERT_TRUE(agent->setDestination(goal));
    bool touchedWall = false;
    float maxZ = -100;
    bool done = runUntil(20, [&] {
        Vec3 p = agent->transform()->position();
        touchedWall |= insideWall(p, agent->radius);
        maxZ = std::max(maxZ, p.z);
        return settled(agent);
    });
    ASSERT_TRUE(done) << "still " << agent->remainingDistance() << " m to go";
    EXPECT_FALSE(touchedWall);
    // The goal lies at z = 6 and the agent may stop 0.5 m short, so passing 5 proves it reached
    // the far side.
    EXPECT_GT(maxZ, 5.f);
    Vec3 p = agent->transform()->position();
    EXPECT_LE(glm::distance(Vec3(p.x, 0, p.z), goal), agent->stoppingDistance + 0.05f);
    EXPECT_TRUE(agent->hasPath());
    // Held there: it does not creep on to the goal.
    Engine::get().run(1);
    EXPECT_NEAR(glm::distance(agent->transform()->position(), p), 0, 0.02f);
}

TEST_F(NavTest, RemainingDistanceFallsToTheStoppingDistance) {
    activate(walled());
    NavMeshAgent* agent = spawnAgent({-5, 0, -6});
    agent->stoppingDistance = 1.f;
    ASSERT_TRUE(agent->setDestination({5, 0, 6}));
    EXPECT_TRUE(agent->pathPending());
    EXPECT_TRUE(std::isinf(agent->remainingDistance()));
    Engine::get().frame(1.f / 60);
    ASSERT_FALSE(agent->pathPending());
    float first = agent->remainingDistance();
    EXPECT_GT(first, 20.f);  // round the wall, not the 17 m straight line
    float last = first;
    int rises = 0;
    // The result is dropped on purpose: if time runs out before arrival, the check on the last
    // distance below fails instead.
    runUntil(20, [&] {
        float d = agent->remainingDistance();
        // One centimetre of slack keeps rounding from counting as a rise.
        if (d > last + 0.01f) ++rises;
        last = d;
        return settled(agent);
    });
    EXPECT_EQ(rises, 0);
    EXPECT_LE(last, agent->stoppingDistance);
}

TEST_F(NavTest, DefaultStopIsOnTheGoal) {
    activate(walled());
    // At x = -12 the route runs past the wall's end at -10, so a straight walk is possible.
    NavMeshAgent* agent = spawnAgent({-12, 0, -3});
    ASSERT_TRUE(agent->setDestination({-12, 0, 3}));
    ASSERT_TRUE(runUntil(10, [&] { return settled(agent); }));
    EXPECT_EQ(agent->remainingDistance(), 0.f);
    Vec3 p = agent->transform()->position();
    EXPECT_NEAR(glm::distance(Vec3(p.x, 0, p.z), Vec3(-12, 0, 3)), 0, 0.01f);
}

TEST_F(NavTest, CrossingAgentsKeepApart) {
    activate(ground(30));
    NavMeshAgent* a = spawnAgent({-6, 0, 0}, "a");
    // The 5 cm offset breaks the symmetry of a head-on meeting, so avoidance has a side to prefer.
    NavMeshAgent* b = spawnAgent({6, 0, 0.05f}, "b");
    ASSERT_TRUE(a->setDestination({6, 0, 0}));
    ASSERT_TRUE(b->setDestination({-6, 0, 0}));
    float closest = 100;
    bool done = runUntil(15, [&] {
        closest = std::min(closest,
                           glm::distance(a->transform()->position(), b->transform()->position()));
        return settled(a) && settled(b);
    });
    EXPECT_TRUE(done);
    // With radii of 0.5 the centres must stay more than 0.8 m apart; the bodies may overlap by a
    // fifth, no more.
    EXPECT_GT(closest, (a->radius + b->radius) * 0.8f);
    EXPECT_LT(glm::distance(a->transform()->position(), Vec3(6, 0, 0)), 0.3f);
    EXPECT_LT(glm::distance(b->transform()->position(), Vec3(-6, 0, 0)), 0.3f);
}

TEST_F(NavTest, NothingMovesAtTimeScaleZero) {
    activate(ground(30));
    NavMeshAgent* agent = spawnAgent({0, 0, 0});
    ASSERT_TRUE(agent->setDestination({10, 0, 0}));
    Engine::get().run(0.5f);
    Vec3 before = agent->transform()->position();
    // Makes sure the agent was under way, or standing still at scale zero would prove nothing.
    ASSERT_GT(before.x, 0.5f);
    Time::setTimeScale(0, "test");
    Engine::get().run(2);
    EXPECT_EQ(agent->transform()->position(), before);
    Time::setTimeScale(1, "test");
    // No new destination is given, so moving on shows that the path outlived the pause.
    Engine::get().run(0.5f);
    EXPECT_GT(agent->transform()->position().x, before.x + 0.5f);
}

TEST_F(NavTest, MovesOnScaledTime) {
    activate(ground(40));
    NavMeshAgent* slow = spawnAgent({-10, 0, -5}, "slow");
    Engine::get().frame(1.f / 60);
    ASSERT_TRUE(slow->setDestination({10, 0, -5}));
    Time::setTimeScale(0.5f, "test");
    Engine::get().run(2);
    // Adding 10 turns the position into the distance covered from the start at x = -10.
    float halfSpeedRun = slow->transform()->position().x + 10;
    // 2 real seconds at half scale are 1 scaled second: 3.5 m at most, less the start.
    EXPECT_GT(halfSpeedRun, 2.f);
    EXPECT_LT(halfSpeedRun, 3.6f);
}

TEST_F(NavTest, StoppedAgentBrakesAndResumes) {
    activate(ground(40));
    NavMeshAgent* agent = spawnAgent({-10, 0, 0});
    ASSERT_TRUE(agent->setDestination({10, 0, 0}));
    Engine::get().run(1);
    agent->setIsStopped(true);
    Engine::get().run(1);
    EXPECT_LT(glm::length(agent->velocity()), 0.01f);
    Vec3 held = agent->transform()->position();
    Engine::get().run(1);
    EXPECT_NEAR(glm::distance(agent->transform()->position(), held), 0, 0.01f);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_TRUE(agent->isStopped());
    // Stopping kept the path, so clearing the flag is enough to go on to the old goal.
    agent->setIsStopped(false);
    EXPECT_TRUE(runUntil(10, [&] { return settled(agent); }));
    EXPECT_NEAR(agent->transform()->position().x, 10, 0.05f);
}

TEST_F(NavTest, ResetPathStopsTheAgent) {
    activate(ground(40));
    NavMeshAgent* agent = spawnAgent({-10, 0, 0});
    ASSERT_TRUE(agent->setDestination({10, 0, 0}));
    Engine::get().run(1);
    agent->resetPath();
    // Checked before another frame runs: the path and its distance are gone at once, while the
    // speed is given time to die down.
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.f);
    Engine::get().run(1.5f);
    Vec3 p = agent->transform()->position();
    Engine::get().run(0.5f);
    EXPECT_NEAR(glm::distance(agent->transform()->position(), p), 0, 0.01f);
    // Still short of the halfway point between -10 and 10, so the reset halted it and not an
    // arrival.
    EXPECT_LT(p.x, 0.f);
}
