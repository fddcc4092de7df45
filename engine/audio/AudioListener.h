#pragma once
#include "engine/core/ClassInfo.h"

namespace engine {

// The ears: where spatial sounds are heard from (the first active listener), and the global
// listener volume and pause. The volume (0..1) scales every sound; pausing holds every source
// that does not ignore the pause, in time as well as in sound.
class AudioListener : public Behaviour {
public:
    static float volume();
    static void setVolume(float volume);
    static bool pause();
    static void setPause(bool paused);

protected:
    void awake() override;
};

}  // namespace engine
