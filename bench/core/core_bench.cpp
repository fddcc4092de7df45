// Cost of the frame loop: update dispatch against a plain loop of virtual calls over the same
// behaviours, calls by name firing every frame, and a frame with nothing in it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

constexpr float kDt = 1.f / 60.f;

struct Ticker : Behaviour {
    int count = 0;
    void update() override { ++count; }
};

struct Repeater : Behaviour {
    static void bind(ClassInfo<Repeater>& c) {
        c.method("Tick", &Repeater::tick).method("Again", &Repeater::again);
    }
    int count = 0;
    void tick() { ++count; }
    void again() {
        ++count;
        invoke("Again", 0);  // lands in the next frame's call phase
    }
};

// One behaviour per object, as a stage's enemies and pickups are laid out.
std::vector<Behaviour*> populate(int n) {
    Engine::reset();
    std::vector<Behaviour*> out;
    out.reserve(size_t(n));
    for (int i = 0; i < n; ++i) out.push_back(GameObject::create("T")->addComponent<Ticker>());
    Engine::get().frame(kDt);  // runs the starts, so every Ticker is in the update list
    return out;
}

void BM_FrameUpdateDispatch(benchmark::State& state) {
    const int n = int(state.range(0));
    populate(n);
    Engine& e = Engine::get();
    for (auto _ : state) e.frame(kDt);
    state.SetItemsProcessed(state.iterations() * n);
    Engine::reset();
}

void BM_PlainVirtualLoop(benchmark::State& state) {
    const int n = int(state.range(0));
    std::vector<Behaviour*> list = populate(n);
    benchmark::DoNotOptimize(list.data());
    for (auto _ : state) {
        for (Behaviour* b : list) b->update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
    Engine::reset();
}

BENCHMARK(BM_FrameUpdateDispatch)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_PlainVirtualLoop)->Arg(1000)->Arg(10000)->Arg(100000);

// The per-object work of a real frame: each behaviour moves its own transform along x.
struct Mover : Behaviour {
    float speed = 1.5f;
    void update() override {
        Transform* t = transform();
        Vec3 p = t->localPosition();
        p.x += speed * Time::deltaTime();
        t->setLocalPosition(p);
    }
};

struct Moving {
    std::vector<Vec3> positions;
    std::vector<float> speeds;
    explicit Moving(int n) : positions(size_t(n), Vec3(0)), speeds(size_t(n), 1.5f) {}
    // Out of line and on a line of its own: inlined, where its loop fell in the code moved with
    // every change elsewhere in this file, and a loop across a 32-byte fetch boundary ran 1.5x
    // slower, so the floor (and every ratio to it) drifted from build to build.
    [[gnu::noinline, gnu::aligned(64), gnu::optimize("align-loops=32")]] void step(float dt) {
        for (size_t i = 0; i < positions.size(); ++i) positions[i].x += speeds[i] * dt;
    }
};

// The same work on contiguous arrays: the floor the engine's loop is measured against.
void BM_ContiguousMoves(benchmark::State& state) {
    Moving m(int(state.range(0)));
    for (auto _ : state) {
        m.step(kDt);
        benchmark::DoNotOptimize(m.positions.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Seconds per call of fn, best of seven batches: on a shared machine the quietest batch is the
// one that shows the code, for both sides of the ratio below.
template <class Fn>
double bestSeconds(int n, Fn&& fn) {
    const int reps = std::max(10, 4000000 / std::max(n, 1));
    double best = 1e30;
    for (int batch = 0; batch < 7; ++batch) {
        auto t0 = std::chrono::steady_clock::now();
        for (int r = 0; r < reps; ++r) fn();
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        best = std::min(best, s / reps);
    }
    return best;
}

// Whole frames of n moving behaviours; "xContiguous" is the frame over the contiguous loop,
// each the best of its batches.
void BM_MovingBehaviours(benchmark::State& state) {
    const int n = int(state.range(0));
    Engine::reset();
    for (int i = 0; i < n; ++i) GameObject::create("M")->addComponent<Mover>();
    Engine& e = Engine::get();
    e.frame(kDt);
    for (auto _ : state) e.frame(kDt);
    state.SetItemsProcessed(state.iterations() * n);
    const double frame = bestSeconds(n, [&] { e.frame(kDt); });
    Moving m(n);
    const double contiguous = bestSeconds(n, [&] {
        m.step(kDt);
        benchmark::DoNotOptimize(m.positions.data());
        benchmark::ClobberMemory();
    });
    state.counters["xContiguous"] = frame / contiguous;
    state.counters["bestFrameUs"] = frame * 1e6;
    state.counters["contiguousUs"] = contiguous * 1e6;
    Engine::reset();
}
BENCHMARK(BM_ContiguousMoves)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_MovingBehaviours)->Arg(1000)->Arg(10000)->Arg(100000);

void scheduled(benchmark::State& state, const char* method, bool repeating) {
    const int n = int(state.range(0));
    Engine::reset();
    for (int i = 0; i < n; ++i) {
        auto* r = GameObject::create("R")->addComponent<Repeater>();
        if (repeating)
            r->invokeRepeating(method, 0, kDt);
        else
            r->invoke(method, 0);
    }
    Engine& e = Engine::get();
    e.frame(kDt);
    for (auto _ : state) e.frame(kDt);
    state.SetItemsProcessed(state.iterations() * n);
    Engine::reset();
}

// invokeRepeating with an interval of one frame.
void BM_ScheduledRepeating(benchmark::State& state) {
    scheduled(state, "Tick", true);
}
// Each call schedules the next with invoke(name, 0).
void BM_ScheduledReinvoke(benchmark::State& state) {
    scheduled(state, "Again", false);
}
BENCHMARK(BM_ScheduledRepeating)->Arg(10000);
BENCHMARK(BM_ScheduledReinvoke)->Arg(10000);

void BM_EmptyFrame(benchmark::State& state) {
    Engine::reset();
    Engine& e = Engine::get();
    for (auto _ : state) e.frame(kDt);
    Engine::reset();
}
BENCHMARK(BM_EmptyFrame);

// An empty frame with a hook in every phase for each of a dozen modules, as the app has.
void BM_FrameWithModuleHooks(benchmark::State& state) {
    Engine::reset();
    Engine& e = Engine::get();
    std::vector<int> ids;
    static int sink = 0;
    for (int module = 0; module < 12; ++module) {
        for (Phase p : {Phase::FrameStart, Phase::FixedStep, Phase::AfterUpdate,
                        Phase::AfterLateUpdate, Phase::Render, Phase::EndOfFrame}) {
            std::string name = "module" + std::to_string(module);  // a capture past the SBO
            ids.push_back(e.addHook(
                p, [name] { sink += int(name.size()); }, module));
        }
    }
    for (auto _ : state) e.frame(kDt);
    for (int id : ids) e.removeHook(id);
    Engine::reset();
}
BENCHMARK(BM_FrameWithModuleHooks);

}  // namespace

BENCHMARK_MAIN();
