#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// Where the game's data lives (assets/: scenes/, resources/, l10n/), shared by every module that
// reads it, and which resource paths may be read at all.
class AssetPaths {
public:
    static const std::filesystem::path& root();
    static void setRoot(std::filesystem::path root);
    static std::filesystem::path resources() { return root() / "resources"; }
    // A relative path of plain names: not absolute, no "..", ".", empty parts or backslashes.
    static bool isSafe(std::string_view path);
};

}  // namespace engine
