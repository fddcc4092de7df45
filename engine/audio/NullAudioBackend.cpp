/*
 * Stands in for a device by keeping each live voice's description and logging what is asked of it.
 * Every logged call goes through note(), which adds to a running count and to a bounded list of
 * recent calls. Calls for a voice that is not live are dropped without a trace, so the counts
 * cover only calls that had a target.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine {

// Finds the clip name through the live voice, so the voice must be in voices_ when this runs.
// Calls for the whole backend pass id 0, which no voice has because ids start at 1.
void NullAudioBackend::note(Kind kind, VoiceId id, float value) {
    auto it = voices_.find(id);
    std::string clip = it != voices_.end() && it->second.clip ? it->second.clip->name() : "";
    ++counts_[{kind, clip}];
    // Only the list drops its oldest entry; counts_ still includes calls that have left it.
    if (calls_.size() == kRecordLimit) calls_.pop_front();
    calls_.push_back({kind, id, std::move(clip), value});
}

void NullAudioBackend::clearCalls() {
    calls_.clear();
    counts_.clear();
}

VoiceId NullAudioBackend::startVoice(const VoiceDesc& voice) {
    VoiceId id = next_++;
    // Stored before the note, or the start would be counted without its clip's name.
    voices_[id] = voice;
    note(Kind::Start, id, voice.volume);
    return id;
}

void NullAudioBackend::stopVoice(VoiceId id) {
    if (!voices_.count(id)) return;
    // Noted before the erase, while the clip's name can still be found.
    note(Kind::Stop, id);
    voices_.erase(id);
}

void NullAudioBackend::setVoicePaused(VoiceId id, bool paused) {
    // Pausing is only logged: the stored description does not change.
    if (voices_.count(id)) note(paused ? Kind::Pause : Kind::Resume, id);
}

void NullAudioBackend::setVoiceVolume(VoiceId id, float volume) {
    if (auto it = voices_.find(id); it != voices_.end()) {
        it->second.volume = volume;
        note(Kind::Volume, id, volume);
    }
}

void NullAudioBackend::setVoicePitch(VoiceId id, float pitch) {
    if (auto it = voices_.find(id); it != voices_.end()) {
        it->second.pitch = pitch;
        note(Kind::Pitch, id, pitch);
    }
}

void NullAudioBackend::setVoiceLoop(VoiceId id, bool loop) {
    if (auto it = voices_.find(id); it != voices_.end()) {
        it->second.loop = loop;
        note(Kind::Loop, id, loop ? 1.f : 0.f);
    }
}

void NullAudioBackend::setVoicePosition(VoiceId id, const Vec3& p) {
    if (auto it = voices_.find(id); it != voices_.end()) {
        it->second.position = p;
        note(Kind::Position, id);
    }
}

void NullAudioBackend::setMasterVolume(float volume) {
    master_ = volume;
    note(Kind::Master, 0, volume);
}

void NullAudioBackend::setPaused(bool paused) {
    paused_ = paused;
    note(Kind::Paused, 0, paused ? 1.f : 0.f);
}

void NullAudioBackend::stopAll() {
    voices_.clear();
    note(Kind::StopAll, 0);
}

int NullAudioBackend::count(Kind kind, std::string_view clip) const {
    int n = 0;
    for (const auto& [key, times] : counts_) {
        // No clip given means a sum over all clips: two starts of one and three of another count
        // as 5.
        if (key.first == kind && (clip.empty() || key.second == clip)) n += times;
    }
    return n;
}

const VoiceDesc* NullAudioBackend::voice(VoiceId id) const {
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace engine
