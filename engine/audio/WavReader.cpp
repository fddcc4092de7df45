/*
 * Turns the bytes of a WAV file into interleaved float samples. readFile() loads the file and
 * hands it to parse(), which walks the chunks, lets readFormat() check the format and decodes each
 * sample with sampleAt(). Failures return nullopt and leave a reason in the caller's error string,
 * if there is one. The byte readers check no bounds themselves, so their callers must have checked
 * the length first.
 */
#include "engine/audio/WavReader.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

struct Format {
    int tag = 0;
    int channels = 0;
    int frequency = 0;
    int blockAlign = 0;
    int bits = 0;
};

// Little-endian, whatever the machine: 44 AC 00 00 in hex reads as 44100. The uint8_t casts matter
// because a signed char of 0x80 or more would spread its sign over the higher bits.
uint32_t u32(std::string_view b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
           uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t u16(std::string_view b, size_t at) {
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

bool fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

bool readFormat(std::string_view chunk, Format& f, std::string* error) {
    if (chunk.size() < 16) return fail(error, "fmt chunk too short");
    f.tag = u16(chunk, 0);
    f.channels = u16(chunk, 2);
    // A value too big for int turns negative and is refused by the rate check below.
    f.frequency = int(u32(chunk, 4));
    f.blockAlign = u16(chunk, 12);
    f.bits = u16(chunk, 14);
    if (f.tag == 0xFFFE) {  // extensible: the real format is the sub-format's first two bytes
        if (chunk.size() < 26) return fail(error, "extensible fmt chunk too short");
        f.tag = u16(chunk, 24);
    }
    if (f.tag != 1 && f.tag != 3) return fail(error, "only PCM and float WAV files are read");
    if (f.channels < 1 || f.channels > 8) return fail(error, "unsupported channel count");
    if (f.frequency < 1 || f.frequency > 384000) return fail(error, "unsupported sample rate");
    bool bitsOk =
        f.tag == 3 ? f.bits == 32 : (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    if (!bitsOk) return fail(error, "unsupported sample size");
    // Stereo at 16 bits must say 4. Passing this also means the block size is not zero, so parse()
    // can divide by it.
    if (f.blockAlign != f.channels * f.bits / 8) return fail(error, "inconsistent block size");
    return true;
}

float sampleAt(std::string_view d, size_t at, const Format& f) {
    switch (f.bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128: 0 gives -1 and 255 about 0.992.
            return (float(uint8_t(d[at])) - 128.f) / 128.f;
        case 16:
            return float(int16_t(u16(d, at))) / 32768.f;
        case 24: {
            // The three bytes go into the top of the word so that the shift back down extends the
            // sign: FF FF FF becomes -1, not 16777215.
            int32_t v = int32_t(uint32_t(uint8_t(d[at])) << 8 | uint32_t(uint8_t(d[at + 1])) << 16 |
                                uint32_t(uint8_t(d[at + 2])) << 24);
            return float(v >> 8) / 8388608.f;
        }
        default: {
            uint32_t raw = u32(d, at);
            if (f.tag == 3) {
                float v;
                std::memcpy(&v, &raw, sizeof v);
                // Only NaN differs from itself. It is caught first because one NaN in a sum would
                // spoil the whole mixed sample.
                return v == v ? std::max(-1.f, std::min(1.f, v)) : 0.f;  // NaN -> silence
            }
            return float(double(int32_t(raw)) / 2147483648.0);
        }
    }
}

}  // namespace

std::optional<WavData> WavReader::parse(std::string_view b, std::string* error) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") {
        fail(error, "not a RIFF/WAVE file");
        return std::nullopt;
    }
    Format format;
    bool haveFormat = false;
    std::string_view data;
    bool haveData = false;
    size_t at = 12;
    // Eight bytes must remain for a chunk's id and size, so the reads below stay inside and the
    // subtraction cannot wrap.
    while (at + 8 <= b.size()) {
        std::string_view id = b.substr(at, 4);
        size_t size = u32(b, at + 4);
        size_t body = at + 8;
        size = std::min(size, b.size() - body);  // a chunk cannot run past the file
        std::string_view chunk = b.substr(body, size);
        if (id == "fmt ") {
            if (!readFormat(chunk, format, error)) return std::nullopt;
            // Samples are decoded after the walk, so the format may come before or after the data.
            // A later format chunk replaces an earlier one, while the first data chunk is kept.
            haveFormat = true;
        } else if (id == "data" && !haveData) {
            data = chunk;
            haveData = true;
        }
        // A 5-byte chunk is followed by one padding byte, so the next starts 6 bytes after the
        // body.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    if (!haveFormat || !haveData) {
        fail(error, haveFormat ? "no data chunk" : "no fmt chunk");
        return std::nullopt;
    }
    WavData out;
    out.channels = format.channels;
    out.frequency = format.frequency;
    out.bits = format.bits;
    // A partial frame at the end is dropped: 10 bytes in blocks of 4 make 2 frames. Empty data is
    // not an error and gives no samples.
    const size_t frames = data.size() / size_t(format.blockAlign);
    const size_t bytesPerSample = size_t(format.bits / 8);
    out.samples.resize(frames * size_t(format.channels));
    for (size_t i = 0; i < out.samples.size(); ++i) {
        out.samples[i] = sampleAt(data, i * bytesPerSample, format);
    }
    return out;
}

std::optional<WavData> WavReader::readFile(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        fail(error, "cannot read the file");
        return std::nullopt;
    }
    // Checked before the buffer is allocated, so a huge file costs no memory.
    if (size > kMaxFileBytes) {
        fail(error, "file too large for a sound");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes(size_t(size), '\0');
    // Also fails when the file did not open or is now shorter than the size measured above.
    if (!in.read(bytes.data(), std::streamsize(size))) {
        fail(error, "cannot read the file");
        return std::nullopt;
    }
    return parse(bytes, error);
}

}  // namespace engine
