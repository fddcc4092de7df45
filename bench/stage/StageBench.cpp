// A stage's cost: loading the gameplay scene with its environment, one frame of play with the
// first waves placed, and a busy frame: 40 enemies, 200 projectiles in flight, 20 agents.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "game/data/Constants.h"
#include "game/data/EnemyMeta.h"
#include "game/data/GameController.h"
#include "game/setup/GameSetup.h"
#include "game/stage/EnemySpawn.h"
#include "game/stage/EnemyTemplatePath.h"
#include "game/stage/GameSceneController.h"
#include "game/stage/ObjectPool.h"

namespace {

constexpr float kStep = 1.f / 60.f;

void runFor(float seconds) {
    for (float t = 0; t < seconds; t += kStep) engine::Engine::get().frame(kStep);
}

// Mission 1, stage 1 from a fresh store, the environment loaded (it comes at 1 s).
void loadStage() {
    engine::Engine::reset();
    engine::Prefs::openInMemory();
    Constants::setTutorialComplete();  // else the first stage's tutorial pauses the play measured
    GameController::Instance()->SelectedMission = 1;
    GameController::Instance()->SelectedLevel = 1;
    engine::SceneManager::loadNow("GamePlayNewFPS");
    runFor(1.1f);
}

void BM_LoadGameplayAndEnvironment(benchmark::State& state) {
    setupGame();
    for (auto _ : state) loadStage();
}
BENCHMARK(BM_LoadGameplayAndEnvironment)->Unit(benchmark::kMillisecond);

void BM_StageFrameWithFirstWaves(benchmark::State& state) {
    setupGame();
    loadStage();
    runFor(2.0f);  // waves at 1.5 s, player at 2.0 s, briefing at 2.9 s
    if (auto* stage = GameController::Instance()->gameSceneController.get()) {
        if (stage->introInProgress) stage->skipIntro();
        stage->startGame();
    }
    runFor(0.5f);
    state.counters["objects"] = double(engine::Engine::get().objectCount());
    for (auto _ : state) engine::Engine::get().frame(kStep);
}
BENCHMARK(BM_StageFrameWithFirstWaves)->Unit(benchmark::kMicrosecond);

int enemies() {
    return int(engine::GameObject::findGameObjectsWithTag("Enemy").size());
}

// More soldiers from the stage's own spawn records, until `count` enemies are up.
void topUpEnemies(int count) {
    auto records = engine::findObjectsOfType<EnemyMeta>();
    for (size_t i = 0; enemies() < count && !records.empty() && i < 400; ++i) {
        const EnemyMeta& r = *records[i % records.size()];
        EnemySpawn::create(EnemyTemplatePath::soldier(r.modelId), r, int(i), false);
    }
}

// Pooled enemy bullets flying across the zone toward the player's side; `relaunch` sends the
// ones that hit something or flew out back into the air, so 200 stay in flight.
class Volley {
public:
    void fire(int count) {
        ObjectPool* pool = ObjectPool::instance();
        for (int i = 0; pool && i < count; ++i) {
            engine::GameObject* b = pool->GetObjectForType("Enemy_bullet_Pool", false);
            if (!b) return;
            bullets_.emplace_back(b);
            launch(b);
        }
    }
    void relaunch() {
        for (auto& b : bullets_) {
            if (b && (!b->activeSelf() || b->transform()->position().z < -20)) launch(b.get());
        }
    }
    size_t size() const { return bullets_.size(); }

private:
    static void launch(engine::GameObject* b) {
        b->transform()->setPosition(
            {engine::Random::range(-20.f, 20.f), 1.5f, engine::Random::range(10.f, 40.f)});
        b->setActive(true);
        if (auto* body = b->getComponent<engine::Rigidbody>()) body->setVelocity({0, 0, -30});
    }
    std::vector<engine::Ref<engine::GameObject>> bullets_;
};

// Walkers on the environment's navigation mesh, each heading somewhere else.
void addAgents(int count) {
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::create("Walker" + std::to_string(i));
        go->transform()->setPosition(
            {engine::Random::range(-10.f, 10.f), 0, engine::Random::range(-10.f, 10.f)});
        auto* agent = go->addComponent<engine::NavMeshAgent>();
        agent->setDestination(
            {engine::Random::range(-15.f, 15.f), 0, engine::Random::range(-15.f, 15.f)});
    }
}

void BM_BusyStageFrame(benchmark::State& state) {
    setupGame();
    loadStage();
    runFor(2.0f);
    if (auto* stage = GameController::Instance()->gameSceneController.get()) {
        if (stage->introInProgress) stage->skipIntro();
        stage->startGame();
    }
    runFor(0.5f);
    topUpEnemies(40);
    addAgents(20);
    Volley volley;
    volley.fire(200);
    runFor(0.1f);
    state.counters["enemies"] = enemies();
    state.counters["projectiles"] = double(volley.size());
    state.counters["objects"] = double(engine::Engine::get().objectCount());
    int frames = 0;
    for (auto _ : state) {
        if (++frames % 20 == 0) {
            state.PauseTiming();
            volley.relaunch();
            state.ResumeTiming();
        }
        engine::Engine::get().frame(kStep);
    }
}
BENCHMARK(BM_BusyStageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
