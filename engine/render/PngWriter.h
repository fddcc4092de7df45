#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// Writes 8-bit RGBA images as PNG files. The pixel data goes in uncompressed (stored) deflate
// blocks: bigger files, but no compression library, and any PNG reader takes them.
class PngWriter {
public:
    // `rgba` is width * height * 4 bytes, top row first. False when the file cannot be written.
    static bool write(const std::filesystem::path& file, int width, int height,
                      const std::vector<uint8_t>& rgba);
    // The whole file in memory.
    static std::vector<uint8_t> encode(int width, int height, const std::vector<uint8_t>& rgba);
};

}  // namespace engine
