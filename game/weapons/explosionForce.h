#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

// A blast that only pushes and sounds: on its first frame it pushes every body within radius,
// plays one of its sounds and removes itself after waitTime.
class explosionForce : public engine::Behaviour {
public:
    float radius = 5;
    float power = 200;
    float waitTime = 5;
    float damage = 150;
    engine::Ref<engine::AudioSource> myaudio;
    std::vector<engine::AudioClipRef> explodeSounds;  // at least two
    engine::Vec3 myrotation{0};

    static void bind(engine::ClassInfo<explosionForce>& c);

protected:
    void start() override;

private:
    void playSound();
};
