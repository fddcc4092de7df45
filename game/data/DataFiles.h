#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Files the game writes into its data folder. Only plain names are taken (no folder part, no
// "." or "..", no control characters), and a file is replaced whole or not at all.
class DataFiles {
public:
    DataFiles() = delete;

    static bool isPlainFileName(std::string_view name);
    // DataFolder::path() / (name + extension); nullopt for a name that is not plain.
    static std::optional<std::filesystem::path> pathFor(std::string_view name,
                                                        std::string_view extension);
    // Writes a temporary file beside `file`, flushes it to disk and renames it over `file`.
    // False with the reason in `error`; `file` is then as it was.
    static bool writeAtomically(const std::filesystem::path& file, std::string_view text,
                                std::string& error);
};
