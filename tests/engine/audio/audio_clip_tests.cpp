/*
 * Follows sound data from raw bytes to a clip. WavReader turns WAV bytes into samples and a
 * format, and AudioClip takes a length from them. AudioClipLibrary finds a clip by path under a
 * root, which is why the tests that load by path set the root first. FieldIO reads the same clips
 * out of JSON fields. Damaged input is expected to give an empty result and an error text, or only
 * the whole frames that are present.
 */
#include "AudioTestSupport.h"
#include "engine/audio/WavReader.h"

using namespace engine;

namespace {

// 8-bit WAV samples are unsigned around 128, so 0xC0 gives (192 - 128) / 128 = 0.5.
std::string pcm8(int frames) {
    return std::string(size_t(frames), char(0xC0));
}
// Low byte first, the three bytes make 0x400000, and 4194304 / 8388608 = 0.5.
std::string pcm24(int frames) {
    std::string d;
    // The braced list keeps the zero bytes; a string literal would end at the first one.
    for (int i = 0; i < frames; ++i) d += std::string{char(0), char(0), char(0x40)};
    return d;
}
std::string float32(int frames, float v) {
    std::string d;
    for (int i = 0; i < frames; ++i) d.append(reinterpret_cast<const char*>(&v), 4);
    return d;
}
}  // namespace

class AudioClipTest : public AudioTest {};

TEST_F(AudioClipTest, WavFormatsGiveLengthsAndLevels) {
    struct Case {
        std::string bytes;
        int channels, rate, bits;
        float length, firstSample;
    };
    // Length is frames over rate, so 22050 stereo frames at 22050 Hz last 1 s although there are
    // 44100 samples. In the 16-bit rows the level is the value over 32768: 16384 gives 0.5 and
    // -32768 gives -1.
    const Case cases[] = {
        {wavBytes(1, 1, 8000, 16, pcm16(4000, 1, 16384)), 1, 8000, 16, 0.5f, 0.5f},
        {wavBytes(1, 2, 22050, 16, pcm16(22050, 2, -32768)), 2, 22050, 16, 1.0f, -1.0f},
        {wavBytes(1, 1, 1000, 8, pcm8(250)), 1, 1000, 8, 0.25f, 0.5f},
        {wavBytes(1, 1, 1000, 24, pcm24(100)), 1, 1000, 24, 0.1f, 0.5f},
        {wavBytes(3, 1, 1000, 32, float32(300, 0.25f)), 1, 1000, 32, 0.3f, 0.25f},
    };
    for (const auto& c : cases) {
        std::string error;
        auto wav = WavReader::parse(c.bytes, &error);
        ASSERT_TRUE(wav) << error;
        EXPECT_EQ(wav->channels, c.channels);
        EXPECT_EQ(wav->frequency, c.rate);
        EXPECT_EQ(wav->bits, c.bits);
        auto clip =
            AudioClip::fromSamples("w", wav->channels, wav->frequency, wav->samples, wav->bits);
        EXPECT_FLOAT_EQ(clip->length(), c.length);
        EXPECT_EQ(clip->bitsPerSample(), c.bits);
        EXPECT_NEAR(wav->samples[0], c.firstSample, 1e-6);
    }
}

TEST_F(AudioClipTest, DamagedWavFilesAreRefusedNotOverread) {
    std::string good = wavBytes(1, 1, 8000, 16, pcm16(100, 1, 1000));
    std::string liarData = good;
    // In a 44-byte header the data size is at bytes 40 to 43, low byte first, so these two writes
    // turn 200 into 65535.
    liarData[40] = char(0xff);  // the data chunk claims far more bytes than there are
    liarData[41] = char(0xff);
    struct Case {
        std::string bytes;
        const char* reason;
    };
    // Each row fails at a later check. 20 bytes end just after the fmt chunk's own header, and 36
    // bytes end where the data chunk would begin.
    const Case cases[] = {
        {"", "RIFF"},
        {good.substr(0, 20), "fmt"},
        {wavBytes(2, 1, 8000, 16, ""), "PCM"},
        {wavBytes(1, 0, 8000, 16, ""), "channel"},
        {wavBytes(1, 1, 0, 16, ""), "sample rate"},
        {wavBytes(1, 1, 8000, 12, ""), "sample size"},
        {good.substr(0, 36), "data"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(WavReader::parse(c.bytes, &error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    auto cut = WavReader::parse(liarData, &error);
    ASSERT_TRUE(cut) << error;
    EXPECT_EQ(cut->samples.size(), 100u) << "only the bytes present are read";
    // 199 data bytes hold 99 whole 16-bit frames and one byte over.
    auto odd = WavReader::parse(good.substr(0, good.size() - 1), &error);
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->samples.size(), 99u) << "a partial last frame is dropped";
}

TEST_F(AudioClipTest, ClipsLoadByPathFromTheResourceRoot) {
    ScratchDir dir;
    dir.write("Sounds/shot.wav", wavBytes(1, 1, 8000, 16, pcm16(2000, 1, 100)));
    dir.write("Sounds/voice.json", R"({"length": 1.75})");
    dir.write("Sounds/bad.json", R"({"length": "long"})");
    dir.write("Sounds/broken.wav", "RIFF....WAVE");
    AudioClipLibrary::setRoot(dir.path());

    auto shot = AudioClip::load("Sounds/shot");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->name(), "shot");
    EXPECT_FLOAT_EQ(shot->length(), 0.25f);
    EXPECT_TRUE(shot->hasSamples());
    EXPECT_EQ(shot->bitsPerSample(), 16) << "the file's sample size reaches the clip";
    // Compares the references, so a second load must give back the same clip and not an equal one.
    EXPECT_EQ(AudioClip::load("Sounds/shot"), shot) << "loaded once";
    auto voice = AudioClip::load("Sounds/voice");
    ASSERT_TRUE(voice);
    EXPECT_FLOAT_EQ(voice->length(), 1.75f);
    EXPECT_FALSE(voice->hasSamples());

    LogCount errors(LogType::Error);
    // The last four name a clip that loads under its plain path, so it is the spelling that is
    // refused. Each of the seven logs exactly one error.
    for (const char* bad : {"Sounds/bad", "Sounds/broken", "Sounds/missing", "../Sounds/shot",
                            "/Sounds/shot", "Sounds//shot", "Sounds\\shot"}) {
        EXPECT_FALSE(AudioClip::load(bad)) << bad;
    }
    EXPECT_EQ(errors(), 7);
}

TEST_F(AudioClipTest, ClipFieldsByPathOrLength) {
    ScratchDir dir;
    dir.write("Sounds/reload.json", R"({"length": 0.9})");
    AudioClipLibrary::setRoot(dir.path());
    TestLoadContext ctx;
    // d starts with a clip so that reading null can be seen to empty it.
    AudioClipRef a, b, c, d = AudioClip::create("old", 1);
    FieldIO<AudioClipRef>::read("Sounds/reload", a, ctx);
    FieldIO<AudioClipRef>::read(nlohmann::json::parse(R"({"clip": "Sounds/reload"})"), b, ctx);
    FieldIO<AudioClipRef>::read(nlohmann::json::parse(R"({"name": "beep", "length": 0.3})"), c,
                                ctx);
    FieldIO<AudioClipRef>::read(nullptr, d, ctx);
    ASSERT_TRUE(a && c);
    EXPECT_EQ(a, b);
    EXPECT_EQ(c->name(), "beep");
    EXPECT_FALSE(d);
    EXPECT_TRUE(ctx.errors.empty());
    // An array is no form of clip and the next path has no file, which makes one context error
    // each.
    FieldIO<AudioClipRef>::read(nlohmann::json::parse("[1]"), a, ctx);
    FieldIO<AudioClipRef>::read("Sounds/none", a, ctx);
    EXPECT_EQ(ctx.errors.size(), 2u);

    // The source's own field is read the same way.
    auto* src = GameObject::create("door")->addComponent<AudioSource>();
    src->classData().fields.at("clip")(src, "Sounds/reload", ctx);
    EXPECT_FLOAT_EQ(src->clip()->length(), 0.9f);
}
