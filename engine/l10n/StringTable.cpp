/*
 * Turns a JSON file into a key-to-text map: load() reads the whole file and passes it to parse(),
 * which uses the path only to name the source in log lines.
 */
#include "engine/l10n/StringTable.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

std::optional<StringTable> StringTable::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::warning("Localization :: no string table " + file.string());
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return parse(ss.str(), file.string());
}

std::optional<StringTable> StringTable::parse(std::string_view json, std::string_view source) {
    // With exceptions off, malformed JSON yields a discarded value; that is not an object either,
    // so the check below covers both cases.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object()) {
        Log::error("Localization :: " + std::string(source) + " is not a JSON object of texts");
        return std::nullopt;
    }
    StringTable table;
    for (auto& [key, value] : doc.items()) {
        if (!value.is_string()) {
            Log::warning("Localization :: " + std::string(source) + " : \"" + key +
                         "\" is not a text; skipped");
            continue;
        }
        table.texts_[key] = value.get<std::string>();
    }
    return table;
}

const std::string* StringTable::find(std::string_view key) const {
    auto it = texts_.find(std::string(key));
    // The pointer refers into the map and lasts only as long as this table and its entry.
    return it == texts_.end() ? nullptr : &it->second;
}

}  // namespace engine
