#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "game/checks/ContentReport.h"

namespace engine {
class GameObject;
}

// The clips the player hears all the time (shots, reloads, empty clicks, blasts, footsteps,
// hits, the enemies' shots, the music) are real sound at full quality: samples, at least 16 bits
// and 22,050 Hz. Quieter, rarer clips only need samples.
class SoundCheck {
public:
    SoundCheck() = delete;
    static constexpr int kMinBits = 16;
    static constexpr int kMinFrequency = 22050;

    // `what` names the clip's role in the problem line.
    static void heard(const engine::AudioClipRef& clip, const std::string& where,
                      const std::string& what, ContentReport& r);
    // The fire, reload and empty clips of a soldier's weapon slot, each heard; returns the fire
    // clip (null for the weapons that swing instead of firing).
    static engine::AudioClipRef gunClips(const engine::GameObject* slot, const std::string& where,
                                         ContentReport& r);
};
