/*
 * Checks the audio mixer by pulling small blocks of samples and comparing them with hand-computed
 * values. Synthetic mono clips go into a voice description, startVoice plays it, and each mix call
 * overwrites the buffer and moves the playing voices on. Expectations therefore depend on how many
 * frames earlier calls in the same test consumed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/MixingBackend.h"

using namespace engine;

namespace {
// The default rate equals the mixers' 1000 Hz, so at pitch 1 one output frame consumes one source
// frame.
AudioClipRef constant(int frames, float level, int rate = 1000) {
    return AudioClip::fromSamples("c", 1, rate, std::vector<float>(size_t(frames), level));
}
// Sample i holds i / frames, so an output value reveals the source position it was read from.
AudioClipRef ramp(int frames, int rate = 1000) {
    std::vector<float> s;
    for (int i = 0; i < frames; ++i) s.push_back(float(i) / frames);
    return AudioClip::fromSamples("r", 1, rate, s);
}
}  // namespace

TEST(MixingBackend, VolumesAddAndClip) {
    MixingBackend mixer(1000, 2);
    VoiceDesc d;
    d.clip = constant(100, 0.5f);
    d.volume = 0.5f;
    mixer.startVoice(d);
    std::vector<float> out(20);
    mixer.mix(out.data(), 10);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], 0.25f);
    // The second voice gives 0.5 * 4 = 2 on top of the first one's 0.25. The sum 2.25 clips to 1,
    // and with master volume 0.1 it becomes 0.225.
    d.volume = 4;
    mixer.startVoice(d);
    mixer.mix(out.data(), 10);
    EXPECT_FLOAT_EQ(out[0], 1.f) << "clipped";
    mixer.setMasterVolume(0.1f);
    mixer.mix(out.data(), 10);
    EXPECT_FLOAT_EQ(out[0], 0.225f) << "the master volume scales the sum before clipping";
}

TEST(MixingBackend, PitchResamplesAndTheEndIsSilent) {
    MixingBackend mixer(1000, 1);
    VoiceDesc d;
    d.clip = ramp(100);
    d.pitch = 2;
    VoiceId id = mixer.startVoice(d);
    std::vector<float> out(60);
    mixer.mix(out.data(), 10);
    EXPECT_NEAR(out[5], 10.f / 100, 1e-6) << "two source frames per output frame";
    // The first call left the voice at source frame 20, so out[45] would read frame 20 + 90 = 110
    // of a 100-frame clip.
    mixer.mix(out.data(), 60);
    EXPECT_NEAR(out[0], 20.f / 100, 1e-6);
    EXPECT_FLOAT_EQ(out[45], 0.f) << "past the end of a clip that does not loop";
    mixer.setVoiceLoop(id, true);
    mixer.stopVoice(id);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(MixingBackend, SpatialVoicesPanAndFadeWithDistance) {
    MixingBackend mixer(1000, 2);
    mixer.setListener(Vec3(0), Quat(1, 0, 0, 0));
    VoiceDesc d;
    d.clip = constant(100, 1.f);
    d.volume = 0.5f;
    d.spatialBlend = 1;
    d.position = Vec3(4, 0, 0);  // to the right, 4 m away
    d.minDistance = 1;
    d.maxDistance = 10;
    VoiceId id = mixer.startVoice(d);
    std::vector<float> out(2);
    mixer.mix(out.data(), 1);
    EXPECT_NEAR(out[0], 0.f, 1e-6);
    EXPECT_GT(out[1], 0.f);
    EXPECT_LT(out[1], 0.5f);
    mixer.setVoicePosition(id, Vec3(0, 0, 20));
    mixer.mix(out.data(), 1);
    EXPECT_FLOAT_EQ(out[1], 0.f) << "beyond the max distance";
}

TEST(MixingBackend, PausesHoldVoices) {
    MixingBackend mixer(1000, 1);
    VoiceDesc d;
    d.clip = ramp(100);
    VoiceId id = mixer.startVoice(d);
    d.ignoreListenerPause = true;
    d.clip = constant(100, 0.5f);
    mixer.startVoice(d);
    mixer.setPaused(true);
    std::vector<float> out(10);
    mixer.mix(out.data(), 10);
    EXPECT_FLOAT_EQ(out[0], 0.5f) << "only the voice that ignores the pause";
    mixer.setPaused(false);
    mixer.setVoicePaused(id, true);
    // A paused voice must not advance: had the ramp moved on here, the last mix would exceed 0.5.
    mixer.mix(out.data(), 1);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    mixer.setVoicePaused(id, false);
    mixer.mix(out.data(), 1);
    EXPECT_FLOAT_EQ(out[0], 0.5f) << "the ramp resumes from its start";
}
