/*
 * Keeps a table of voices that the setters change and mix() turns into interleaved float output.
 * For each audible voice mix() calls mixVoice(), which takes the left and right factors from
 * gains() once a block, then reads the clip through sampleAt() and moves the read position on.
 * mutex_ guards the shared state, and the private helpers rely on mix() already holding it. A
 * voice that reaches its end stays in the table, marked done, until stopVoice() or stopAll()
 * removes it.
 */
#include "engine/audio/MixingBackend.h"

#include <algorithm>
#include <cmath>

namespace engine {

// mixVoice() divides by the rate and writes only mono or stereo, hence the limits.
MixingBackend::MixingBackend(int outputFrequency, int outputChannels)
    : frequency_(std::max(1, outputFrequency)), channels_(std::clamp(outputChannels, 1, 2)) {}

VoiceId MixingBackend::startVoice(const VoiceDesc& voice) {
    std::lock_guard lock(mutex_);
    VoiceId id = next_++;
    Voice v;
    v.desc = voice;
    // Seconds become clip frames: 0.5 s into a 44100 Hz clip is frame 22050.
    if (voice.clip) v.frame = voice.startTime * voice.clip->frequency();
    voices_[id] = std::move(v);
    return id;
}

void MixingBackend::stopVoice(VoiceId id) {
    std::lock_guard lock(mutex_);
    voices_.erase(id);
}

void MixingBackend::setVoicePaused(VoiceId id, bool paused) {
    std::lock_guard lock(mutex_);
    // An id no longer in the table is ignored, as in the setters below; operator[] would add an
    // empty voice instead.
    if (auto it = voices_.find(id); it != voices_.end()) it->second.paused = paused;
}

void MixingBackend::setVoiceVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(id); it != voices_.end()) it->second.desc.volume = volume;
}

void MixingBackend::setVoicePitch(VoiceId id, float pitch) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(id); it != voices_.end()) it->second.desc.pitch = pitch;
}

void MixingBackend::setVoiceLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(id); it != voices_.end()) it->second.desc.loop = loop;
}

void MixingBackend::setVoicePosition(VoiceId id, const Vec3& p) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(id); it != voices_.end()) it->second.desc.position = p;
}

void MixingBackend::setListener(const Vec3& position, const Quat& rotation) {
    std::lock_guard lock(mutex_);
    listenerPos_ = position;
    listenerRot_ = rotation;
}

void MixingBackend::setMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = std::clamp(volume, 0.f, 1.f);
}

void MixingBackend::setPaused(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
}

void MixingBackend::stopAll() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

size_t MixingBackend::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

std::pair<float, float> MixingBackend::gains(const Voice& v) const {
    const VoiceDesc& d = v.desc;
    float g = std::max(0.f, d.volume);
    if (d.spatialBlend <= 0) return {g, g};
    Vec3 to = d.position - listenerPos_;
    float dist = glm::length(to);
    float fall = 1;
    // With a minimum of 1 and a maximum of 10, a distance of 4 gives 0.25, and 10 or more gives
    // silence.
    if (dist >= d.maxDistance)
        fall = 0;
    else if (dist > d.minDistance)
        fall = d.minDistance / dist;
    // A voice on top of the listener has no direction, so it stays centred and nothing is divided
    // by zero.
    float pan = dist > 1e-4f ? glm::dot(to / dist, listenerRot_ * Vec3(1, 0, 0)) : 0.f;
    pan *= d.spatialBlend;
    // A blend of 0.5 with a fall-off of 0.25 gives 0.5 + 0.125 = 0.625.
    const float spatialGain = 1 - d.spatialBlend + d.spatialBlend * fall;
    const float angle = (pan + 1) * 0.25f * math::kPi;  // equal power, centre at pi/4
    // Brings a centred voice back to 1 on each side (0.707 x 1.414), the level a flat voice has;
    // hard right gives 0 and 1.414.
    const float norm = std::sqrt(2.f);
    return {g * spatialGain * std::cos(angle) * norm, g * spatialGain * std::sin(angle) * norm};
}

float MixingBackend::sampleAt(const Voice& v, double frame, int channel) const {
    const AudioClip& c = *v.desc.clip;
    const int frames = c.frames();
    const int ch = std::min(channel, c.channels() - 1);
    size_t i0 = size_t(frame);
    size_t i1 = i0 + 1;
    // After the last frame a loop blends into the first one, so the seam is smooth; otherwise the
    // last frame is its own neighbour and the read stays in bounds.
    if (v.desc.loop)
        i1 %= size_t(frames);
    else
        i1 = std::min(i1, size_t(frames - 1));
    const float f = float(frame - double(i0));
    const auto& s = c.samples();
    const size_t n = size_t(c.channels());
    return s[i0 * n + size_t(ch)] * (1 - f) + s[i1 * n + size_t(ch)] * f;
}

void MixingBackend::mixVoice(Voice& v, float* out, int frames) {
    const AudioClip& c = *v.desc.clip;
    const int clipFrames = c.frames();
    // Clip frames per output frame: a 22050 Hz clip at 44100 Hz output and pitch 1 moves by 0.5. A
    // negative pitch plays forwards at its absolute speed.
    const double step = double(c.frequency()) / frequency_ * std::abs(v.desc.pitch);
    auto [left, right] = gains(v);
    if (channels_ == 1) left = right = (left + right) * 0.5f;
    for (int i = 0; i < frames && !v.done; ++i) {
        if (v.frame >= clipFrames) {
            if (!v.desc.loop) {
                v.done = true;
                break;
            }
            // The remainder keeps the fraction, so a loop does not drift: 1000.5 in a 1000-frame
            // clip becomes 0.5.
            v.frame = std::fmod(v.frame, double(clipFrames));
        }
        float l = sampleAt(v, v.frame, 0);
        float r = c.channels() > 1 ? sampleAt(v, v.frame, 1) : l;
        if (channels_ == 1) {
            out[i] += (l + r) * 0.5f * left;
        } else {
            out[2 * i] += l * left;
            out[2 * i + 1] += r * right;
        }
        v.frame += step;
    }
}

void MixingBackend::mix(float* out, int frames) {
    if (frames <= 0) return;
    // mixVoice() adds to the buffer, so it must start at zero; skipped voices then leave silence.
    std::fill(out, out + size_t(frames) * size_t(channels_), 0.f);
    std::lock_guard lock(mutex_);
    for (auto& [id, v] : voices_) {
        if (v.paused || v.done || !v.desc.clip || v.desc.clip->frames() == 0) continue;
        if (paused_ && !v.desc.ignoreListenerPause) continue;
        mixVoice(v, out, frames);
    }
    // Clipping waits until all voices are summed, so loud voices of opposite sign can still
    // cancel.
    for (size_t i = 0; i < size_t(frames) * size_t(channels_); ++i) {
        out[i] = std::clamp(out[i] * master_, -1.f, 1.f);
    }
}

}  // namespace engine
