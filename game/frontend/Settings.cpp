#include "game/frontend/Settings.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

void Settings::bind(engine::ClassInfo<Settings>& c) {
    c.field("customInput", &Settings::customInput)
        .field("resolutions", &Settings::resolutions)
        .field("startIndex", &Settings::startIndex)
        .field("volume", &Settings::volume)
        .field("currentResolution", &Settings::currentResolution);
}

void Settings::start() {
    SetResolution(startIndex, false);
    volume = std::clamp(volume, 0.f, 1.f);
    engine::AudioSystem::setListenerVolume(volume);
}

void Settings::SetResolution(int index, bool fs) {
    if (index < 0 || size_t(index) >= resolutions.size()) {
        engine::Log::warning("Settings :: SetResolution : no resolution " + std::to_string(index));
        return;
    }
    const ScreenResolution& r = resolutions[size_t(index)];
    // The screen's size and full-screen state belong to the window (a phone is always full
    // screen at its own size); resizing the game's screen behind its back would misplace every
    // touch, so the choice is only remembered.
    engine::Log::info("Settings :: SetResolution : " + GetResolutionInString(r) +
                      (fs ? " full screen" : " windowed"));
    currentResolution = r;
}

std::string Settings::GetResolutionInString(const ScreenResolution& input) const {
    return std::to_string(input.width) + "x" + std::to_string(input.height);
}
