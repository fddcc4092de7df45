#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

// A spent cartridge case: lands with a tinkle, moves to the layer it should sit on, and goes
// away after `waitTime`.
class shell : public engine::Behaviour {
public:
    float waitTime = 2;
    engine::Ref<engine::AudioSource> myAudioSource;
    std::vector<engine::AudioClipRef> shellsounds;
    int desiredmask = 0;  // layer mask; the case moves to its lowest layer

    static void bind(engine::ClassInfo<shell>& c);

    // The layer a mask names: its lowest set bit (0 for an empty mask).
    static int layerOf(int mask);

    void start() override;
    void onCollisionEnter(const engine::Collision& collision) override;
};
