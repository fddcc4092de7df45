/*
 * Holds the one asset root the program shares and judges resource paths by their text alone. The
 * root is settled on first use, from the environment or else the built-in default, and setRoot()
 * replaces it in place.
 */
#include "engine/core/AssetPaths.h"

#include <cstdlib>

namespace engine {
namespace {
std::filesystem::path& rootRef() {
    // The initialiser runs once, so changing GAME_ASSETS after the first call has no effect.
    static std::filesystem::path root = [] {
        if (const char* env = std::getenv("GAME_ASSETS")) return std::filesystem::path(env);
        return std::filesystem::path(GAME_DEFAULT_ASSETS_DIR);
    }();
    return root;
}
}  // namespace

const std::filesystem::path& AssetPaths::root() {
    return rootRef();
}
void AssetPaths::setRoot(std::filesystem::path root) {
    rootRef() = std::move(root);
}

bool AssetPaths::isSafe(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // "sounds/hit.wav" passes; "a//b" and "a/" fail on an empty part, "a/../b" on its second.
        // Names that merely contain dots are fine.
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

}  // namespace engine
