#pragma once
#include <memory>

namespace engine {

class AudioBackend;
class AudioListener;
class AudioSource;
class NullAudioBackend;

// What a voice is for: a source's own clip is music when the source says so; everything else,
// one-shots included, is sound. Each has one gate that every voice passes through.
enum class AudioChannel { Sound, Music };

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

    // A closed gate starts no device voice for its channel and silences the ones sounding;
    // the sources keep their time, so "is it playing" reads the same either way. Opening it
    // again brings back the music and the loops still playing. Both open after a reset.
    static bool channelOpen(AudioChannel channel);
    static void setChannelOpen(AudioChannel channel, bool open);

    static void add(AudioSource* source);
    static void addListener(AudioListener* listener);
    // One pass; the hook calls it.
    static void step();
};

}  // namespace engine
