#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

// A loose body's knock: a hard enough contact plays one of its clips, never the same twice in
// a row.
class ImpactAudio : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> myaudio;
    std::vector<engine::AudioClipRef> impactSounds;  // at least two

    static void bind(engine::ClassInfo<ImpactAudio>& c);

    // Plays a clip from index 1 on and swaps it into index 0, so the last one played is left
    // out of the next pick. Shared with the footsteps.
    static void playOneOf(engine::AudioSource* source, std::vector<engine::AudioClipRef>& clips);

    void awake() override;
    void onCollisionEnter(const engine::Collision& collision) override;
};
