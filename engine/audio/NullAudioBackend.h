#pragma once
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The headless backend: no sound. It keeps a record of the latest calls (kRecordLimit at most,
// so hours of headless play stay in bounds) and a count of every call by kind and clip.
class NullAudioBackend : public AudioBackend {
public:
    static constexpr std::size_t kRecordLimit = 4096;

    enum class Kind {
        Start,
        Stop,
        Pause,
        Resume,
        Volume,
        Pitch,
        Loop,
        Position,
        Master,
        Paused,
        StopAll
    };
    struct Call {
        Kind kind;
        // Zero for calls on the whole backend, which no voice can have since ids start at 1.
        VoiceId voice = 0;
        std::string clip;
        // The volume for Start, Volume and Master, the pitch for Pitch, 1 or 0 for Loop and
        // Paused, and 0 for the rest.
        float value = 0;
    };

    VoiceId startVoice(const VoiceDesc& voice) override;
    void stopVoice(VoiceId id) override;
    void setVoicePaused(VoiceId id, bool paused) override;
    void setVoiceVolume(VoiceId id, float volume) override;
    void setVoicePitch(VoiceId id, float pitch) override;
    void setVoiceLoop(VoiceId id, bool loop) override;
    void setVoicePosition(VoiceId id, const Vec3& p) override;
    void setMasterVolume(float volume) override;
    void setPaused(bool paused) override;
    void stopAll() override;

    // The latest calls, oldest first.
    const std::deque<Call>& calls() const { return calls_; }
    // Forgets the record and the counts.
    void clearCalls();
    // Calls of the kind (with the clip, when given) since the start or clearCalls().
    int count(Kind kind, std::string_view clip = {}) const;
    size_t liveVoices() const { return voices_.size(); }
    // The voice as it stands now (null once stopped).
    const VoiceDesc* voice(VoiceId id) const;
    float masterVolume() const { return master_; }
    bool paused() const { return paused_; }

private:
    void note(Kind kind, VoiceId id, float value = 0);

    std::map<VoiceId, VoiceDesc> voices_;
    std::deque<Call> calls_;
    std::map<std::pair<Kind, std::string>, int, std::less<>> counts_;
    VoiceId next_ = 1;
    float master_ = 1;
    bool paused_ = false;
};

}  // namespace engine
