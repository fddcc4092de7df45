#include "app/GameApp.h"

#include <cstdio>
#include <string>

#include "app/AutoPlay.h"
#include "app/ScriptedTaps.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/DataFolder.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/setup/GameSetup.h"
#ifdef GAME_HAS_WINDOW
#include "engine/render/Window.h"
#include "engine/ui/UiModule.h"
#endif

namespace {

constexpr const char* kFirstScene = "Splash";
constexpr float kHeadlessStep = 1.f / 60.f;

// Frames until the time is up or the game asks to quit.
int runHeadless(const Options& o) {
    double end = engine::Time::unscaledTime() + o.seconds.value_or(10.f);
    while (!engine::Platform::quitRequested() && engine::Time::unscaledTime() + kHeadlessStep * 0.5 < end)
        engine::Engine::get().frame(kHeadlessStep);
    return 0;
}

#ifdef GAME_HAS_WINDOW
// A window when a display is there, unless --headless.
bool wantWindow(const Options& o) { return !o.headless && engine::Window::displayAvailable(); }

// The real clock drives the frames; --seconds ends the run, --screenshot saves its last frame.
int runWindowed(const Options& o, const std::string& scene) {
    engine::WindowOptions w;
    w.seconds = o.seconds;
    w.screenshot = o.screenshot;
    if (o.width) w.width = *o.width;
    if (o.height) w.height = *o.height;
    w.quitRequested = [] { return engine::Platform::quitRequested(); };
    engine::Window window(w);
    if (!window.open()) {
        std::fprintf(stderr, "game: cannot open a window\n");
        return 1;
    }
    if (!engine::SceneManager::loadNow(scene)) {
        std::fprintf(stderr, "game: cannot load scene %s\n", scene.c_str());
        return 1;
    }
    return window.run();
}
#endif

}  // namespace

int runGame(const Options& o) {
    engine::Log::setEcho(o.verbose || engine::Log::echo());
    if (o.seed) engine::Random::seed(*o.seed);
    if (!o.assetsDir.empty()) engine::Resources::setAssetsRoot(o.assetsDir);
    if (!o.dataDir.empty()) engine::DataFolder::set(o.dataDir);

    engine::Graphics::install();
    if (o.width && o.height) engine::Screen::setSize(*o.width, *o.height);
#ifdef GAME_HAS_WINDOW
    engine::UiModule::install();
#endif
    setupGame();
    applySelection(o);
    if (o.autoplay) AutoPlay::install({o.mission.value_or(0), o.stage.value_or(0)});
    if (!o.taps.empty()) ScriptedTaps::install(o.taps);
    std::string scene = o.scene.empty() ? kFirstScene : o.scene;
#ifdef GAME_HAS_WINDOW
    if (wantWindow(o)) return runWindowed(o, scene);
#endif
    if (!o.screenshot.empty()) std::fprintf(stderr, "game: --screenshot needs the window\n");
    if (!engine::SceneManager::loadNow(scene)) {
        std::fprintf(stderr, "game: cannot load scene %s\n", scene.c_str());
        return 1;
    }
    return runHeadless(o);
}
