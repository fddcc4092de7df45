#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Where the game keeps what it writes: preferences, notifications, downloaded data.
class DataFolder {
public:
    // The folder, created when missing: the override from set(), else $XDG_DATA_HOME/fpsgame,
    // else $HOME/.local/share/fpsgame. A failure to create it is logged; the path is returned
    // all the same and the caller's file operations report the rest.
    static std::filesystem::path path();
    // The same folder without touching the disk or the log.
    static std::filesystem::path location();
    // The app's --data-dir; an empty path goes back to the default. Set it before the first
    // preference is read: a store that is already open stays where it is.
    static void set(const std::filesystem::path& folder);
    // Creates the folder; false with the reason in error when that fails.
    static bool create(const std::filesystem::path& folder, std::string& error);

private:
    static std::filesystem::path defaultLocation();
};

}  // namespace engine
