/*
 * Builds read-only shared clips in two ways, from a bare length or from samples whose length is
 * worked out here. The data reader picks between sources: a resource path goes to
 * AudioClipLibrary, an object with a length makes a silent clip on the spot. Null in the data
 * clears the field.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClipLibrary.h"

namespace engine {

AudioClip::AudioClip(std::string name, float length)
    : name_(std::move(name)), length_(std::isfinite(length) ? std::max(0.f, length) : 0.f) {}

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples,
                     int bits)
    : name_(std::move(name)),
      channels_(std::max(1, channels)),
      frequency_(std::max(1, frequency)),
      bits_(bits),
      samples_(std::move(samples)) {
    // Worked out in the body because length_ is declared before the fields it needs. 88200 samples
    // in 2 channels at 44100 Hz are 44100 frames, so 1 second; the floors of 1 above keep both
    // divisions defined.
    length_ = float(double(frames()) / frequency_);
}

AudioClipRef AudioClip::create(std::string name, float length) {
    return std::make_shared<const AudioClip>(std::move(name), length);
}

AudioClipRef AudioClip::fromSamples(std::string name, int channels, int frequency,
                                    std::vector<float> samples, int bits) {
    return std::make_shared<const AudioClip>(std::move(name), channels, frequency,
                                             std::move(samples), bits);
}

AudioClipRef AudioClip::load(std::string_view path) {
    return AudioClipLibrary::load(path);
}

void FieldIO<AudioClipRef>::read(const Json& j, AudioClipRef& out, LoadContext& ctx) {
    if (j.is_null()) return out.reset();
    const Json* path = j.is_string() ? &j : nullptr;
    if (j.is_object() && j.contains("clip") && j["clip"].is_string()) path = &j["clip"];
    if (path) {
        // A failed load has already set out to null here, whereas the error at the end leaves the
        // old clip in place.
        out = AudioClip::load(path->get<std::string>());
        if (!out) ctx.error("no audio clip " + path->get<std::string>());
        return;
    }
    if (j.is_object() && j.contains("length") && j["length"].is_number() &&
        j["length"].get<double>() >= 0) {
        std::string name = j.value("name", std::string("clip"));
        return void(out = AudioClip::create(std::move(name), j["length"].get<float>()));
    }
    ctx.error("an audio clip is a resource path or {\"length\": seconds}: " + j.dump());
}

}  // namespace engine
