#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Where animation data files live: <root>/<path>.json, the root being assets/resources unless
// the scene module (or a test) says otherwise. Paths are relative, without "..", "." or empty
// parts; anything else is refused with a log line.
class AnimResources {
public:
    using Locator = std::function<std::optional<std::filesystem::path>(std::string_view path)>;

    static std::filesystem::path root();
    static void setRoot(std::filesystem::path root);
    // Replaces the file lookup (the scene module can route it through its resources).
    static void setLocator(Locator locator);
    static std::optional<nlohmann::json> loadJson(std::string_view path);
    static bool isSafePath(std::string_view path);
};

}  // namespace engine
