// Costs that decide whether navigation fits a stage: building an environment's mesh at load,
// and a frame of a hundred agents walking.
#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"

using namespace engine;

namespace {

// 200 x 200 m of ground with 100 boxes of cover scattered over it.
NavGeometry environment() {
    NavGeometry g;
    g.addQuad({0, 0, 0}, 200, 200);
    Random::seed(7);
    for (int i = 0; i < 100; ++i) {
        Vec3 size(Random::range(1.f, 4.f), Random::range(1.f, 3.f), Random::range(1.f, 4.f));
        Vec3 at(Random::range(-90.f, 90.f), size.y * 0.5f, Random::range(-90.f, 90.f));
        glm::mat4 m = glm::translate(glm::mat4(1.f), at) *
                      glm::mat4_cast(math::euler(0, Random::range(0.f, 90.f), 0));
        g.addBox(m, Vec3(0), size);
    }
    return g;
}

void meshBuild(benchmark::State& state) {
    NavGeometry g = environment();
    NavBuildSettings s;
    s.cellSize = float(state.range(0)) / 100.f;
    int polys = 0;
    for (auto _ : state) {
        auto mesh = NavMeshData::build(g, s);  // not through the cache
        polys = mesh ? mesh->polygonCount() : 0;
        benchmark::DoNotOptimize(mesh.get());
    }
    state.counters["polygons"] = polys;
}
BENCHMARK(meshBuild)->Arg(20)->Arg(30)->Unit(benchmark::kMillisecond);

// Each agent walks to a random point and picks another on arrival.
void crowdUpdate(benchmark::State& state) {
    Engine::reset();
    NavMesh::build(environment());
    Random::seed(11);
    std::vector<NavMeshAgent*> agents;
    auto randomPoint = [] {
        NavMeshHit hit;
        NavMesh::samplePosition({Random::range(-60.f, 60.f), 0, Random::range(-60.f, 60.f)}, 5,
                                hit);
        return hit.position;
    };
    for (int i = 0; i < int(state.range(0)); ++i) {
        auto* go = GameObject::create("agent");
        go->transform()->setPosition(randomPoint());
        agents.push_back(go->addComponent<NavMeshAgent>());
        agents.back()->setDestination(randomPoint());
    }
    Engine::get().run(1);  // past the first plans
    for (auto _ : state) {
        for (NavMeshAgent* a : agents) {
            if (!a->pathPending() && a->remainingDistance() < 0.5f)
                a->setDestination(randomPoint());
        }
        Engine::get().frame(1.f / 60);
    }
    Engine::reset();
}
BENCHMARK(crowdUpdate)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
