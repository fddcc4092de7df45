/*
 * Builds a PNG image in a byte vector and can save it to disk. encode() puts a filter byte before
 * each pixel row, wraps the rows in a zlib stream of uncompressed blocks and places that between
 * the header and end chunks. Each chunk carries a CRC, and the zlib stream has its own Adler-32.
 * An empty vector signals failure, which write() tests for.
 */
#include "engine/render/PngWriter.h"

#include <array>
#include <fstream>
#include <string>

namespace engine {

namespace {

constexpr size_t kMaxStored = 65535;  // bytes in one stored deflate block

uint32_t crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

uint32_t adler32(const std::vector<uint8_t>& data) {
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data) {
        // Reducing at each byte keeps both sums below 65521, so they fit the 16-bit halves joined
        // at the end.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

// Most significant byte first, as PNG and the zlib checksum need: 0x01020304 goes out as 1, 2, 3,
// 4.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
    put32(out, uint32_t(body.size()));
    // The CRC covers the type and the body but not the length, so the start is taken after the
    // length is written.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    put32(out, crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored blocks.
std::vector<uint8_t> storedZlib(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> z{0x78, 0x01};
    size_t pos = 0;
    do {
        size_t n = std::min(kMaxStored, raw.size() - pos);
        // Only the final block has its flag set: 70000 bytes become a block of 65535 with flag 0,
        // then one of 4465 with flag 1.
        bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(uint8_t(n));
        z.push_back(uint8_t(n >> 8));
        // The length is low byte first, unlike the checksum, and is followed by its complement.
        z.push_back(uint8_t(~n));
        z.push_back(uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + long(pos), raw.begin() + long(pos + n));
        pos += n;
    } while (pos < raw.size());
    put32(z, adler32(raw));
    return z;
}

}  // namespace

std::vector<uint8_t> PngWriter::encode(int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) return {};
    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    put32(header, uint32_t(width));
    put32(header, uint32_t(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    chunk(out, "IHDR", header);
    size_t row = size_t(width) * 4;
    std::vector<uint8_t> raw;
    raw.reserve((row + 1) * size_t(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // filter: none
        auto first = rgba.begin() + long(size_t(y) * row);
        raw.insert(raw.end(), first, first + long(row));
    }
    chunk(out, "IDAT", storedZlib(raw));
    chunk(out, "IEND", {});
    return out;
}

bool PngWriter::write(const std::filesystem::path& file, int width, int height,
                      const std::vector<uint8_t>& rgba) {
    // Encoding comes before the file is opened, so rejected input does not truncate an existing
    // file.
    std::vector<uint8_t> png = encode(width, height, rgba);
    if (png.empty()) return false;
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    return bool(f);
}

}  // namespace engine
