#pragma once
#include <map>
#include <mutex>

#include "engine/audio/AudioBackend.h"

namespace engine {

// A software mixer for device backends: each voice reads its clip's samples at its pitch,
// resampled linearly to the output rate, placed between the ears when spatial (inverse-distance
// fall-off between min and max distance, equal-power pan), scaled by its volume and the master
// volume, summed and clipped. The window's SDL2 backend opens a float device and calls mix()
// from the device callback; the game thread's calls take the same lock, so either side may run
// at any time. A voice whose clip has no samples is silent.
class MixingBackend : public AudioBackend {
public:
    explicit MixingBackend(int outputFrequency = 48000, int outputChannels = 2);

    VoiceId startVoice(const VoiceDesc& voice) override;
    void stopVoice(VoiceId id) override;
    void setVoicePaused(VoiceId id, bool paused) override;
    void setVoiceVolume(VoiceId id, float volume) override;
    void setVoicePitch(VoiceId id, float pitch) override;
    void setVoiceLoop(VoiceId id, bool loop) override;
    void setVoicePosition(VoiceId id, const Vec3& p) override;
    void setListener(const Vec3& position, const Quat& rotation) override;
    void setMasterVolume(float volume) override;
    void setPaused(bool paused) override;
    void stopAll() override;

    // Fills `frames` interleaved output frames (outputChannels floats each).
    void mix(float* out, int frames);
    int outputFrequency() const { return frequency_; }
    int outputChannels() const { return channels_; }
    size_t voiceCount() const;

private:
    struct Voice {
        VoiceDesc desc;
        double frame = 0;  // read position in the clip, in its frames
        bool paused = false;
        bool done = false;
    };
    void mixVoice(Voice& v, float* out, int frames);
    // Left and right gains of a voice.
    std::pair<float, float> gains(const Voice& v) const;
    float sampleAt(const Voice& v, double frame, int channel) const;

    mutable std::mutex mutex_;
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
    int frequency_, channels_;
    float master_ = 1;
    bool paused_ = false;
    Vec3 listenerPos_{0};
    Quat listenerRot_{1, 0, 0, 0};
};

}  // namespace engine
