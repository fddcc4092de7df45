/*
 * Renames a damaged store and its SQLite companion files to a timestamped name that nothing
 * occupies yet. moveAside picks the name through freeName, moves the main file first and then each
 * companion that exists, keeping the suffixes matched so the moved set still belongs together.
 */
#include "engine/prefs/DamagedFile.h"

#include <array>
#include <ctime>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A journal left beside the new file would be replayed into it, so the companions move too.
constexpr std::array<const char*, 3> companions = {"-wal", "-shm", "-journal"};

fs::path withSuffix(const fs::path& file, const char* suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Companions count as well: rename replaces an existing target, so a leftover "-wal" under the
// candidate name would be lost.
bool taken(const fs::path& candidate) {
    std::error_code ec;
    if (fs::exists(candidate, ec)) return true;
    for (const char* suffix : companions) {
        if (fs::exists(withSuffix(candidate, suffix), ec)) return true;
    }
    return false;
}

}  // namespace

fs::path DamagedFile::freeName(const fs::path& file) {
    const fs::path base = withSuffix(file, (".damaged-" + timestamp()).c_str());
    fs::path candidate = base;
    // The number is added to base and not to the last candidate, so names run base, base-2, base-3
    // instead of piling up suffixes.
    for (int n = 2; taken(candidate); ++n) {
        candidate = withSuffix(base, ("-" + std::to_string(n)).c_str());
    }
    return candidate;
}

std::optional<fs::path> DamagedFile::moveAside(const fs::path& file, std::string& error) {
    const fs::path target = freeName(file);
    std::error_code ec;
    fs::rename(file, target, ec);
    for (std::size_t i = 0; !ec && i < companions.size(); ++i) {
        const fs::path from = withSuffix(file, companions[i]);
        // A missing companion leaves ec clear, so it is skipped and the loop goes on.
        if (fs::exists(from, ec)) fs::rename(from, withSuffix(target, companions[i]), ec);
    }
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    return target;
}

}  // namespace engine
