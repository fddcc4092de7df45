#include "Sounds.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace gen {

namespace {

constexpr int kRate = 11025;
constexpr float kPi = 3.14159265f;

std::string twoDigits(int i) {
    return (i < 10 ? "0" : "") + std::to_string(i);
}

// Repeatable noise, so regenerating writes the same bytes.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return float(state_ >> 8) / float(1u << 23) - 1.0f;
    }

private:
    uint32_t state_;
};

float sine(float freq, float t) {
    return std::sin(2 * kPi * freq * t);
}

// Fades the first and last few milliseconds so no clip starts or ends on a click.
float edges(float t, float length) {
    const float fade = 0.004f;
    return std::min({1.0f, t / fade, (length - t) / fade});
}

float click(float t, Noise& n) {
    return std::exp(-t * 60) * (0.7f * sine(2000, t) + 0.3f * n.next());
}

float tick(float t, Noise& n) {
    return std::exp(-t * 150) * n.next();
}

// Four bars of arpeggiated chords at 120 beats a minute, whole bars so the loop is seamless.
float music(float t, int variant) {
    static const float roots[4][4] = {{220.0f, 174.6f, 261.6f, 196.0f},
                                      {146.8f, 174.6f, 130.8f, 164.8f},
                                      {164.8f, 146.8f, 196.0f, 174.6f},
                                      {261.6f, 329.6f, 392.0f, 523.3f}};
    const float beat = 0.5f;
    const int step = int(t / (beat / 2));
    const int bar = (step / 8) % 4;
    const float root = roots[variant % 4][bar];
    static const float intervals[4] = {1.0f, 1.26f, 1.5f, 2.0f};
    const float note = root * intervals[step % 4];
    const float inStep = std::fmod(t, beat / 2);
    const float lead = std::exp(-inStep * 8) * (sine(note, t) > 0 ? 0.35f : -0.35f);
    const float bass = 0.4f * std::asin(sine(root / 2, t)) * (2 / kPi);
    return lead + bass;
}

// A buzz with a moving pitch, shaped by two formants and a syllable rhythm.
float voice(float t, float length, int variant) {
    const float base = 95.0f + 12.0f * float(variant % 7);
    const float pitch = base * (1.0f + 0.15f * std::sin(t * (2.0f + 0.3f * float(variant % 3))));
    const float f1 = 500.0f + 90.0f * float(variant % 5);
    const float f2 = 1400.0f + 160.0f * float(variant % 4);
    float out = 0;
    for (int h = 1; h <= 24; ++h) {
        const float f = pitch * float(h);
        const float g = std::exp(-std::pow((f - f1) / 180.0f, 2.0f)) +
                        0.6f * std::exp(-std::pow((f - f2) / 260.0f, 2.0f)) + 0.05f / float(h);
        out += g * sine(f, t);
    }
    const float syllables = 3.0f + float(variant % 4);
    const float envelope =
        std::pow(std::sin(kPi * std::fmod(t * syllables / length * 2, 1.0f)), 2.0f);
    return 0.25f * out * (0.3f + 0.7f * envelope);
}

float blast(float t, Noise& n, float& lowPass) {
    lowPass += (n.next() - lowPass) * (0.08f + 0.5f * std::exp(-t * 20));
    return 1.6f * std::exp(-t * 2.5f) * lowPass + 0.3f * std::exp(-t * 8) * sine(55, t);
}

float chime(float t, float length, int variant) {
    const int notes = 3 + variant % 3;
    const float each = length / float(notes);
    const int i = std::min(notes - 1, int(t / each));
    const float freq = 523.3f * std::pow(2.0f, float(i * (2 + variant % 3)) / 12.0f);
    const float in = t - float(i) * each;
    return 0.5f * std::exp(-in * 5) * (sine(freq, t) + 0.3f * sine(freq * 2, t));
}

float fall(float t, float length) {
    const float freq = 440.0f * std::pow(0.25f, t / length);
    return 0.45f * (sine(freq, t) > 0 ? 1.0f : -1.0f) * (1 - 0.6f * t / length);
}

float alarm(float t) {
    const float freq = std::fmod(t, 0.3f) < 0.15f ? 880.0f : 660.0f;
    return 0.4f * sine(freq, t);
}

std::vector<uint8_t> synthesise(const SoundSpec& s) {
    const int count = std::max(1, int(std::lround(s.length * kRate)));
    std::vector<uint8_t> out(count);
    Noise noise(uint32_t(s.variant + 7 * int(s.kind) + 1));
    float lowPass = 0;
    for (int i = 0; i < count; ++i) {
        const float t = float(i) / kRate;
        float v = 0;
        switch (s.kind) {
            case SoundKind::Click:
                v = click(t, noise);
                break;
            case SoundKind::Tick:
                v = tick(t, noise);
                break;
            case SoundKind::Music:
                v = music(t, s.variant);
                break;
            case SoundKind::Voice:
                v = voice(t, s.length, s.variant);
                break;
            case SoundKind::Blast:
                v = blast(t, noise, lowPass);
                break;
            case SoundKind::Chime:
                v = chime(t, s.length, s.variant);
                break;
            case SoundKind::Fall:
                v = fall(t, s.length);
                break;
            case SoundKind::Alarm:
                v = alarm(t);
                break;
        }
        if (s.kind != SoundKind::Music) v *= edges(t, s.length);
        v = std::max(-1.0f, std::min(1.0f, v));
        out[i] = uint8_t(std::lround(127.5f + 127.0f * v));
    }
    return out;
}

void put32(std::ofstream& o, uint32_t v) {
    for (int i = 0; i < 4; ++i) o.put(char((v >> (8 * i)) & 0xff));
}
void put16(std::ofstream& o, uint16_t v) {
    o.put(char(v & 0xff));
    o.put(char(v >> 8));
}

void writeWav(const std::filesystem::path& file, const std::vector<uint8_t>& samples) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream o(file, std::ios::binary);
    o.write("RIFF", 4);
    put32(o, uint32_t(36 + samples.size()));
    o.write("WAVEfmt ", 8);
    put32(o, 16);
    put16(o, 1);  // PCM
    put16(o, 1);  // mono
    put32(o, kRate);
    put32(o, kRate);  // bytes a second
    put16(o, 1);
    put16(o, 8);
    o.write("data", 4);
    put32(o, uint32_t(samples.size()));
    o.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(samples.size()));
    if (!o) throw std::runtime_error("cannot write " + file.string());
    std::printf("wrote %s\n", file.string().c_str());
}

}  // namespace

const std::vector<SoundSpec>& soundTable() {
    static const std::vector<SoundSpec> table = [] {
        using K = SoundKind;
        std::vector<SoundSpec> t{{"ButtonClick", 0.15f, K::Click},
                                 {"MainMenuMusic", 8, K::Music, 0},
                                 {"IntroMusic", 8, K::Music, 1},
                                 {"InGameMusic", 8, K::Music, 2},
                                 {"GameCompleteMusic", 8, K::Music, 3},
                                 {"GameOver", 2.5f, K::Fall},
                                 {"GameOverVoice", 1.8f, K::Voice, 11},
                                 {"StoreProduct", 0.6f, K::Chime, 0},
                                 {"Claim", 0.8f, K::Chime, 1},
                                 {"GiftPopUp", 1, K::Chime, 2},
                                 {"CollectStar", 0.5f, K::Chime, 3},
                                 {"GameCompleteVoice", 2, K::Voice, 12},
                                 {"GameCompleteSound", 3, K::Chime, 4},
                                 {"AnimalAlert", 1.2f, K::Alarm},
                                 {"Blast", 1.5f, K::Blast},
                                 {"TypeWriterTick", 0.05f, K::Tick},
                                 {"GunCollect", 0.7f, K::Chime, 5},
                                 // The soldier's guns, the enemies' rifles and their hits.
                                 {"GunShot", 0.25f, K::Blast},
                                 {"GunEmpty", 0.1f, K::Tick},
                                 {"GunReady", 0.2f, K::Click},
                                 {"GunReload", 0.6f, K::Click},
                                 {"EnemyShot", 0.25f, K::Blast},
                                 {"EnemyHurt", 0.5f, K::Voice, 40},
                                 {"EnemyDeath", 0.9f, K::Voice, 41},
                                 {"CoinsDrop", 0.5f, K::Chime, 6},
                                 {"Footsteps", 0.5f, K::Tick},
                                 {"PlayerHurt", 0.5f, K::Voice, 42},
                                 // The animals' calls, growls and cries.
                                 {"AnimalCall", 0.8f, K::Voice, 50},
                                 {"AnimalGrowl", 0.7f, K::Voice, 51},
                                 {"AnimalCry", 0.9f, K::Voice, 52},
                                 // Wood and glass giving way.
                                 {"Splinter1", 0.3f, K::Tick},
                                 {"Splinter2", 0.4f, K::Click}};
        // Voices vary a little in length, as recorded lines would.
        auto voices = [&t](const std::string& prefix, int count, float length, int first) {
            for (int i = 0; i < count; ++i) {
                t.push_back(
                    {prefix + twoDigits(i), length + 0.1f * float(i % 5), K::Voice, first + i});
            }
        };
        voices("BattleVoice", 17, 1.4f, 0);
        voices("StartVoice", 2, 2.2f, 20);
        voices("HeadShot", 2, 0.9f, 30);
        return t;
    }();
    return table;
}

Object soundRef(const std::string& name) {
    for (const SoundSpec& s : soundTable()) {
        if (s.name == name) return Object{{"clip", "Sounds/" + name}};
    }
    throw std::runtime_error("no sound " + name);
}

Object soundRefs(const std::string& prefix) {
    Object list = Object::array();
    for (const SoundSpec& s : soundTable()) {
        if (s.name.rfind(prefix, 0) == 0) list.push_back(Object{{"clip", "Sounds/" + s.name}});
    }
    return list;
}

void writeSounds(const std::filesystem::path& resources) {
    for (const SoundSpec& s : soundTable())
        writeWav(resources / "Sounds" / (s.name + ".wav"), synthesise(s));
}

}  // namespace gen
