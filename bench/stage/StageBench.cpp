// A stage's cost: loading the gameplay scene with its environment, and one frame of play with
// the first waves placed.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "game/data/GameController.h"
#include "game/setup/GameSetup.h"
#include "game/stage/GameSceneController.h"

namespace {

constexpr float kStep = 1.f / 60.f;

void runFor(float seconds) {
    for (float t = 0; t < seconds; t += kStep) engine::Engine::get().frame(kStep);
}

// Mission 1, stage 1 from a fresh store, the environment loaded (it comes at 1 s).
void loadStage() {
    engine::Engine::reset();
    engine::Prefs::openInMemory();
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

}  // namespace

BENCHMARK_MAIN();
