#pragma once
#include <filesystem>
#include <string>
#include <vector>

struct sqlite3;

namespace engine::test {

// A plain SQLite connection for tests that look at or tamper with a store behind its back.
class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& file);
    ~RawDatabase();
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // Runs SQL; returns SQLite's error message, empty on success.
    std::string exec(const std::string& sql);
    // The first column of every row, as text.
    std::vector<std::string> column(const std::string& sql);
    // PRAGMA integrity_check answered "ok".
    bool intact();

private:
    sqlite3* db_ = nullptr;
};

}  // namespace engine::test
