#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Moves a damaged store out of the way so a fresh one can take its place. Nothing is deleted:
// the file keeps the player's data for whoever wants to look at it.
class DamagedFile {
public:
    // Renames FILE to FILE.damaged-<YYYYMMDD-HHMMSS> (plus "-N" when that name is taken), and
    // its -wal, -shm and -journal companions alongside. Returns the new name, or nothing with
    // the reason in error.
    static std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                                          std::string& error);

private:
    static std::filesystem::path freeName(const std::filesystem::path& file);
};

}  // namespace engine
