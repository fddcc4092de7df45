#include "app/GameApp.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoPlay.h"
#include "app/ScreenSettling.h"
#include "app/ScriptedTaps.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/data/GameController.h"
#include "game/frontend/LanguageTable.h"
#include "game/setup/GameSetup.h"
#include "game/stage/GameSceneController.h"
#ifdef GAME_HAS_WINDOW
#include "engine/render/Window.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiModule.h"
#endif

namespace {

constexpr const char* kFirstScene = "Updater";
constexpr float kHeadlessStep = 1.f / 60.f;

// What a headless run played, for its closing lines: the scenes in load order and each stage
// the gameplay scene ran, with how it stood when it was left.
struct RunRecord {
    std::vector<std::string> scenes;
    std::vector<std::string> stages;

    // The stage being played is named when its scene loads (a win's Next changes the selection
    // before the scene goes) and counted once, when it goes or when the run ends.
    void noteStageEnd() {
        GameSceneController* stage = current.get();
        if (!stage) return;
        std::string outcome = stage->isGameCompleted ? "won"
                              : stage->isGameOver    ? "lost"
                              : stage->isGameStarted ? "left in play"
                                                     : "left before it started";
        stages.push_back(currentId + " " + outcome);
        current = nullptr;
    }
    RunRecord() {
        loaded = engine::SceneManager::sceneLoaded().subscribe([this](engine::Scene* s) {
            scenes.push_back(s->name());
            GameController* gc = GameController::Instance();
            GameSceneController* stage = gc->gameSceneController.get();
            if (stage && stage != current.get()) {
                noteStageEnd();
                current = stage;
                currentId =
                    std::to_string(gc->SelectedMission) + "-" + std::to_string(gc->SelectedLevel);
            }
        });
        unloading = engine::SceneManager::sceneUnloading().subscribe(
            [this](engine::Scene*) { noteStageEnd(); });
    }
    ~RunRecord() {
        engine::SceneManager::sceneLoaded().unsubscribe(loaded);
        engine::SceneManager::sceneUnloading().unsubscribe(unloading);
    }
    RunRecord(const RunRecord&) = delete;
    RunRecord& operator=(const RunRecord&) = delete;

private:
    engine::Ref<GameSceneController> current;
    std::string currentId;
    int loaded = 0, unloading = 0;
};

std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& i : items) out += (out.empty() ? "" : ", ") + i;
    return out.empty() ? "none" : out;
}

// Frames until the time is up or the game asks to quit; then what was played, on stdout.
int runHeadless(const Options& o, RunRecord& record) {
    const double seconds = o.seconds.value_or(10.f);
    double end = engine::Time::unscaledTime() + seconds;
    long frames = 0;
    while (!engine::Platform::quitRequested() &&
           engine::Time::unscaledTime() + kHeadlessStep * 0.5 < end) {
        engine::Engine::get().frame(kHeadlessStep);
        ++frames;
    }
    record.noteStageEnd();
    const std::vector<std::string>& stages = record.stages;
    std::printf("game: headless run of %.1f s of game time (%ld frames)%s\n",
                frames * kHeadlessStep, frames, o.autoplay ? ", autoplay" : "");
    std::printf("game: scenes: %s\n", joined(record.scenes).c_str());
    std::printf("game: stages: %s\n", joined(stages).c_str());
    // How the bot's stage went, as key=value pairs for scripts (scripts/playall).
    if (o.autoplay) std::printf("game: autoplay: %s\n", AutoPlay::summary().c_str());
    std::printf("game: ended: %s\n",
                engine::Platform::quitRequested() ? "the game quit" : "the time was up");
    std::fflush(stdout);
    return 0;
}

// The preferences are opened before play so that a data folder that cannot be used is said
// on the terminal, not only in the log: progress would be lost when the game ends.
void openPreferences() {
    std::vector<std::string> problems;
    int id = engine::Log::addListener([&problems](const engine::LogEntry& e) {
        if (e.type != engine::LogType::Log && e.message.rfind("Prefs:", 0) == 0)
            problems.push_back(e.message);
    });
    const bool onDisk = engine::Prefs::open({});
    engine::Log::removeListener(id);
    if (onDisk || engine::Log::echo()) return;  // an echoing log has said it already
    for (const auto& p : problems) std::fprintf(stderr, "game: %s\n", p.c_str());
    if (problems.empty())
        std::fprintf(stderr,
                     "game: the data folder cannot be used; "
                     "progress is kept in memory only\n");
}

#ifdef GAME_HAS_WINDOW
// A window when a display is there, unless --headless.
bool wantWindow(const Options& o) {
    return !o.headless && engine::Window::displayAvailable();
}

// The real clock drives the frames; --seconds ends the run, --screenshot saves its last frame.
int runWindowed(const Options& o, const std::string& scene) {
    engine::WindowOptions w;
    w.seconds = o.seconds;
    w.screenshot = o.screenshot;
    if (o.width) w.width = *o.width;
    if (o.height) w.height = *o.height;
    w.quitRequested = [] { return engine::Platform::quitRequested(); };
    w.otherScripts = LanguageTable::ownNames();  // the language list names each in its script
    // A screen the game's own flow reaches at no fixed time (a loss, a win): shot once the
    // --tap taps are done and the control a finger would tap next there can be tapped and
    // stands still (whatever slides in has arrived), and no screen fader or typed title is
    // still at work. The bot's fingers wait a frame longer, so the shot comes first. With
    // --hold the shot waits that much game time more, for what moves on without a finger (a
    // gun coming up to the eye).
    if (!o.until.empty()) {
        engine::UiDriver::install();
        w.shootNow = [path = o.until, hold = o.hold, last = std::optional<engine::Vec2>(),
                      metAt = std::optional<float>()]() mutable {
            std::optional<engine::Vec2> at;
            if (!metAt && ScriptedTaps::done() && engine::UiDriver::isClickable(path) &&
                !screenSettling())
                at = engine::UiDriver::screenPointOf(path);
            const bool still = at && last && std::abs(at->x - last->x) <= 0.5f &&
                               std::abs(at->y - last->y) <= 0.5f;
            last = at;
            if (still && !metAt) metAt = engine::Time::unscaledTime();
            return metAt && engine::Time::unscaledTime() - *metAt >= hold;
        };
    }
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
    {
        std::error_code ec;
        const std::filesystem::path scenes = engine::Resources::scenesRoot();
        if (!std::filesystem::is_directory(scenes, ec)) {
            std::fprintf(stderr, "game: no assets at %s (%s is not a folder)%s\n",
                         engine::Resources::assetsRoot().string().c_str(), scenes.string().c_str(),
                         o.assetsDir.empty() ? "; --assets DIR names the assets folder" : "");
            return 1;
        }
    }
    if (!o.dataDir.empty()) engine::DataFolder::set(o.dataDir);
    openPreferences();

    engine::Graphics::install();
    if (o.width && o.height) engine::Screen::setSize(*o.width, *o.height);
#ifdef GAME_HAS_WINDOW
    engine::UiModule::install();
#endif
    setupGame();
    applySelection(o);
    if (o.autoplay)
        AutoPlay::install({o.mission.value_or(0), o.stage.value_or(0), o.passive, o.tries});
    if (!o.taps.empty()) ScriptedTaps::install(o.taps);
    std::string scene = o.scene.empty() ? kFirstScene : o.scene;
#ifdef GAME_HAS_WINDOW
    if (wantWindow(o)) return runWindowed(o, scene);
#endif
    if (!o.screenshot.empty()) std::fprintf(stderr, "game: --screenshot needs the window\n");
    RunRecord record;
    if (!engine::SceneManager::loadNow(scene)) {
        std::fprintf(stderr, "game: cannot load scene %s\n", scene.c_str());
        return 1;
    }
    return runHeadless(o, record);
}
