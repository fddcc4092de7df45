#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldIO.h"

namespace engine {

// A sound: a name, a length in seconds and, when it came from a WAV file, its samples
// (interleaved floats in -1..1). A clip defined by its length alone plays silently but keeps
// time like any other, which is all headless play needs.
class AudioClip {
public:
    AudioClip(std::string name, float length);
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples,
              int bits = 32);

    static std::shared_ptr<const AudioClip> create(std::string name, float length);
    // `bits`: the sample size the samples came from (a WAV file's), so content checks can ask
    // for a clip's quality.
    static std::shared_ptr<const AudioClip> fromSamples(std::string name, int channels,
                                                        int frequency, std::vector<float> samples,
                                                        int bits = 32);
    // The clip at a resource path ("Sounds/shot"), loaded once; see AudioClipLibrary.
    static std::shared_ptr<const AudioClip> load(std::string_view path);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    int bitsPerSample() const { return bits_; }  // 0 for a clip with a length only
    bool hasSamples() const { return !samples_.empty(); }
    const std::vector<float>& samples() const { return samples_; }
    int frames() const { return channels_ > 0 ? int(samples_.size() / size_t(channels_)) : 0; }

private:
    std::string name_;
    float length_ = 0;
    int channels_ = 0;
    int frequency_ = 0;
    int bits_ = 0;
    std::vector<float> samples_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

// A clip field in data: its resource path "Sounds/shot", {"clip": "Sounds/shot"}, a clip with
// only a length {"name": "beep", "length": 0.3}, or null.
template <>
struct FieldIO<AudioClipRef> {
    static void read(const Json& j, AudioClipRef& out, LoadContext& ctx);
};

}  // namespace engine
