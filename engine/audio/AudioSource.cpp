/*
 * Plays one main clip and any number of overlapping one-shots, keeping the time of each here and
 * telling the backend what should sound. play and playOneShot build a Voice through startVoice,
 * advance moves the voices on in the audio pass, and endVoice silences them at the device. A voice
 * with id 0 still counts as playing: its time runs on while its channel's gate is closed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
// Real-time steps summed over many frames land a hair short of the length; this counts as there.
constexpr double kEndEpsilon = 1e-5;
}  // namespace

void AudioSource::bind(ClassInfo<AudioSource>& c) {
    c.field("clip", &AudioSource::clip_)
        .field("loop", &AudioSource::loop_)
        .field("volume", &AudioSource::volume_)
        .field("pitch", &AudioSource::pitch_)
        .field("mute", &AudioSource::mute_)
        .field("playOnAwake", &AudioSource::playOnAwake_)
        .field("spatialBlend", &AudioSource::spatialBlend_)
        .field("minDistance", &AudioSource::minDistance_)
        .field("maxDistance", &AudioSource::maxDistance_)
        .field("ignoreListenerPause", &AudioSource::ignoreListenerPause_)
        .field("music", &AudioSource::music_);
}

void AudioSource::awake() {
    AudioSystem::add(this);
}

void AudioSource::onEnable() {
    if (playOnAwake_ && clip_) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    stop();
}

VoiceDesc AudioSource::describe(const AudioClipRef& clip, float scale, bool loop, double at) const {
    VoiceDesc d;
    d.clip = clip;
    // The scale is not capped, so a one-shot at volume 0.5 and scale 3 asks for 1.5. volume_ is
    // clamped again because bind exposes the field itself, past setVolume.
    d.volume = mute_ ? 0.f : std::clamp(volume_, 0.f, 1.f) * std::max(0.f, scale);
    d.pitch = pitch_;
    d.loop = loop;
    d.startTime = at;
    d.spatialBlend = spatialBlend_;
    d.position = transform()->position();
    d.minDistance = minDistance_;
    d.maxDistance = maxDistance_;
    d.ignoreListenerPause = ignoreListenerPause_;
    return d;
}

AudioSource::Voice AudioSource::startVoice(const AudioClipRef& clip, float scale, bool loop,
                                           double at, bool main) {
    Voice v;
    v.clip = clip;
    v.scale = scale;
    v.time = at;
    sound(v, loop, main ? mainChannel() : AudioChannel::Sound);
    lastPosition_ = transform()->position();
    return v;
}

// The device voice for `v` from its time on, when its gate lets it through. A clip of no
// length has nothing to sound; it still plays until the next pass.
void AudioSource::sound(Voice& v, bool loop, AudioChannel channel) {
    if (v.clip->length() <= 0 || !AudioSystem::channelOpen(channel)) return;
    v.id = AudioSystem::backend().startVoice(describe(v.clip, v.scale, loop, v.time));
    // VoiceDesc has no paused flag, so a voice started on a paused source is held right after it
    // starts.
    if (v.id && paused_) AudioSystem::backend().setVoicePaused(v.id, true);
}

void AudioSource::gateChanged(AudioChannel channel, bool open) {
    const bool mainHere = playing_ && mainChannel() == channel;
    if (!open) {
        // Just the device voice ends; playing_ and the time stay, which lets the clip come back at
        // the right point.
        if (mainHere) endVoice(main_);
        if (channel == AudioChannel::Sound) {
            for (auto& s : shots_) endVoice(s);
        }
        return;
    }
    // One-shots cut off stay silent; the source's own clip comes back where it is.
    if (mainHere && !main_.id) sound(main_, loop_, channel);
}

void AudioSource::setMusic(bool on) {
    if (on == music_) return;
    const AudioChannel before = mainChannel();
    music_ = on;
    // Work is needed when the two gates differ. With sound open and music closed, turning music on
    // silences the clip while its time runs on; turning it off again brings it back from that
    // time.
    if (!playing_ || AudioSystem::channelOpen(before) == AudioSystem::channelOpen(mainChannel()))
        return;
    if (main_.id)
        endVoice(main_);
    else
        sound(main_, loop_, mainChannel());
}

void AudioSource::endVoice(Voice& v) {
    if (v.id) AudioSystem::backend().stopVoice(v.id);
    v.id = 0;
}

void AudioSource::forEachVoice(const std::function<void(VoiceId)>& fn) {
    if (playing_ && main_.id) fn(main_.id);
    for (auto& s : shots_) {
        if (s.id) fn(s.id);
    }
}

void AudioSource::pushVolume() {
    // Same formula as in describe, where the main clip has scale 1, so a running voice and a new
    // one get equal volume.
    const float base = mute_ ? 0.f : std::clamp(volume_, 0.f, 1.f);
    if (playing_ && main_.id) AudioSystem::backend().setVoiceVolume(main_.id, base);
    for (auto& s : shots_) {
        if (s.id) AudioSystem::backend().setVoiceVolume(s.id, base * std::max(0.f, s.scale));
    }
}

void AudioSource::setClip(AudioClipRef clip) {
    if (clip == clip_) return;
    if (playing_) {
        endVoice(main_);
        playing_ = false;
    }
    clip_ = std::move(clip);
}

void AudioSource::setLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    if (playing_ && main_.id) AudioSystem::backend().setVoiceLoop(main_.id, loop);
}

void AudioSource::setVolume(float volume) {
    volume = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
    if (volume == volume_) return;
    volume_ = volume;
    pushVolume();
}

void AudioSource::setMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    pushVolume();
}

void AudioSource::setPitch(float pitch) {
    if (!std::isfinite(pitch) || pitch == pitch_) return;
    pitch_ = pitch;
    forEachVoice([&](VoiceId id) { AudioSystem::backend().setVoicePitch(id, pitch); });
}

void AudioSource::setSpatialBlend(float blend) {
    spatialBlend_ = std::clamp(blend, 0.f, 1.f);
}

void AudioSource::play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    if (playing_) endVoice(main_);
    // The main voice has ended by now, so this resumes just the one-shots that were held along
    // with it.
    if (paused_) unPause();
    main_ = startVoice(clip_, 1, loop_, 0, true);
    playing_ = true;
}

void AudioSource::stop() {
    if (playing_) endVoice(main_);
    playing_ = false;
    for (auto& s : shots_) endVoice(s);
    shots_.clear();
    paused_ = false;
}

void AudioSource::pause() {
    // With nothing playing, a pause is ignored, so it cannot hold back a one-shot started later.
    if (paused_ || (!playing_ && shots_.empty())) return;
    paused_ = true;
    forEachVoice([](VoiceId id) { AudioSystem::backend().setVoicePaused(id, true); });
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    forEachVoice([](VoiceId id) { AudioSystem::backend().setVoicePaused(id, false); });
}

void AudioSource::playOneShot(AudioClipRef clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    shots_.push_back(startVoice(clip, volumeScale, false, 0, false));
}

bool AudioSource::isPlaying() const {
    return !paused_ && (playing_ || !shots_.empty());
}

float AudioSource::time() const {
    return playing_ ? float(main_.time) : 0.f;
}

void AudioSource::setTime(float seconds) {
    if (!clip_ || !std::isfinite(seconds)) return;
    double at = std::clamp(double(seconds), 0.0, double(clip_->length()));
    if (!playing_) return void(main_.time = at);
    endVoice(main_);
    // The backend interface has no seek, so the clip restarts at the new time; startVoice keeps it
    // held if the source is paused.
    main_ = startVoice(clip_, 1, loop_, at, true);
}

bool AudioSource::stepVoice(Voice& v, double dt, bool loop) {
    const double len = v.clip->length();
    // Time follows the size of the pitch, so a negative pitch still moves toward the end and 0
    // holds the clip. With length 0.5, pitch 2 and steps of 0.1 s the time goes 0.2, 0.4, 0.6: the
    // third step ends the clip, or wraps it to 0.1 when looping.
    v.time += dt * std::abs(pitch_);
    if (v.time + kEndEpsilon < len) return true;
    // A clip of no length ends even when looping, as fmod by 0 would give NaN.
    if (loop && len > 0) {
        v.time = std::fmod(v.time, len);
        return true;
    }
    endVoice(v);
    return false;
}

void AudioSource::advance(float dt) {
    if (!paused_) {
        if (playing_ && !stepVoice(main_, dt, loop_)) playing_ = false;
        std::erase_if(shots_, [&](Voice& s) { return !stepVoice(s, dt, false); });
    }
    // Runs while paused too, so held voices still follow the object.
    if (spatialBlend_ > 0 && transform()->position() != lastPosition_) {
        lastPosition_ = transform()->position();
        forEachVoice(
            [&](VoiceId id) { AudioSystem::backend().setVoicePosition(id, lastPosition_); });
    }
    if (destroyWhenDone_ && !paused_ && !playing_ && shots_.empty()) {
        // Cleared first so that destruction is asked for once, even if another pass comes before
        // the object is gone.
        destroyWhenDone_ = false;
        destroy(gameObject());
    }
}

AudioSource* AudioSource::playClipAtPoint(AudioClipRef clip, const Vec3& position, float volume) {
    if (!clip) return nullptr;
    auto* go = GameObject::create("One shot audio");
    go->transform()->setPosition(position);
    auto* src = go->addComponent<AudioSource>();
    // The fields are set directly, as no voice exists yet for the setters to update; play reads
    // them when it builds the voice description.
    src->clip_ = std::move(clip);
    src->spatialBlend_ = 1;
    src->volume_ = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
    src->destroyWhenDone_ = true;
    src->play();
    return src;
}

}  // namespace engine
