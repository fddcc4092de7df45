/*
 * Reads the settings file once into a shared cache and looks values up by section and key. The
 * typed getters go through get(), which walks down from root(), and root() reads the file when the
 * cache is stale or the assets folder has moved. A value of the wrong type counts as missing, so
 * it yields the fallback and is not converted.
 */
#include "game/data/GameSettings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace {

struct Loaded {
    std::filesystem::path file;
    engine::Json json = engine::Json::object();
    bool valid = false;
};

// Built on the first call, so other static objects can ask for settings during their own
// construction.
Loaded& cache() {
    static Loaded loaded;
    return loaded;
}

engine::Json readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::warning("GameSettings :: read : no settings file at " + file.string());
        return engine::Json::object();
    }
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off; broken text comes back as a discarded value instead.
    engine::Json json = engine::Json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::error("GameSettings :: read : " + file.string() + " is not a JSON object");
        return engine::Json::object();
    }
    return json;
}

}  // namespace

const engine::Json& GameSettings::root() {
    Loaded& c = cache();
    std::filesystem::path file = engine::Resources::assetsRoot() / "settings.json";
    if (!c.valid || c.file != file) {
        c.json = readFile(file);
        c.file = file;
        // Set after a failed read too, so the empty result is kept and the file is not tried again
        // by each getter.
        c.valid = true;
    }
    return c.json;
}

// The old values stay in memory until the next root() call replaces them.
void GameSettings::reload() {
    cache().valid = false;
}

engine::Json GameSettings::get(std::string_view section, std::string_view key) {
    const engine::Json* node = &root();
    std::string_view rest = section;
    // "dataUpdate.files" takes "dataUpdate" first and then "files"; an empty section skips the
    // loop and looks the key up at the root.
    while (!rest.empty()) {
        std::size_t dot = rest.find('.');
        std::string part(rest.substr(0, dot));
        rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
        auto it = node->find(part);
        // Stopping at anything but an object keeps node an object for the next find.
        if (it == node->end() || !it->is_object()) return nullptr;
        node = &*it;
    }
    // The key is not split, so a dot in it is part of the name.
    auto it = node->find(std::string(key));
    return it == node->end() ? engine::Json() : *it;
}

std::string GameSettings::getString(std::string_view section, std::string_view key,
                                    std::string_view fallback) {
    engine::Json value = get(section, key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

// Whole and fractional numbers both count, but a quoted "5" gives the fallback.
double GameSettings::getNumber(std::string_view section, std::string_view key, double fallback) {
    engine::Json value = get(section, key);
    return value.is_number() ? value.get<double>() : fallback;
}

bool GameSettings::getBool(std::string_view section, std::string_view key, bool fallback) {
    engine::Json value = get(section, key);
    return value.is_boolean() ? value.get<bool>() : fallback;
}
