#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <tuple>

namespace gen {

namespace {

constexpr int kRate = 22050;
constexpr float kCeilingDb = -0.5f;  // no clip peaks above this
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

// One-pole low pass: `amount` near 0 keeps only the rumble, 1 lets everything through.
struct LowPass {
    float y = 0;
    float operator()(float x, float amount) { return y += (x - y) * amount; }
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
    // A soft square (three odd harmonics) so the lead is not harsh at the higher rate.
    const float square = sine(note, t) + sine(3 * note, t) / 3 + sine(5 * note, t) / 5;
    const float lead = std::exp(-inStep * 8) * 0.3f * square;
    const float bass = 0.4f * std::asin(sine(root / 2, t)) * (2 / kPi);
    // A kick on each beat keeps the pulse under the arpeggio.
    const float inBeat = std::fmod(t, beat);
    const float kick =
        0.5f * std::exp(-inBeat * 25) * sine(60 + 80 * std::exp(-inBeat * 40), inBeat);
    return lead + bass + kick;
}

// A buzz with a moving pitch, shaped by two formants and a syllable rhythm: grunts and calls.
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

// A bullet striking flesh: a dull thud before the grunt.
float thud(float t, Noise& n, LowPass& lp) {
    return std::exp(-t * 35) * (lp(n.next(), 0.15f) * 2 + 0.6f * sine(90, t));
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

// What each gun kind's shot is made of. Powder guns: a crack (bright noise), a blast (noise
// through a low pass), a body (a falling tone) and a tail (the echo); the others have their own
// character.
enum class Shape { Powder, String, Flame, Saw, Zap, Rocket, Throw, Beep };

struct GunShot {
    int gunId;
    const char* name;
    float length;
    Shape shape;
    float crack = 0, cutoff = 0, noiseDecay = 0, body = 0, bodyDecay = 0, tail = 0;
};

const std::vector<GunShot>& gunShots() {
    using S = Shape;
    static const std::vector<GunShot> table = {
        {0, "ShotRifle", 0.35f, S::Powder, 0.8f, 0.25f, 14, 90, 18, 0.15f},
        {1, "ShotMachineGun", 0.18f, S::Powder, 0.9f, 0.35f, 28, 110, 30, 0.08f},
        {2, "ShotShotgun", 0.6f, S::Powder, 0.6f, 0.12f, 7, 60, 9, 0.3f},
        {3, "ShotRevolver", 0.45f, S::Powder, 1.0f, 0.3f, 10, 80, 14, 0.2f},
        {4, "ShotMinigun", 0.12f, S::Powder, 0.7f, 0.45f, 40, 140, 45, 0.05f},
        {5, "ShotPistols", 0.25f, S::Powder, 0.9f, 0.4f, 20, 150, 25, 0.1f},
        {6, "ShotSniper", 0.9f, S::Powder, 1.0f, 0.2f, 6, 55, 6, 0.4f},
        {7, "ShotBlaster", 0.55f, S::Powder, 0.7f, 0.18f, 8, 75, 11, 0.25f},
        {8, "ShotDetonator", 0.3f, S::Beep},
        {9, "ShotThumper", 0.4f, S::Powder, 0.2f, 0.06f, 12, 70, 10, 0.1f},
        {10, "ShotSlug", 0.5f, S::Powder, 0.5f, 0.1f, 9, 50, 8, 0.2f},
        {11, "ShotPulse", 0.35f, S::Zap},
        {12, "ShotRocket", 0.9f, S::Rocket},
        {13, "ShotBow", 0.4f, S::String, 0, 0, 0, 180},
        {14, "ShotCrossbow", 0.35f, S::String, 0.5f, 0, 0, 260},
        {15, "ShotFlame", 0.5f, S::Flame},
        {16, "ShotSaw", 0.5f, S::Saw},
        {20, "ShotThrow", 0.5f, S::Throw},
        {21, "ShotSidearm", 0.25f, S::Powder, 0.8f, 0.5f, 22, 180, 25, 0.1f},
        // Not the soldier's: the mounted gun's heavy round and the enemies' rifle, duller and
        // with more echo, as heard from across a zone.
        {-1, "GunShot", 0.5f, S::Powder, 0.9f, 0.15f, 9, 45, 10, 0.3f},
        {-1, "EnemyShot", 0.4f, S::Powder, 0.4f, 0.15f, 13, 100, 16, 0.35f},
    };
    return table;
}

const GunShot& gunShot(int variant) {
    return gunShots().at(size_t(variant));
}

struct ShotState {
    LowPass blast, tail, band;
    float phase = 0;
};

float shot(const GunShot& g, float t, Noise& n, ShotState& s) {
    const float white = n.next();
    switch (g.shape) {
        case Shape::Powder: {
            const float freq = g.body * (1 + 2 * std::exp(-t * 30));
            s.phase += freq / kRate;
            const float crack = g.crack * std::exp(-t * 180) * white;
            const float blast = 2.5f * std::exp(-t * g.noiseDecay) * s.blast(white, g.cutoff);
            const float body = 0.8f * std::exp(-t * g.bodyDecay) * std::sin(2 * kPi * s.phase);
            const float tail = g.tail * 3 * std::exp(-t * 5) * s.tail(white, 0.05f);
            return crack + blast + body + tail;
        }
        case Shape::String: {
            // A plucked string falling slightly flat, with the limb's knock.
            const float f = g.body * (1 - 0.05f * t);
            float v = 0;
            for (int h = 1; h <= 5; ++h) v += std::sin(2 * kPi * f * float(h) * t) / float(h);
            const float knock = g.crack * std::exp(-t * 120) * white;
            return 0.6f * std::exp(-t * 9) * v + std::exp(-t * 60) * s.blast(white, 0.2f) + knock;
        }
        case Shape::Flame: {
            // A steady roar with a slow flutter (whole cycles in the clip, so the loop holds).
            const float flutter = 0.8f + 0.2f * sine(8, t);
            return 1.5f * flutter * s.blast(white, 0.08f) + 0.3f * s.tail(white, 0.3f);
        }
        case Shape::Saw: {
            // The motor's buzz (a rough saw wave at 110 Hz) and the chain's hiss.
            const float buzz = 2 * std::fmod(t * 110, 1.0f) - 1;
            return 0.5f * buzz + 0.4f * s.blast(white, 0.3f) * (0.7f + 0.3f * sine(20, t));
        }
        case Shape::Zap: {
            const float freq = 300 + 1500 * std::exp(-t * 12);
            s.phase += freq / kRate;
            const float sq = std::sin(2 * kPi * s.phase) > 0 ? 0.5f : -0.5f;
            return std::exp(-t * 7) * (sq + 0.3f * std::sin(4 * kPi * s.phase));
        }
        case Shape::Rocket: {
            // The launch's thump, then the motor's hiss rising as it leaves.
            const float thump = std::exp(-t * 20) * (s.tail(white, 0.05f) * 3 + 0.6f * sine(50, t));
            const float hiss =
                std::min(1.0f, t * 6) * std::exp(-t * 2.5f) * s.band(white, 0.2f + 0.4f * t);
            return thump + 1.2f * hiss;
        }
        case Shape::Throw: {
            // Air past the arm: band noise swelling and fading.
            const float swell = std::sin(kPi * std::min(1.0f, t / g.length));
            return 1.5f * swell * swell * (s.blast(white, 0.3f) - s.tail(white, 0.05f));
        }
        case Shape::Beep:
            return (t < 0.02f ? white : 0.0f) + (t > 0.05f ? 0.4f * sine(1200, t) : 0.0f);
    }
    return 0;
}

// The mechanical clicks of a reload, a draw and the empty trigger.
float reload(float t, float length, Noise& n, LowPass& lp) {
    // Magazine out, magazine in, the bolt or slide: three knocks through the clip.
    static const float at[3] = {0.0f, 0.45f, 0.75f};
    float v = 0;
    for (int i = 0; i < 3; ++i) {
        const float dt = t - at[i] * length;
        if (dt < 0) continue;
        const float knock =
            std::exp(-dt * 90) * (0.6f * n.next() + 0.5f * sine(900 + 500 * float(i), dt));
        v += i == 2 ? 1.3f * knock : knock;
    }
    return v + 0.2f * lp(n.next(), 0.1f) * std::exp(-std::fmod(t, length * 0.45f) * 20);
}

// Two footfalls on gravel: a soft thump and a crunch each, half the clip apart (it loops).
// Variant 0 is a pair of steps (the walking loop); the others are one foot fall each.
float step(float t, float length, int variant, Noise& n, LowPass& low, LowPass& high) {
    const float in = variant == 0 ? std::fmod(t, length / 2) : t;
    const float white = n.next();
    const float crunch = (white - high(white, 0.5f)) * std::exp(-in * 30) * 0.6f;
    const float thump = low(white, 0.06f) * std::exp(-in * 25) * 4;
    return crunch + thump;
}

// A clip's samples as floats; the level table scales them afterwards.
std::vector<float> synthesise(const SoundSpec& s) {
    const int count = std::max(1, int(std::lround(s.length * kRate)));
    std::vector<float> out(size_t(count), 0.0f);
    Noise noise(uint32_t(s.variant + 7 * int(s.kind) + 1));
    float lowPass = 0;
    LowPass lp, lp2;
    ShotState shotState;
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
                if (s.loudness == Loudness::Hit) v += thud(t, noise, lp);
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
            case SoundKind::Shot:
                v = shot(gunShot(s.variant), t, noise, shotState);
                break;
            case SoundKind::Reload:
                v = reload(t, s.length, noise, lp);
                break;
            case SoundKind::Step:
                v = step(t, s.length, s.variant, noise, lp, lp2);
                break;
            case SoundKind::Spoken:
                break;
        }
        if (s.kind != SoundKind::Music) v *= edges(t, s.length);
        out[size_t(i)] = v;
    }
    return out;
}

// Scales a clip so its loudest tenth of a second sits at its group's loudness, its peak never
// above the ceiling. Loudness by the short-term RMS, not the peak: a shot's crack is a spike,
// a saw's buzz is all body, and the ear hears the body.
void level(std::vector<float>& samples, Loudness group, int rate = kRate) {
    const size_t window = size_t(rate / 10);
    double loudest = 0, sum = 0;
    float peak = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        peak = std::max(peak, std::fabs(samples[i]));
        sum += double(samples[i]) * samples[i];
        if (i >= window) sum -= double(samples[i - window]) * samples[i - window];
        loudest = std::max(loudest, sum / double(std::min(window, i + 1)));
    }
    if (peak <= 0) return;
    const float rms = float(std::sqrt(loudest));
    const float gain = std::min(std::pow(10.0f, loudnessDb(group) / 20) / rms,
                                std::pow(10.0f, kCeilingDb / 20) / peak);
    for (float& v : samples) v *= gain;
}

void put32(std::ofstream& o, uint32_t v) {
    for (int i = 0; i < 4; ++i) o.put(char((v >> (8 * i)) & 0xff));
}
void put16(std::ofstream& o, uint16_t v) {
    o.put(char(v & 0xff));
    o.put(char(v >> 8));
}

void writeWav(const std::filesystem::path& file, const std::vector<float>& samples,
              int rate = kRate) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream o(file, std::ios::binary);
    const uint32_t bytes = uint32_t(samples.size() * 2);
    o.write("RIFF", 4);
    put32(o, 36 + bytes);
    o.write("WAVEfmt ", 8);
    put32(o, 16);
    put16(o, 1);  // PCM
    put16(o, 1);  // mono
    put32(o, uint32_t(rate));
    put32(o, uint32_t(rate * 2));  // bytes a second
    put16(o, 2);
    put16(o, 16);
    o.write("data", 4);
    put32(o, bytes);
    for (float v : samples) {
        const float c = std::max(-1.0f, std::min(1.0f, v));
        put16(o, uint16_t(int16_t(std::lround(c * 32767.0f))));
    }
    if (!o) throw std::runtime_error("cannot write " + file.string());
    std::printf("wrote %s\n", file.string().c_str());
}

// The spoken lines in the game's three languages.
struct Line {
    const char* name;
    const char* english;
    const char* french;
    const char* german;
};

const std::vector<Line>& lines() {
    static const std::vector<Line> table = {
        {"BattleVoice00", "Contact! Enemy ahead!", "Contact ! Ennemi devant !",
         "Feindkontakt! Gegner voraus!"},
        {"BattleVoice01", "Here they come!", "Les voilà !", "Da kommen sie!"},
        {"BattleVoice02", "Take cover!", "À couvert !", "In Deckung!"},
        {"BattleVoice03", "Enemy down!", "Ennemi à terre !", "Gegner ausgeschaltet!"},
        {"BattleVoice04", "Got him!", "Je l'ai eu !", "Erwischt!"},
        {"BattleVoice05", "Target eliminated.", "Cible éliminée.", "Ziel eliminiert."},
        {"BattleVoice06", "Nice shot!", "Beau tir !", "Guter Schuss!"},
        {"BattleVoice07", "Keep moving!", "On avance !", "Weiter vorrücken!"},
        {"BattleVoice08", "I need ammo!", "Il me faut des munitions !", "Ich brauche Munition!"},
        {"BattleVoice09", "More of them coming!", "Il en arrive d'autres !",
         "Es kommen noch mehr!"},
        {"BattleVoice10", "He's down!", "Il est à terre !", "Er ist erledigt!"},
        {"BattleVoice11", "Clear!", "Dégagé !", "Gesichert!"},
        {"BattleVoice12", "Watch your flank!", "Surveillez le flanc !", "Achtung, Flanke!"},
        {"BattleVoice13", "Good kill!", "Bien joué !", "Sauber getroffen!"},
        {"BattleVoice14", "Suppressing fire!", "Tir de couverture !", "Deckungsfeuer!"},
        {"BattleVoice15", "Hold the line!", "Tenez la position !", "Stellung halten!"},
        {"BattleVoice16", "Push forward!", "En avant !", "Vorwärts!"},
        {"StartVoice00", "Mission start. Move out!", "Début de mission. En avant !",
         "Einsatz beginnt. Los!"},
        {"StartVoice01", "Clear the area, soldier. Good luck.",
         "Nettoyez la zone, soldat. Bonne chance.", "Säubern Sie das Gebiet, Soldat. Viel Glück."},
        {"HeadShot00", "Headshot!", "Tir à la tête !", "Kopfschuss!"},
        {"HeadShot01", "Right between the eyes!", "Pile entre les yeux !",
         "Genau zwischen die Augen!"},
        {"GameCompleteVoice", "Mission complete!", "Mission accomplie !", "Einsatz erfüllt!"},
        {"GameOverVoice", "Mission failed.", "Mission échouée.", "Einsatz gescheitert."},
    };
    return table;
}

// The 16-bit mono samples of a WAV file espeak-ng wrote (it writes 22,050 Hz).
std::vector<float> readSpoken(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t data = b.find("data");
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || data == std::string::npos)
        throw std::runtime_error("espeak-ng wrote no WAV file at " + file.string());
    auto u16 = [&b](size_t at) {
        return unsigned(uint8_t(b[at])) | unsigned(uint8_t(b[at + 1])) << 8;
    };
    auto u32 = [&](size_t at) { return uint32_t(u16(at)) | uint32_t(u16(at + 2)) << 16; };
    if (u16(22) != 1 || u32(24) != uint32_t(kRate) || u16(34) != 16)
        throw std::runtime_error("espeak-ng's WAV is not 16-bit mono at 22,050 Hz");
    std::vector<float> out;
    for (size_t at = data + 8; at + 1 < b.size(); at += 2)
        out.push_back(float(int16_t(uint16_t(u16(at)))) / 32768.0f);
    return out;
}

// Drops the silence espeak-ng leaves around a line, keeping 20 ms either side.
void trim(std::vector<float>& s) {
    auto loud = [](float v) { return std::fabs(v) > 0.01f; };
    auto first = std::find_if(s.begin(), s.end(), loud);
    if (first == s.end()) throw std::runtime_error("espeak-ng spoke nothing");
    auto last = std::find_if(s.rbegin(), s.rend(), loud).base();
    const long margin = kRate / 50;
    const long from = std::max(0L, long(first - s.begin()) - margin);
    const long to = std::min(long(s.size()), long(last - s.begin()) + margin);
    s = std::vector<float>(s.begin() + from, s.begin() + to);
}

// One private folder per run, so two runs at once (the tests regenerate while someone else
// does) never speak into each other's files.
struct ScratchDir {
    std::filesystem::path path;
    ScratchDir() {
        std::string name = (std::filesystem::temp_directory_path() / "contentgen-XXXXXX").string();
        if (!mkdtemp(name.data()))
            throw std::runtime_error("contentgen: cannot make a scratch folder in " + name);
        path = name;
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

std::vector<float> speak(const std::string& text, const std::string& language, float longest,
                         int pitch) {
    static const ScratchDir scratch;
    const auto& dir = scratch.path;
    const auto textFile = dir / ("contentgen-line-" + language + ".txt");
    const auto wavFile = dir / ("contentgen-line-" + language + ".wav");
    {
        std::ofstream t(textFile);
        t << text << "\n";
    }
    // A clipped line speeds up until it fits the time the game gives it.
    for (int speed = 165; speed <= 260; speed += 15) {
        const std::string cmd = "espeak-ng -v " + language + "+m3 -s " + std::to_string(speed) +
                                " -p " + std::to_string(pitch) + " -f '" + textFile.string() +
                                "' -w '" + wavFile.string() + "'";
        if (std::system(cmd.c_str()) != 0)
            throw std::runtime_error(
                "espeak-ng failed (install Debian's espeak-ng to regenerate): " + cmd);
        std::vector<float> s = readSpoken(wavFile);
        trim(s);
        if (float(s.size()) / kRate <= longest) {
            std::filesystem::remove(textFile);
            std::filesystem::remove(wavFile);
            return s;
        }
    }
    throw std::runtime_error("\"" + text + "\" does not fit in " + std::to_string(longest) + " s");
}

// Spoken lines keep half the rate (a radio's band, and half the bytes for three languages):
// a windowed-sinc low pass at a quarter of the rate, then every second sample.
std::vector<float> halfRate(const std::vector<float>& in) {
    constexpr int kTaps = 31;
    static const std::vector<float> taps = [] {
        std::vector<float> h(kTaps);
        float sum = 0;
        for (int i = 0; i < kTaps; ++i) {
            const float x = float(i - kTaps / 2);
            const float sinc = x == 0 ? 0.5f : std::sin(kPi * x / 2) / (kPi * x);
            const float window = 0.54f - 0.46f * std::cos(2 * kPi * float(i) / (kTaps - 1));
            sum += h[size_t(i)] = sinc * window;
        }
        for (float& v : h) v /= sum;
        return h;
    }();
    std::vector<float> out;
    for (size_t n = 0; n < in.size(); n += 2) {
        float v = 0;
        for (int i = 0; i < kTaps; ++i) {
            const long at = long(n) + i - kTaps / 2;
            if (at >= 0 && at < long(in.size())) v += taps[size_t(i)] * in[size_t(at)];
        }
        out.push_back(v);
    }
    return out;
}

}  // namespace

float loudnessDb(Loudness group) {
    // The level table: guns and blasts on top, hits and speech just under, handling and steps
    // well below so they never cover a shot, music under everything it plays beneath.
    static const std::map<Loudness, float> table = {
        {Loudness::Gun, -9.0f},     {Loudness::Blast, -8.0f},     {Loudness::Hit, -13.0f},
        {Loudness::Speech, -13.0f}, {Loudness::Handling, -17.0f}, {Loudness::Step, -21.0f},
        {Loudness::Music, -19.0f},  {Loudness::Interface, -16.0f}};
    return table.at(group);
}

const std::vector<SoundSpec>& soundTable() {
    static const std::vector<SoundSpec> table = [] {
        using K = SoundKind;
        using L = Loudness;
        std::vector<SoundSpec> t{{"ButtonClick", 0.15f, K::Click},
                                 {"MainMenuMusic", 8, K::Music, 0, L::Music},
                                 {"IntroMusic", 8, K::Music, 1, L::Music},
                                 {"InGameMusic", 8, K::Music, 2, L::Music},
                                 {"GameCompleteMusic", 8, K::Music, 3, L::Music},
                                 {"GameOver", 2.5f, K::Fall},
                                 {"GameOverVoice", 1.8f, K::Spoken, 0, L::Speech},
                                 {"StoreProduct", 0.6f, K::Chime, 0},
                                 {"Claim", 0.8f, K::Chime, 1},
                                 {"GiftPopUp", 1, K::Chime, 2},
                                 {"CollectStar", 0.5f, K::Chime, 3},
                                 {"GameCompleteVoice", 2, K::Spoken, 0, L::Speech},
                                 {"GameCompleteSound", 3, K::Chime, 4},
                                 {"AnimalAlert", 1.2f, K::Alarm},
                                 {"Blast", 1.5f, K::Blast, 0, L::Blast},
                                 {"TypeWriterTick", 0.05f, K::Tick},
                                 {"GunCollect", 0.7f, K::Chime, 5},
                                 // The soldier's handling and the hits.
                                 {"GunEmpty", 0.1f, K::Tick, 0, L::Handling},
                                 {"GunReady", 0.2f, K::Click, 0, L::Handling},
                                 {"GunReload", 0.6f, K::Reload, 0, L::Handling},
                                 {"EnemyHurt", 0.5f, K::Voice, 40, L::Hit},
                                 {"EnemyDeath", 0.9f, K::Voice, 41, L::Hit},
                                 {"CoinsDrop", 0.5f, K::Chime, 6},
                                 {"Footsteps", 0.5f, K::Step, 0, L::Step},
                                 {"Step1", 0.25f, K::Step, 1, L::Step},
                                 {"Step2", 0.25f, K::Step, 2, L::Step},
                                 {"Step3", 0.25f, K::Step, 3, L::Step},
                                 {"PlayerHurt", 0.5f, K::Voice, 42, L::Hit},
                                 // The animals' calls, growls and cries.
                                 {"AnimalCall", 0.8f, K::Voice, 50, L::Hit},
                                 {"AnimalGrowl", 0.7f, K::Voice, 51, L::Hit},
                                 {"AnimalCry", 0.9f, K::Voice, 52, L::Hit},
                                 // Wood and glass giving way.
                                 {"Splinter1", 0.3f, K::Tick, 0, L::Hit},
                                 {"Splinter2", 0.4f, K::Click, 0, L::Hit},
                                 // The supply shed's sliding door: its run and its latch.
                                 {"DoorSlide", 0.7f, K::Reload, 1, L::Handling},
                                 {"DoorLatch", 0.2f, K::Click, 1, L::Handling}};
        for (size_t i = 0; i < gunShots().size(); ++i)
            t.push_back({gunShots()[i].name, gunShots()[i].length, K::Shot, int(i), L::Gun});
        // Spoken lines: the length is the most each may take (the second start voice follows
        // the first after 2 s).
        for (int i = 0; i < 17; ++i)
            t.push_back({"BattleVoice" + twoDigits(i), 2.0f, K::Spoken, i, L::Speech});
        t.push_back({"StartVoice00", 1.9f, K::Spoken, 0, L::Speech});
        t.push_back({"StartVoice01", 3.0f, K::Spoken, 1, L::Speech});
        t.push_back({"HeadShot00", 1.2f, K::Spoken, 0, L::Speech});
        t.push_back({"HeadShot01", 1.5f, K::Spoken, 1, L::Speech});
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

Object gunShotRef(int gunId) {
    for (const GunShot& g : gunShots()) {
        if (g.gunId == gunId && gunId >= 0) return soundRef(g.name);
    }
    return soundRef("GunShot");
}

namespace {

// The languages spoken besides English: the settings' name and the clips' folder.
struct SpokenLanguage {
    const char* name;
    const char* espeak;
    const char* folder;
};
const SpokenLanguage kOtherLanguages[] = {{"French", "fr", "fr/"}, {"German", "de", "de/"}};

}  // namespace

Object voiceSets() {
    Object sets = Object::array();
    for (const SpokenLanguage& l : kOtherLanguages) {
        const std::string folder = std::string("Sounds/") + l.folder;
        auto refs = [&](const std::string& prefix) {
            Object list = Object::array();
            for (const Line& line : lines()) {
                const std::string name = line.name;
                if (name.rfind(prefix, 0) == 0) list.push_back(Object{{"clip", folder + name}});
            }
            return list;
        };
        sets.push_back(
            Object{{"language", l.name},
                   {"voices", refs("BattleVoice")},
                   {"startClips", refs("StartVoice")},
                   {"headShotClips", refs("HeadShot")},
                   {"gameOverVoice", Object{{"clip", folder + "GameOverVoice"}}},
                   {"gameCompleteVoice", Object{{"clip", folder + "GameCompleteVoice"}}}});
    }
    return sets;
}

void writeSounds(const std::filesystem::path& resources) {
    for (const SoundSpec& s : soundTable()) {
        if (s.kind == SoundKind::Spoken) continue;
        std::vector<float> samples = synthesise(s);
        level(samples, s.loudness);
        writeWav(resources / "Sounds" / (s.name + ".wav"), samples);
    }
    for (const Line& line : lines()) {
        auto spec = std::find_if(soundTable().begin(), soundTable().end(),
                                 [&](const SoundSpec& s) { return s.name == line.name; });
        if (spec == soundTable().end())
            throw std::runtime_error(std::string("no sound ") + line.name);
        // One voice per kind of line: the radio man, the stage's announcer.
        const int pitch = line.name[0] == 'B' ? 35 : 50;
        for (const auto& [language, text, folder] :
             {std::tuple{"en", line.english, ""},
              std::tuple{kOtherLanguages[0].espeak, line.french, kOtherLanguages[0].folder},
              std::tuple{kOtherLanguages[1].espeak, line.german, kOtherLanguages[1].folder}}) {
            std::vector<float> samples = halfRate(speak(text, language, spec->length, pitch));
            const float rate = kRate / 2;
            for (size_t i = 0; i < samples.size(); ++i)
                samples[i] *= edges(float(i) / rate, float(samples.size()) / rate);
            level(samples, spec->loudness, kRate / 2);
            writeWav(resources / "Sounds" / (std::string(folder) + line.name + ".wav"), samples,
                     kRate / 2);
        }
    }
}

}  // namespace gen
