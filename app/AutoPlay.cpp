#include "app/AutoPlay.h"

#include <algorithm>
#include <memory>

#include "app/BotHands.h"
#include "app/MenuBot.h"
#include "app/StageBot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiDriver.h"
#include "game/data/GameController.h"
#include "game/frontend/UIScreensHandler.h"
#include "game/stage/GameSceneController.h"

namespace {

// Before the UI driver feeds its steps and before input is applied, so what the bot feeds
// this frame is read this frame.
constexpr int kOrder = -160;

struct Bot {
    AutoPlay::Settings settings;
    BotHands hands;
    MenuBot menu;
    StageBot stage;
    std::string doing;
    std::string logged;
    double lastLog = -1e9;
    size_t tapsLogged = 0;  // taps already named in a log line
};

std::unique_ptr<Bot>& bot() {
    static std::unique_ptr<Bot> b;
    return b;
}
bool& isInstalled() {
    static bool on = false;
    return on;
}

void freshBot(AutoPlay::Settings s) {  // a copy: `s` may be the old bot's, which goes first
    bot() = std::make_unique<Bot>();
    bot()->settings = s;
    bot()->menu.wantedMission = s.mission;
    bot()->menu.wantedStage = s.stage;
    bot()->stage.passive = s.passive;
}

// With a number of tries: the run is over once the stage is won, or lost that often.
void endWhenDecided(const Bot& b) {
    const StageBot::Record& r = b.stage.record();
    const bool decided = r.result == "won" || (r.result == "lost" && r.tries >= b.settings.tries);
    if (b.settings.tries > 0 && decided && !engine::Platform::quitRequested())
        engine::Platform::requestQuit();
}

std::string look(Bot& b, double now) {
    if (GameSceneController* stage = GameController::Instance()->gameSceneController.get())
        return b.stage.tick(*stage, b.hands, now);
    b.stage.letGo();
    if (auto* menu = engine::findObjectOfType<UIScreensHandler>())
        return b.menu.tick(*menu, b.hands, now);
    return "waiting for a scene to play";
}

void tick() {
    Bot& b = *bot();
    const double now = engine::Time::realtimeSinceStartup();
    b.doing = look(b, now);
    endWhenDecided(b);
    // At most one line a second, naming the taps since the last one; the same line again only
    // after a few seconds.
    if (now - b.lastLog < AutoPlay::kLogInterval) return;
    const auto& taps = b.hands.taps();
    const size_t fresh = std::min(b.hands.tapCount() - b.tapsLogged, taps.size());
    if (fresh == 0 && b.doing == b.logged && now - b.lastLog < 5 * AutoPlay::kLogInterval) return;
    std::string line = "AutoPlay :: " + b.doing;
    for (size_t i = taps.size() - fresh; i < taps.size(); ++i)
        line += (i == taps.size() - fresh ? " (tapped " : ", ") + taps[i] +
                (i + 1 == taps.size() ? ")" : "");
    b.lastLog = now;
    b.logged = b.doing;
    b.tapsLogged = b.hands.tapCount();
    engine::Log::info(line);
}

}  // namespace

void AutoPlay::install(const Settings& settings) {
    if (isInstalled()) {
        bot()->settings = settings;
        bot()->menu.wantedMission = settings.mission;
        bot()->menu.wantedStage = settings.stage;
        bot()->stage.passive = settings.passive;
        return;
    }
    isInstalled() = true;
    freshBot(settings);
    engine::UiDriver::install();
    engine::Engine::get().addHook(
        engine::Phase::FrameStart, [] { tick(); }, kOrder);
    engine::Engine::get().addHook(engine::Phase::Reset, [] { freshBot(bot()->settings); });
}

bool AutoPlay::installed() {
    return isInstalled();
}

const std::string& AutoPlay::doing() {
    static const std::string none;
    return bot() ? bot()->doing : none;
}

std::string AutoPlay::summary() {
    return bot() ? bot()->stage.record().line() : StageBot::Record{}.line();
}

int AutoPlay::firePresses() {
    return bot() ? bot()->stage.shotsHeld() : 0;
}

std::vector<std::string> AutoPlay::taps() {
    return bot() ? bot()->hands.taps() : std::vector<std::string>();
}
