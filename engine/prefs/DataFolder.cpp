/*
 * Works out which folder the game writes to and creates it on demand. location() prefers the
 * override from set() and otherwise derives a default from the environment, the user database or
 * the working directory; path() adds the creation step and logs its failure. The override is the
 * only shared state and is read and written under its mutex.
 */
#include "engine/prefs/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* folderName = "fpsgame";

struct Override {
    std::mutex mutex;
    fs::path folder;
};

Override& override() {
    static Override o;
    return o;
}

// Relative values are ignored, as the XDG base directory rules ask.
fs::path absoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so the next fallback gets its turn.
    if (value == nullptr || *value == '\0') return {};
    fs::path p(value);
    return p.is_absolute() ? p : fs::path();
}

fs::path homeFolder() {
    if (fs::path home = absoluteFromEnv("HOME"); !home.empty()) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A result of 0 with found still null means the user has no entry, so both are tested.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir != nullptr) {
        // pw_dir points into buffer; the conversion to a path copies the text before buffer is
        // freed.
        return found->pw_dir;
    }
    return {};
}

}  // namespace

fs::path DataFolder::defaultLocation() {
    if (fs::path xdg = absoluteFromEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / folderName;
    if (fs::path home = homeFolder(); !home.empty()) {
        return home / ".local" / "share" / folderName;
    }
    // No home at all (a bare service account): the working directory is all that is left.
    std::error_code ec;
    // If the working directory can't be read either, current_path gives an empty path and the
    // result is the relative "fpsgame".
    return fs::current_path(ec) / folderName;
}

fs::path DataFolder::location() {
    auto& o = override();
    {
        std::lock_guard lock(o.mutex);
        if (!o.folder.empty()) return o.folder;
    }
    return defaultLocation();
}

fs::path DataFolder::path() {
    fs::path folder = location();
    std::string error;
    if (!create(folder, error)) {
        Log::error("DataFolder: cannot create " + folder.string() + ": " + error);
    }
    return folder;
}

void DataFolder::set(const fs::path& folder) {
    auto& o = override();
    std::lock_guard lock(o.mutex);
    o.folder = folder;
}

bool DataFolder::create(const fs::path& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // create_directories returns false for a folder that already exists, so its result is ignored
    // and is_directory decides.
    if (!ec && fs::is_directory(folder, ec)) return true;
    error = ec ? ec.message() : "not a directory";
    return false;
}

}  // namespace engine
