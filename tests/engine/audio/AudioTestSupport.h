/*
 * Supplies the audio tests with WAV files built in memory and a fixture that runs the engine on a
 * backend without real sound output. pcm16 makes the sample data, and wavBytes wraps it in a
 * header whose tag, rate and layout a test chooses freely.
 */
#pragma once
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/EngineTestSupport.h"

using engine::test::LogCount;
using engine::test::ScratchDir;
using engine::test::TestLoadContext;

// Bytes of a WAV file: a fmt chunk for the given layout and the raw data that follows.
inline std::string wavBytes(int tag, int channels, int rate, int bits, const std::string& data) {
    // WAV numbers are little-endian. Shifting the bytes out gives that order on every host.
    auto u32 = [](uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    // Bytes per frame: 2 channels of 16 bits make 4, and at 44100 Hz a byte rate of 176400.
    int block = channels * bits / 8;
    std::string fmt = u16(uint16_t(tag)) + u16(uint16_t(channels)) + u32(uint32_t(rate)) +
                      u32(uint32_t(rate * block)) + u16(uint16_t(block)) + u16(uint16_t(bits));
    std::string body =
        "WAVE" + std::string("fmt ") + u32(16) + fmt + "data" + u32(uint32_t(data.size())) + data;
    // The RIFF size leaves out its own 8 bytes, so it is 36 plus the data size.
    return "RIFF" + u32(uint32_t(body.size())) + body;
}

// `frames` frames of 16-bit PCM at a constant level.
inline std::string pcm16(int frames, int channels, int16_t level) {
    std::string d;
    for (int i = 0; i < frames * channels; ++i) {
        d += char(level & 0xff);
        d += char((level >> 8) & 0xff);
    }
    return d;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        engine::AudioSystem::setBackend(std::make_unique<engine::NullAudioBackend>());
        // AudioSystem owns the backend, so this pointer holds only until it is replaced.
        backend = engine::AudioSystem::nullBackend();
    }
    static void frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) engine::Engine::get().frame(dt);
    }
    engine::NullAudioBackend* backend = nullptr;
};
