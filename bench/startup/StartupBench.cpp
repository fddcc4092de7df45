// Start-up to the main menu, headless: module set-up, the updater (no network: its address
// fails), the splash scene, its timeline on the
// manual clock, the mission file read and the menu scene load.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "game/setup/GameSetup.h"

namespace {

void BM_StartupToMainMenu(benchmark::State& state) {
    setupGame();
    for (auto _ : state) {
        engine::Engine::reset();
        engine::Prefs::openInMemory();
        engine::SceneManager::loadNow("Updater");
        int frames = 0;
        while (engine::SceneManager::getActiveScene()->name() != "MainMenuNew" && frames < 600) {
            engine::Engine::get().frame(1.f / 60.f);
            ++frames;
        }
        if (frames >= 600) state.SkipWithError("the main menu never loaded");
        state.counters["frames"] = frames;
    }
}
BENCHMARK(BM_StartupToMainMenu)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
