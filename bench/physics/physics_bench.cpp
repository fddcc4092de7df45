// Physics costs: ray casts against a scene's worth of colliders, and one step of a busy world.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

float rnd(float lo, float hi) {
    return Random::range(lo, hi);
}

// 1,000 static boxes and spheres scattered over a 200 x 200 area, up to 20 high.
void scatter(int count) {
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::create("Prop");
        // Braced values are evaluated from left to right, so x, y and z take their draws in this
        // order with any compiler and the seeded layout stays repeatable.
        go->transform()->setPosition({rnd(-100, 100), rnd(0, 20), rnd(-100, 100)});
        go->transform()->setEulerAngles({0, rnd(0, 360), 0});
        // Odd indices become boxes and even ones spheres, so 1,000 props are 500 of each.
        if (i % 2)
            go->addComponent<BoxCollider>()->setSize({rnd(0.5f, 4), rnd(0.5f, 4), rnd(0.5f, 4)});
        else
            go->addComponent<SphereCollider>()->setRadius(rnd(0.3f, 2));
    }
}

void BM_TenThousandRaycasts(benchmark::State& state) {
    Engine::reset();
    Random::seed(7);
    scatter(1000);
    std::vector<std::pair<Vec3, Vec3>> rays;
    // The rays are drawn before timing starts, and each iteration casts the same 10,000. Their
    // slope is at most 0.2 up or down, and dir isn't normalized here.
    for (int i = 0; i < 10000; ++i) {
        rays.push_back({{rnd(-100, 100), rnd(1, 10), rnd(-100, 100)},
                        {rnd(-1, 1), rnd(-0.2f, 0.2f), rnd(-1, 1)}});
    }
    int hits = 0;
    for (auto _ : state) {
        for (auto& [origin, dir] : rays) {
            RaycastHit hit;
            hits += Physics::raycast(origin, dir, hit, 100);
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * int64_t(rays.size()));
    // Share of casts that hit, over all iterations: 5,000 hits in 2 iterations give 100 * 5,000 /
    // 20,000 = 25.
    state.counters["hit%"] = 100.0 * hits / double(state.iterations() * rays.size());
    Engine::reset();
}
BENCHMARK(BM_TenThousandRaycasts)->Unit(benchmark::kMillisecond);

// 200 bodies sliding, tumbling and bumping in a walled yard; kicked again now and then so they
// never settle (a settled world steps almost for free).
void BM_StepWithTwoHundredMovingBodies(benchmark::State& state) {
    Engine::reset();
    Random::seed(11);
    auto wall = [](const Vec3& p, const Vec3& s) {
        GameObject* go = GameObject::create("Wall");
        go->transform()->setPosition(p);
        go->addComponent<BoxCollider>()->setSize(s);
    };
    // The ground is 1 thick and centred at -0.5, so its top lies at y = 0. The side walls' inner
    // faces are at 19.5, beyond the 18.6 that the largest body placed at 18 can reach.
    wall({0, -0.5f, 0}, {40, 1, 40});
    wall({20, 2, 0}, {1, 5, 40});
    wall({-20, 2, 0}, {1, 5, 40});
    wall({0, 2, 20}, {40, 5, 1});
    wall({0, 2, -20}, {40, 5, 1});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::create("Body");
        go->transform()->setPosition({rnd(-18, 18), rnd(0.5f, 6), rnd(-18, 18)});
        // A single draw fills all three sides, so these are cubes, unlike the boxes in scatter.
        if (i % 2)
            go->addComponent<BoxCollider>()->setSize(Vec3(rnd(0.4f, 1.2f)));
        else
            go->addComponent<SphereCollider>()->setRadius(rnd(0.2f, 0.6f));
        bodies.push_back(go->addComponent<Rigidbody>());
    }
    auto kick = [&] {
        for (Rigidbody* rb : bodies) rb->setVelocity({rnd(-8, 8), rnd(0, 4), rnd(-8, 8)});
    };
    kick();
    // Twenty steps of 0.02 s let the bodies fall and meet for 0.4 s before timing begins.
    for (int i = 0; i < 20; ++i) Physics::simulate(0.02f);
    int n = 0;
    for (auto _ : state) {
        // Every 25th step, after half a simulated second, new velocities are set with the clock
        // paused, so only the stepping is measured.
        if (++n % 25 == 0) {
            state.PauseTiming();
            kick();
            state.ResumeTiming();
        }
        Physics::simulate(0.02f);
    }
    state.SetItemsProcessed(state.iterations());
    Engine::reset();
}
BENCHMARK(BM_StepWithTwoHundredMovingBodies)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
