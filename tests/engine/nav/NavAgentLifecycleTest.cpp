/*
 * Checks how navigation agents enter, leave and follow the crowd simulation as objects are
 * created, disabled, moved and destroyed, and as the mesh is replaced. An agent joins the crowd
 * only when it is enabled and near an active mesh; until then it has no path and refuses
 * destinations. Each frame the crowd moves its agents and the result is written to their
 * transforms, unless a test turns that off. Most tests activate a flat ground, spawn agents, run
 * the engine and compare positions within small tolerances.
 */
#include "NavTestWorld.h"
#include "engine/core/Log.h"
#include "engine/nav/NavWorld.h"

using namespace engine;

namespace {

// There is no crowd until a mesh is active, so a null crowd counts as zero agents.
int crowdSize() {
    NavCrowd* c = NavWorld::get().crowd();
    return c ? c->activeCount() : 0;
}

}  // namespace

TEST_F(NavTest, DestroyedAgentsLeaveTheCrowdAtOnce) {
    activate(ground(20));
    NavMeshAgent* a = spawnAgent({-3, 0, 0}, "a");
    NavMeshAgent* b = spawnAgent({3, 0, 0}, "b");
    EXPECT_EQ(crowdSize(), 2);
    destroyImmediate(a->gameObject());
    EXPECT_EQ(crowdSize(), 1);
    destroy(b);  // at the end of the frame
    // The deferred destroy takes effect as this frame ends, so the counts can only be checked
    // after it.
    Engine::get().frame(1.f / 60);
    EXPECT_EQ(crowdSize(), 0);
    // The world keeps its own count of agents apart from the crowd's, and both have to let go.
    EXPECT_EQ(NavWorld::get().agentCount(), 0);
    Engine::get().run(0.5f);  // and the crowd runs on without them
}

TEST_F(NavTest, DisabledAgentIsOffTheMeshUntilEnabled) {
    activate(ground(20));
    NavMeshAgent* agent = spawnAgent({0, 0, 0});
    ASSERT_TRUE(agent->setDestination({5, 0, 0}));
    agent->setEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
    // The same call succeeded before the agent was disabled, so it is being off the mesh that
    // makes it fail.
    EXPECT_FALSE(agent->setDestination({5, 0, 0}));
    EXPECT_EQ(crowdSize(), 0);
    Engine::get().run(0.5f);
    // Half a second with a destination given earlier, and yet no movement: a disabled agent is not
    // simulated.
    EXPECT_NEAR(agent->transform()->position().x, 0, 1e-4f);
    agent->gameObject()->setActive(true);
    agent->setEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());  // enabling again starts without a path
    // Deactivating the object takes the agent out of the crowd just as disabling the component
    // does.
    agent->gameObject()->setActive(false);
    EXPECT_EQ(crowdSize(), 0);
}

TEST_F(NavTest, AgentAwayFromTheMeshIsNotOnIt) {
    activate(ground(20));
    std::vector<std::string> warnings;
    int id = Log::addListener([&](const LogEntry& e) { warnings.push_back(e.message); });
    // 30 units above the ground is too far to snap to the mesh, so the agent stays unplaced and
    // one warning names its object.
    NavMeshAgent* agent = spawnAgent({0, 30, 0}, "flyer");
    Log::removeListener(id);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->setDestination({1, 0, 1}));
    EXPECT_EQ(agent->velocity(), Vec3(0));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("flyer"), std::string::npos);
    // Brought near the mesh, it is placed.
    agent->transform()->setPosition({2, 0.5f, 2});
    // Placement is tried again during the frame, so moving the transform is enough; no call on the
    // agent is needed.
    Engine::get().frame(1.f / 60);
    EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(NavTest, AgentsMadeBeforeTheMeshArePlacedWhenItComes) {
    NavMeshAgent* agent = spawnAgent({1, 0, 1});
    EXPECT_FALSE(agent->isOnNavMesh());
    activate(ground(20));
    // Activating the mesh places waiting agents at once, with no frame in between.
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->setDestination({5, 0, 1}));
}

TEST_F(NavTest, NewMeshTakesAgentsAndTheirDestinations) {
    activate(ground(20));
    NavMeshAgent* agent = spawnAgent({-5, 0, 0});
    ASSERT_TRUE(agent->setDestination({5, 0, 0}));
    Engine::get().run(0.5f);
    NavGeometry bigger;
    bigger.addQuad({0, 0, 0}, 30, 30);
    // The agent is under way when the mesh is swapped. It must be carried over with its
    // destination and plan a new path, without a second call to setDestination.
    activate(bigger);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(
        runUntil(10, [&] { return agent->hasPath() && agent->remainingDistance() < 0.01f; }));
    EXPECT_NEAR(agent->transform()->position().x, 5, 0.05f);
}

TEST_F(NavTest, CrowdGrowsPastItsFirstSize) {
    activate(ground(60));
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 100; ++i) {
        // A 10 by 10 grid, 4 units apart, from -18 to 18. Agent 37 stands at x = 7 * 4 - 18 = 10
        // and z = 3 * 4 - 18 = -6, and is sent 2 units along x to 12. All go the same way, so they
        // keep their spacing and do not block each other.
        agents.push_back(spawnAgent({float(i % 10) * 4 - 18, 0, float(i / 10) * 4 - 18}));
        ASSERT_TRUE(
            agents.back()->setDestination({float(i % 10) * 4 - 16, 0, float(i / 10) * 4 - 18}));
    }
    EXPECT_EQ(crowdSize(), 100);
    Engine::get().run(3);
    int arrived = 0;
    // Each comparison adds 0 or 1, which makes the sum the number of agents that have arrived.
    for (NavMeshAgent* a : agents) arrived += a->remainingDistance() < 0.01f;
    EXPECT_EQ(arrived, 100);  // the early ones kept their destinations through the regrowth
}

TEST_F(NavTest, WarpMovesAndDropsThePath) {
    activate(ground(20));
    NavMeshAgent* agent = spawnAgent({0, 0, 0});
    ASSERT_TRUE(agent->setDestination({5, 0, 0}));
    ASSERT_TRUE(agent->warp({-5, 0, 5}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(glm::distance(agent->transform()->position(), Vec3(-5, 0, 5)), 0, 0.05f);
    // Running on shows that the old destination is really forgotten: the agent stays where it was
    // put.
    Engine::get().run(0.5f);
    EXPECT_NEAR(glm::distance(agent->transform()->position(), Vec3(-5, 0, 5)), 0, 0.05f);
    EXPECT_FALSE(agent->warp({50, 0, 50}));  // nowhere near the mesh: stays put
    // A warp that fails must not cost the agent its place on the mesh.
    EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(NavTest, TransformMovedFromOutsideCarriesTheAgent) {
    activate(ground(30));
    NavMeshAgent* agent = spawnAgent({-5, 0, 0});
    ASSERT_TRUE(agent->setDestination({5, 0, 0}));
    Engine::get().run(0.5f);
    agent->transform()->setPosition({0, 0, 8});
    Engine::get().frame(1.f / 60);
    // The frame may also steer the agent a little, so the position is only required to be close to
    // where it was put.
    EXPECT_LT(glm::distance(agent->nextPosition(), Vec3(0, 0, 8)), 0.2f);
    // Unlike a warp, moving the transform keeps the destination, and the agent finds its way there
    // from the new place.
    EXPECT_TRUE(
        runUntil(10, [&] { return agent->hasPath() && agent->remainingDistance() < 0.01f; }));
    EXPECT_NEAR(agent->transform()->position().x, 5, 0.05f);
}

TEST_F(NavTest, PositionAndRotationUpdatesCanBeTurnedOff) {
    activate(ground(30));
    NavMeshAgent* agent = spawnAgent({0, 0, 0});
    // The flags cut only the writing to the transform. The simulation goes on, and nextPosition
    // shows where the agent has got to.
    agent->updatePosition = false;
    agent->updateRotation = false;
    Quat start = agent->transform()->rotation();
    ASSERT_TRUE(agent->setDestination({8, 0, 0}));
    Engine::get().run(1);
    EXPECT_NEAR(agent->transform()->position().x, 0, 1e-4f);
    EXPECT_GT(agent->nextPosition().x, 1.f);
    EXPECT_EQ(agent->transform()->rotation(), start);
    agent->updatePosition = true;
    agent->updateRotation = true;
    Engine::get().frame(1.f / 60);
    // Once writing is allowed again, the transform catches up with the simulated position in one
    // frame.
    EXPECT_NEAR(agent->transform()->position().x, agent->nextPosition().x, 1e-4f);
}

TEST_F(NavTest, AgentTurnsTowardWhereItGoes) {
    activate(ground(30));
    NavMeshAgent* agent = spawnAgent({0, 0, 0});
    agent->angularSpeed = 90;
    ASSERT_TRUE(agent->setDestination({10, 0, 0}));  // facing +z, going +x: a quarter turn
    Engine::get().run(0.5f);
    float turned = math::angle(agent->transform()->forward(), Vec3(0, 0, 1));
    EXPECT_GT(turned, 20.f);
    // At 90 degrees a second, half a second allows 45 degrees; the extra one is tolerance.
    EXPECT_LT(turned, 46.f);  // no faster than 90 degrees a second
    // In all 1.5 s have passed, enough for up to 135 degrees, so the quarter turn must be
    // complete.
    Engine::get().run(1.f);
    EXPECT_GT(agent->transform()->forward().x, 0.99f);
}

TEST_F(NavTest, BaseOffsetRaisesTheTransform) {
    activate(ground(20));
    NavMeshAgent* agent = spawnAgent({0, 1, 0});
    agent->baseOffset = 1;
    Engine::get().frame(1.f / 60);
    // Placed first with no offset (the feet snapped from y 1), then held 1 m above the mesh.
    ASSERT_TRUE(agent->warp({2, 0, 2}));
    // The warp target lies on the mesh at y = 0, and the offset puts the transform 1 above it.
    EXPECT_NEAR(agent->transform()->position().y, 1.f, 0.02f);
    ASSERT_TRUE(agent->setDestination({6, 0, 2}));
    Engine::get().run(2);
    // The offset has to hold while walking too, not just at placement.
    EXPECT_NEAR(agent->transform()->position().y, 1.f, 0.02f);
    EXPECT_GT(agent->transform()->position().x, 5.f);
}

TEST_F(NavTest, WrittenVelocityMovesTheAgent) {
    activate(ground(30));
    NavMeshAgent* agent = spawnAgent({0, 0, 0});
    Engine::get().frame(1.f / 60);
    for (int i = 0; i < 30; ++i) {  // driven by hand for half a second, as root motion would
        // Written again before every frame, because an agent without a destination would otherwise
        // brake. 30 frames of 1/60 s at 2 units/s make 1 unit.
        agent->setVelocity({2, 0, 0});
        EXPECT_EQ(agent->velocity(), Vec3(2, 0, 0));
        Engine::get().frame(1.f / 60);
    }
    EXPECT_NEAR(agent->transform()->position().x, 1.f, 0.05f);
    // Left alone, an agent with no destination brakes to a stop.
    Engine::get().run(1);
    EXPECT_LT(glm::length(agent->velocity()), 0.01f);
    // Braking may carry it on a little from x = 1, but by less than half a unit.
    EXPECT_LT(agent->transform()->position().x, 1.5f);
}

TEST_F(NavTest, WrittenVelocityGivesWayToTheDestination) {
    activate(ground(30));
    NavMeshAgent* agent = spawnAgent({0, 0, 0});
    ASSERT_TRUE(agent->setDestination({0, 0, 8}));
    Engine::get().frame(1.f / 60);
    agent->setVelocity({5, 0, 0});  // a shove
    Engine::get().frame(1.f / 60);
    // One frame at 5 units/s covers at most 5/60, about 0.083, so a sideways shift above 0.05
    // shows that the written velocity was used before steering took over.
    EXPECT_GT(agent->transform()->position().x, 0.05f);
    EXPECT_TRUE(
        runUntil(10, [&] { return agent->hasPath() && agent->remainingDistance() < 0.01f; }));
    EXPECT_NEAR(agent->transform()->position().z, 8, 0.05f);
}

TEST_F(NavTest, AgentIsRegisteredWithItsFields) {
    // Puts the navigation classes into the registry, which the lookups below depend on.
    NavMesh::install();
    const ClassData* info = ClassRegistry::find("NavMeshAgent");
    ASSERT_TRUE(info);
    for (const char* f : {"speed", "acceleration", "angularSpeed", "stoppingDistance", "radius",
                          "height", "baseOffset", "updatePosition", "updateRotation"}) {
        // Scene data reaches fields by these names, so renaming one in the registration would
        // break files that use it.
        EXPECT_TRUE(info->fields.count(f)) << f;
    }
    auto* go = GameObject::create("fromData");
    // Creating by class name gives a pointer to a base type; the cast proves that the registry
    // built the right class, and yields null if it did not.
    auto* agent = dynamic_cast<NavMeshAgent*>(go->addComponent("NavMeshAgent"));
    ASSERT_TRUE(agent);
    EXPECT_TRUE(ClassRegistry::find("NavMeshSurface"));
}
