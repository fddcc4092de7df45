#pragma once
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ClassInfo.h"

namespace engine {

// Plays clips on its object. The audio pass advances its clip and its one-shots by real time x
// pitch; a clip that is not looping stops in the pass where its time reaches its length, so
// `isPlaying` turns false for the updates of the first frame at least length / pitch after the
// frame it was played in. `isPlaying` covers one-shots too and is false while paused.
// Disabling the source (or hiding its object) stops it; enabling it plays its clip again when
// `playOnAwake` is set.
class AudioSource : public Behaviour {
public:
    static void bind(ClassInfo<AudioSource>& c);

    const AudioClipRef& clip() const { return clip_; }
    // A different clip stops what the source is playing of the old one.
    void setClip(AudioClipRef clip);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    float volume() const { return volume_; }
    void setVolume(float volume);  // 0..1
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    bool mute() const { return mute_; }
    void setMute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }
    float spatialBlend() const { return spatialBlend_; }
    void setSpatialBlend(float blend);
    // The source's own clip goes through the music gate instead of the sound gate (its
    // one-shots stay sounds).
    bool music() const { return music_; }
    void setMusic(bool on);
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void setIgnoreListenerPause(bool on) { ignoreListenerPause_ = on; }

    // Plays the clip from its start (also when it was playing or paused).
    void play();
    void stop();
    void pause();
    void unPause();
    // Plays a clip once over whatever the source plays, at volume x volumeScale.
    void playOneShot(AudioClipRef clip, float volumeScale = 1);
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    float time() const;
    void setTime(float seconds);
    int oneShotCount() const { return int(shots_.size()); }

    // A temporary object at `position` that plays the clip once and is destroyed when it ends.
    static AudioSource* playClipAtPoint(AudioClipRef clip, const Vec3& position, float volume = 1);

    // The audio pass: `dt` seconds of real time (0 while held by the listener's pause).
    void advance(float dt);
    // A gate of the audio system opened or closed (AudioSystem::setChannelOpen).
    void gateChanged(AudioChannel channel, bool open);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    struct Voice {
        VoiceId id = 0;  // 0: nothing sounds at the device (no length, or a closed gate)
        AudioClipRef clip;
        double time = 0;
        float scale = 1;
    };
    VoiceDesc describe(const AudioClipRef& clip, float scale, bool loop, double at) const;
    Voice startVoice(const AudioClipRef& clip, float scale, bool loop, double at, bool main);
    AudioChannel mainChannel() const { return music_ ? AudioChannel::Music : AudioChannel::Sound; }
    void sound(Voice& v, bool loop, AudioChannel channel);
    void endVoice(Voice& v);
    void pushVolume();
    void forEachVoice(const std::function<void(VoiceId)>& fn);
    // Advances one voice; false when it has ended.
    bool stepVoice(Voice& v, double dt, bool loop);

    AudioClipRef clip_;
    bool loop_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    bool mute_ = false;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0;
    float minDistance_ = 1, maxDistance_ = 500;
    bool ignoreListenerPause_ = false;
    bool music_ = false;

    bool playing_ = false;  // the source's own clip
    Voice main_;
    std::vector<Voice> shots_;
    bool paused_ = false;
    bool destroyWhenDone_ = false;
    Vec3 lastPosition_{0};
};

}  // namespace engine
