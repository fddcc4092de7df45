#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// The texts of one language: key -> text, read from a JSON object of strings.
class StringTable {
public:
    // Null (and a log line) when the file is missing or is not a JSON object; entries whose
    // value is not a string are skipped with a log line.
    static std::optional<StringTable> load(const std::filesystem::path& file);
    static std::optional<StringTable> parse(std::string_view json, std::string_view source);

    const std::string* find(std::string_view key) const;
    void set(std::string key, std::string text) { texts_[std::move(key)] = std::move(text); }
    size_t size() const { return texts_.size(); }

private:
    std::unordered_map<std::string, std::string> texts_;
};

}  // namespace engine
