#pragma once
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace engine {

using VoiceId = uint32_t;

// What a voice is started with. `volume` already holds the source's volume, one-shot scale
// and mute; the listener's volume comes separately as the master volume.
struct VoiceDesc {
    AudioClipRef clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    double startTime = 0;    // seconds into the clip
    float spatialBlend = 0;  // 0 flat, 1 fully placed in the world
    Vec3 position{0};
    float minDistance = 1, maxDistance = 500;
    bool ignoreListenerPause = false;
};

// Where sound goes. The engine keeps every source's time itself (headless and in the window
// alike), so is-playing never depends on the device: a backend only makes the noise. It is
// told when a voice starts, changes and ends; a voice it finishes early is simply silent
// until the engine stops it. The null backend (headless) records the calls; the window's
// backend mixes samples (see MixingBackend).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Returns a new id, never 0.
    virtual VoiceId startVoice(const VoiceDesc& voice) = 0;
    virtual void stopVoice(VoiceId id) = 0;
    virtual void setVoicePaused(VoiceId id, bool paused) = 0;
    virtual void setVoiceVolume(VoiceId id, float volume) = 0;
    virtual void setVoicePitch(VoiceId id, float pitch) = 0;
    virtual void setVoiceLoop(VoiceId id, bool loop) = 0;
    virtual void setVoicePosition(VoiceId, const Vec3&) {}
    virtual void setListener(const Vec3&, const Quat&) {}
    virtual void setMasterVolume(float volume) = 0;
    // The listener's pause: every voice not started with ignoreListenerPause holds.
    virtual void setPaused(bool paused) = 0;
    virtual void stopAll() = 0;
    // Once a frame after the audio pass, so a device backend can hand over a batch of changes.
    virtual void endFrame() {}
};

}  // namespace engine
