/*
 * Runs SQL over one SQLite connection that lives as long as its object. Statements report failure
 * as text, while queries return their first column as strings. The integrity check is such a
 * query, compared with a single "ok" row.
 */
#include "RawDatabase.h"

#include <sqlite3.h>

namespace engine::test {

RawDatabase::RawDatabase(const std::filesystem::path& file) {
    sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Waits up to two seconds for another connection's lock instead of failing at once.
    sqlite3_busy_timeout(db_, 2000);
}

RawDatabase::~RawDatabase() {
    sqlite3_close_v2(db_);
}

std::string RawDatabase::exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return {};
    // Copied before sqlite3_free releases the buffer. An empty result means success, hence the
    // fallback text below.
    std::string message = error != nullptr ? error : sqlite3_errmsg(db_);
    sqlite3_free(error);
    return message.empty() ? "error" : message;
}

std::vector<std::string> RawDatabase::column(const std::string& sql) {
    std::vector<std::string> out;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return {"<error>"};
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        out.emplace_back(text != nullptr ? text : "<null>");
    }
    sqlite3_finalize(stmt);
    return out;
}

bool RawDatabase::intact() {
    return column("PRAGMA integrity_check") == std::vector<std::string>{"ok"};
}

}  // namespace engine::test
