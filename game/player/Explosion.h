#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// A blast: one sound and a push for every rigid body in its radius, when it first shows.
class Explosion : public engine::Behaviour {
public:
    int Force = 0;
    int Radius = 0;
    std::vector<engine::AudioClipRef> Sounds;

    static void bind(engine::ClassInfo<Explosion>& c);

public:
    // Engine entry points.
    void start() override;
};
