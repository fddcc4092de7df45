#pragma once
#include <memory>

namespace engine {

class AudioBackend;
class AudioListener;
class AudioSource;
class NullAudioBackend;

// The audio pass and the shared sound state. After update (AfterUpdate hook, order 10) every
// playing source advances by the frame's real (unscaled) time x its pitch, since sound does
// not slow with the game; while the listener is paused, sources hold (except those set to
// ignore the pause). Starts with a null backend; the window installs its own.
class AudioSystem {
public:
    static void install();
    static AudioBackend& backend();
    // Stops every voice of the old backend and hands the listener state to the new one.
    static void setBackend(std::unique_ptr<AudioBackend> backend);
    // The current backend when it is the null one (headless tests), else null.
    static NullAudioBackend* nullBackend();

    static float listenerVolume();
    static void setListenerVolume(float volume);
    static bool listenerPaused();
    static void setListenerPaused(bool paused);

    static void add(AudioSource* source);
    static void addListener(AudioListener* listener);
    // One pass; the hook calls it.
    static void step();
};

}  // namespace engine
