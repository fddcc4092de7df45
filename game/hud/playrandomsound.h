#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

// Plays one of its clips when it starts, never the one it played last time.
class playrandomsound : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> myaudio;  // found on the same object when not set
    std::vector<engine::AudioClipRef> Sounds;

    static void bind(engine::ClassInfo<playrandomsound>& c);
    void start() override;

protected:
    void awake() override;
};
