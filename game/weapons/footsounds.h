#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

// Footsteps: every contact while silent plays one of the clips, never the same twice in a row.
class footsounds : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> myaudio;
    std::vector<engine::AudioClipRef> Sounds;  // at least two

    static void bind(engine::ClassInfo<footsounds>& c);

    void awake() override;
    void onCollisionEnter(const engine::Collision& collision) override;
};
