/*
 * Turns scenes full of colliders into navigation meshes and checks which colliders count, where
 * their shapes land and how long the mesh lives. The first cases stop at NavSceneGatherer, whose
 * bare triangles can be counted and measured. Later ones build the active mesh from a scene,
 * through a direct call or a surface component, and the last loads a scene file from a temporary
 * assets folder. The objects carry colliders but no geometry of their own for drawing, so the
 * colliders alone shape the mesh.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "NavTestWorld.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavSceneGatherer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

template <class C = BoxCollider>
C* addObject(const char* name, Vec3 at, GameObject* parent = nullptr) {
    auto* go = GameObject::create(name);
    if (parent) go->transform()->setParent(parent->transform(), false);
    // Set after the parent, so that the given point is the final world position for a child as
    // well.
    go->transform()->setPosition(at);
    return go->addComponent<C>();
}

BoxCollider* addBox(const char* name, Vec3 at, Vec3 size, GameObject* parent = nullptr) {
    auto* box = addObject(name, at, parent);
    box->setSize(size);
    return box;
}

// An environment: 30 x 30 m of ground (a flat box) split by a wall, as the stage would load it.
Scene* environment() {
    Scene* scene = Engine::get().createScene("Env");
    // Objects are created without naming a scene, so this one must be active before the ground and
    // wall are added.
    Engine::get().setActiveScene(scene);
    // One metre thick and centred at -0.5, which puts the walkable top at y = 0.
    addBox("Ground", {0, -0.5f, 0}, {30, 1, 30});
    addBox("Wall", {0, 1.5f, 0}, {20, 3, 1});
    return scene;
}

}  // namespace

TEST_F(NavTest, GathererTakesStaticSolidColliders) {
    Scene* scene = environment();
    addBox("Trigger", {5, 1, 5}, {4, 2, 4})->setIsTrigger(true);
    addBox("Crate", {-5, 0.5f, 5}, {1, 1, 1})->gameObject()->addComponent<Rigidbody>();
    auto* animal = addBox("Animal", {-5, 0.5f, -5}, {1, 1, 1});
    animal->gameObject()->addComponent<NavMeshAgent>();
    // Has neither an agent nor a body itself; it is left out because of its parent.
    addBox("HitZone", {-5, 1, -5}, {1, 1, 1},
           animal->gameObject());  // rides with the animal
    addBox("Hidden", {8, 0.5f, 8}, {1, 1, 1})->gameObject()->setActive(false);
    addBox("Off", {8, 0.5f, -8}, {1, 1, 1})->setEnabled(false);
    auto* ramp = addObject<MeshCollider>("Ramp", {10, 0, 10});
    ramp->setMesh({{0, 0, 0}, {0, 1, 2}, {2, 1, 2}}, {0, 1, 2});
    addObject<SphereCollider>("Rock", {-8, 0, 8});
    addObject<CapsuleCollider>("Post", {-8, 1, -8});
    addObject<CharacterController>("Player", {3, 1, -3});

    // The trigger, crate, animal, hit zone, hidden box, disabled box and player must all be
    // missing. Wrongly taking one box would add 12 triangles to the expected 49.
    NavGeometry g = NavSceneGatherer::gather(scene);
    // Ground, wall, rock and post boxes, and the ramp's one triangle.
    EXPECT_EQ(g.triangleCount(), 4 * 12 + 1u);
    Vec3 lo, hi;
    ASSERT_TRUE(g.bounds(lo, hi));
    // The ground sets the sides and the bottom at -1, the wall the top at 1.5 + 1.5 = 3. The
    // excluded boxes lie inside these bounds, so only the count above can expose them.
    EXPECT_EQ(lo, Vec3(-15, -1, -15));
    EXPECT_EQ(hi, Vec3(15, 3, 15));
    EXPECT_EQ(NavSceneGatherer::gather(scene, 1u << 5).triangleCount(),
              0u);  // no collider on layer 5
}

TEST_F(NavTest, GathererPlacesBoxesThroughTheirTransforms) {
    Scene* scene = Engine::get().createScene("Env");
    Engine::get().setActiveScene(scene);
    auto* box = addBox("Turned", {4, 0, 0}, {2, 1, 1});
    // Along local x the box spans 0 to 2, scaled 0 to 4. The turn lays that along world z from 0
    // to -4, and the unscaled 1 m depth ends up on x, from 3.5 to 4.5.
    box->setCenter({1, 0, 0});
    box->transform()->setEulerAngles({0, 90, 0});  // local +x points to world -z
    box->transform()->setLocalScale({2, 1, 1});
    NavGeometry g = NavSceneGatherer::gather(scene);
    Vec3 lo, hi;
    ASSERT_TRUE(g.bounds(lo, hi));
    EXPECT_NEAR(glm::distance(lo, Vec3(3.5f, -0.5f, -4)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(hi, Vec3(4.5f, 0.5f, 0)), 0, 1e-4f);
}

TEST_F(NavTest, SceneMeshRoutesRoundItsWallAndGoesWithTheScene) {
    Scene* scene = environment();
    addBox("Trigger", {-3, 1, -4}, {4, 2, 4})->setIsTrigger(true);  // no obstacle
    ASSERT_TRUE(NavMesh::buildForScene(scene));
    NavMeshHit hit;
    // This is the middle of the trigger's footprint. Had it been taken as solid, the nearest floor
    // would be farther away than the 0.5 m reach.
    EXPECT_TRUE(NavMesh::samplePosition({-3, 0, -4}, 0.5f, hit));
    NavPath path;
    ASSERT_TRUE(NavMesh::calculatePath({0, 0, -5}, {0, 0, 5}, path));
    // Each leg runs 10.5 m sideways and 5 m forward, about 11.63 m, so the way round is near 23.3
    // m against 10 m straight through.
    EXPECT_GT(path.length(), 2 * std::sqrt(10.5f * 10.5f + 25.f) - 0.2f);

    Engine::get().unloadScene(scene);
    Engine::get().frame(1.f / 60);
    EXPECT_EQ(NavMesh::active(), nullptr);
}

TEST_F(NavTest, SurfaceBuildsWhenItsSceneWakes) {
    Scene* scene = environment();
    auto* surface = GameObject::create("Navigation")->addComponent<NavMeshSurface>();
    // Nothing has called build yet: adding the component was enough, since the colliders were
    // already there.
    ASSERT_TRUE(NavMesh::active());
    NavMeshAgent* agent = spawnAgent({0, 0, -5});
    surface->settings.agentRadius = 0.8f;
    // Changed settings take effect through an explicit rebuild.
    ASSERT_TRUE(surface->build());
    EXPECT_EQ(NavMesh::active()->settings().agentRadius, 0.8f);
    // The agent was spawned on the earlier mesh and has to find itself on its replacement.
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->setDestination({0, 0, 5}));
    (void)scene;
}

namespace {

// A scene file as the stage ships it: the surface comes first, before the colliders it needs.
const char* kEnvScene = R"({"objects": [
  {"name": "Navigation", "components": [
    {"type": "NavMeshSurface", "fields": {"settings": {"agentRadius": 0.5, "cellSize": 0.25}}}]},
  {"name": "Ground", "position": [0, -0.5, 0],
   "components": [{"type": "BoxCollider", "fields": {"size": [30, 1, 30]}}]},
  {"name": "Wall", "position": [0, 1.5, 0],
   "components": [{"type": "BoxCollider", "fields": {"size": [20, 3, 1]}}]},
  {"name": "Walker", "position": [0, 0, -6],
   "components": [{"type": "NavMeshAgent", "fields": {"speed": 5, "stoppingDistance": 0.5}}]}
]})";

struct TempAssets {
    TempAssets() {
        // The process id keeps test processes that run side by side out of each other's folders.
        root = std::filesystem::temp_directory_path() / ("nav_scene_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "scenes");
        // The unnamed stream closes at the end of the statement, so the file is complete on disk
        // before a scene is loaded.
        std::ofstream(root / "scenes" / "Env.json") << kEnvScene;
        std::ofstream(root / "scenes" / "Empty.json") << R"({"objects": []})";
        Resources::setAssetsRoot(root);
    }
    ~TempAssets() { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};

}  // namespace

TEST_F(NavTest, EnvironmentSceneFileBuildsItsMeshAtLoad) {
    // Declared first so that it is destroyed last, after the loads that read from its folder.
    TempAssets assets;
    // The fixture merely resets the engine, so both systems are installed here, before the load
    // brings in their components.
    Physics::install();
    NavMesh::install();
    Scene* env = SceneManager::loadNow("Env");
    ASSERT_TRUE(env);
    ASSERT_TRUE(NavMesh::active());
    // The value comes from the file, which shows that the surface's fields were read before it
    // built.
    EXPECT_EQ(NavMesh::active()->settings().cellSize, 0.25f);
    NavPath path;
    ASSERT_TRUE(NavMesh::calculatePath({0, 0, -5}, {0, 0, 5}, path));
    EXPECT_GT(path.length(), 20.f);  // round the wall

    auto* walker = GameObject::find("Walker")->getComponent<NavMeshAgent>();
    ASSERT_TRUE(walker);
    EXPECT_EQ(walker->speed, 5.f);
    ASSERT_TRUE(walker->setDestination({0, 0, 6}));
    // An agent without a path reports a distance of 0, so hasPath is needed to tell arrival from
    // never having set out.
    EXPECT_TRUE(
        runUntil(15, [&] { return walker->hasPath() && walker->remainingDistance() <= 0.5f; }));

    // Unlike loadNow, this request is given frames to take effect before the old mesh is expected
    // to be gone.
    SceneManager::loadScene("Empty");
    Engine::get().frame(1.f / 60);
    Engine::get().frame(1.f / 60);
    EXPECT_EQ(NavMesh::active(), nullptr);
}
