// jsondump FILE: reads FILE with the game's JSON parser and prints the raw tree as compact JSON
// with sorted keys ("null" when the parser gives null), for comparing against other parsers.
#include <cstdio>
#include <optional>
#include <string>

#include "game/data/JsonSerializer.h"
#include "game/data/JsonWriter.h"

namespace {

std::optional<std::string> readFile(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return std::nullopt;
    std::string text;
    char buffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: jsondump FILE\n");
        return 2;
    }
    std::optional<std::string> text = readFile(argv[1]);
    if (!text) {
        std::perror(argv[1]);
        return 1;
    }
    std::string out = Utils::JsonWriter::write(Utils::JsonSerializer::Decode(*text));
    out += '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
