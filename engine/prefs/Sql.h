#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/StoredValue.h"

struct sqlite3;

namespace engine {

// Small helpers for the one-off statements run while a store is opened and checked.
class Sql {
public:
    // Maps an SQLite result code onto what the store does about it.
    static StoreStatus status(int resultCode);
    // Runs SQL that may hold several statements and returns no rows.
    static StoreStatus exec(sqlite3* db, std::string_view sql);
    // Runs one statement; each row's columns are joined with '|' into one string.
    static StoreStatus rows(sqlite3* db, std::string_view sql, std::vector<std::string>& out);
    static std::string lastError(sqlite3* db);
};

}  // namespace engine
