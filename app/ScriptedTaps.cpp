/*
 * Works through a list of taps, at most one a frame. install replaces the shared script and hooks
 * tick to the start of the frame; tick tries the current path and moves on after a tap or a
 * timeout, which is what done watches.
 */
#include "app/ScriptedTaps.h"

#include <memory>

#include "app/BotHands.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UiDriver.h"

namespace {

struct Script {
    std::vector<std::string> paths;
    size_t next = 0;
    double waitingSince = -1;
    BotHands hands;
};

Script& script() {
    static Script s;
    return s;
}

void tick() {
    Script& s = script();
    if (s.next >= s.paths.size()) return;
    const double now = engine::Time::realtimeSinceStartup();
    // The wait starts at the first try and is reset to -1 on moving on, so each path gets the full
    // kGiveUp.
    if (s.waitingSince < 0) s.waitingSince = now;
    const std::string& path = s.paths[s.next];
    if (s.hands.tap(path, now)) {
        engine::Log::info("ScriptedTaps :: tapped " + path);
    } else if (now - s.waitingSince < ScriptedTaps::kGiveUp) {
        return;
    } else {
        engine::Log::warning("ScriptedTaps :: cannot tap " + path + ", skipped");
    }
    ++s.next;
    s.waitingSince = -1;
}

}  // namespace

void ScriptedTaps::install(std::vector<std::string> paths) {
    script() = Script{};
    script().paths = std::move(paths);
    engine::UiDriver::install();
    engine::Engine::get().addHook(engine::Phase::FrameStart, [] { tick(); });
}

bool ScriptedTaps::done() {
    return script().next >= script().paths.size();
}
