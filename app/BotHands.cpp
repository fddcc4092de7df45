/*
 * Turns a wish to press a control into a UiDriver click, with a minimum gap between clicks, and
 * remembers what was clicked. A refused tap queues nothing, so callers pass the current time and
 * try again on a later frame. The path from pathBelow can go straight into tap, which refuses the
 * empty one.
 */
#include "app/BotHands.h"

#include <cmath>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiDriver.h"

bool BotHands::ready(double now) const {
    return engine::UiDriver::idle() && now - lastTapTime_ >= kTapGap;
}

bool BotHands::tap(const std::string& path, double now) {
    if (path.empty() || !ready(now) || !engine::UiDriver::isClickable(path) || !still(path))
        return false;
    if (!engine::UiDriver::click(path, kTapFinger)) return false;
    lastTapTime_ = now;
    lastTap_ = path;
    if (taps_.size() == kMaxKept) taps_.erase(taps_.begin());
    taps_.push_back(path);
    // Goes on counting after taps_ drops its oldest, so AutoPlay can work out how many are new.
    ++tapCount_;
    return true;
}

// Compares with the position stored at the previous call for this path, so a first call says no
// and a tap needs at least two tries.
bool BotHands::still(const std::string& path) {
    std::optional<engine::Vec2> at = engine::UiDriver::screenPointOf(path);
    if (!at) return false;
    const std::pair<float, float> now{at->x, at->y};
    auto [seen, first] = seenAt_.try_emplace(path, now);
    const bool moved = first || std::abs(seen->second.first - now.first) > 0.5f ||
                       std::abs(seen->second.second - now.second) > 0.5f;
    seen->second = now;
    return !moved;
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
