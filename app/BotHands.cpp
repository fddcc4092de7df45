/*
 * Turns control paths into clicks through the UI driver, one at a time. Each goes through tap(),
 * which checks the gap and that the control is clickable, then records the path; an accepted tap
 * restarts the gap that ready() measures. pathBelow() gives an empty path for an absent object,
 * which tap() refuses.
 */
#include "app/BotHands.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiDriver.h"

bool BotHands::ready(double now) const {
    return engine::UiDriver::idle() && now - lastTapTime_ >= kTapGap;
}

bool BotHands::tap(const std::string& path, double now) {
    if (path.empty() || !ready(now) || !engine::UiDriver::isClickable(path)) return false;
    if (!engine::UiDriver::click(path, kTapFinger)) return false;
    lastTapTime_ = now;
    lastTap_ = path;
    // Drops the oldest entry at the cap; tapCount_ keeps rising, so callers can still tell new
    // taps.
    if (taps_.size() == kMaxKept) taps_.erase(taps_.begin());
    taps_.push_back(path);
    ++tapCount_;
    return true;
}

bool BotHands::tapFirst(std::initializer_list<std::string> paths, double now) {
    for (const std::string& p : paths)
        if (tap(p, now)) return true;
    return false;
}

engine::GameObject* BotHands::findActive(const std::string& name) {
    engine::GameObject* found = nullptr;
    engine::Engine::get().forEachActive([&](engine::GameObject* go) {
        if (go->name() == name) found = go;
        return found == nullptr;
    });
    return found;
}

std::string BotHands::pathBelow(const std::string& name, const std::string& below) {
    engine::GameObject* go = findActive(name);
    return go ? go->path() + "/" + below : std::string();
}
