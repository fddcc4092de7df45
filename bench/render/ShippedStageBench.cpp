// Frames per second of shipped stages as the game runs them at 1280 x 720: the gameplay scene
// loaded for the stage with its environment, every camera the scenes enable, the HUD, the
// waves coming and firing at a player who stands at the start. Next to BM_BusyStageFrame,
// which stands a wave's models in front of one camera, this is what a player's window draws.
#include <benchmark/benchmark.h>

#include "bench/render/BenchScene.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/data/Constants.h"
#include "game/data/GameController.h"
#include "game/setup/GameSetup.h"
#include "game/stage/GameSceneController.h"

using namespace engine;

namespace {

void BM_ShippedStageFrame(benchmark::State& state) {
    auto window = benchscene::openGameWindow(state);
    if (!window) return;
    Constants::setTutorialComplete();
    GameController::Instance()->SelectedMission = int(state.range(0));
    GameController::Instance()->SelectedLevel = int(state.range(1));
    SceneManager::loadNow("GamePlayNewFPS");
    for (int i = 0; i < 90; ++i) window->frame();  // the environment, the waves, the player
    if (auto* stage = GameController::Instance()->gameSceneController.get()) {
        if (stage->introInProgress) stage->skipIntro();
        stage->startGame();
        stage->PlayerHealth = 1e9f;  // stays in play while it is measured
    }
    for (int i = 0; i < 30; ++i) window->frame();
    benchscene::timeFrames(state, *window);
    state.counters["objects"] = double(Engine::get().objectCount());
    Engine::reset();
    Prefs::close();
}
// The airfield's first fight and its mounted gun, a flock, the refinery's two busiest.
BENCHMARK(BM_ShippedStageFrame)
    ->Args({1, 2})
    ->Args({1, 4})
    ->Args({2, 2})
    ->Args({3, 6})
    ->Args({5, 8})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

}  // namespace
