// Frames per second of animals as the flock and hunting stages show them, at 1280 x 720: the
// shipped sheep and wolf showcases loaded together (seven of each, every one held in one of its
// states, each animator playing) under a HUD. What is measured is drawing and animating their
// parts.
#include <benchmark/benchmark.h>

#include "bench/render/BenchScene.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Window.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/setup/GameSetup.h"

using namespace engine;

namespace {

void BM_AnimalsFrame(benchmark::State& state) {
    auto window = benchscene::openGameWindow(state);
    if (!window) return;
    SceneManager::loadNow("ShowcaseSheep");
    SceneManager::loadNow("ShowcaseWolf", LoadSceneMode::Additive);
    benchscene::hud();
    for (int i = 0; i < 5; ++i) window->frame();  // warm caches, build meshes and fonts
    benchscene::timeFrames(state, *window);
    state.counters["objects"] = double(Engine::get().objectCount());
    Engine::reset();
    Prefs::close();
}
BENCHMARK(BM_AnimalsFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
