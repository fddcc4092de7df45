#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct WavData {
    int channels = 0;
    int frequency = 0;
    int bits = 0;                // bits a sample in the file (32 for float)
    std::vector<float> samples;  // interleaved, -1..1
};

// Reads RIFF/WAVE files: PCM at 8, 16, 24 or 32 bits and 32-bit float, mono to 8 channels.
// Every size in the file is checked against the bytes really there; a data chunk that claims
// more than the file holds is cut to what is present.
class WavReader {
public:
    static constexpr size_t kMaxFileBytes = 64u << 20;  // sounds are small; refuse anything huge

    static std::optional<WavData> parse(std::string_view bytes, std::string* error);
    static std::optional<WavData> readFile(const std::filesystem::path& path, std::string* error);
};

}  // namespace engine
