#pragma once
#include <string>

#include "engine/prefs/StoredValue.h"

struct sqlite3;

namespace engine {

// The layout of the preferences file and the checks run on it when it is opened.
class PrefsSchema {
public:
    static constexpr int version = 1;

    // PRAGMA quick_check; anything but "ok" means the file is damaged.
    static StoreStatus checkIntegrity(sqlite3* db, std::string& message);
    // Creates the table in an empty database, or checks that an existing one is ours.
    static StoreStatus ensure(sqlite3* db, std::string& message);

private:
    static StoreStatus createIfEmpty(sqlite3* db, std::string& message);
    static StoreStatus check(sqlite3* db, std::string& message);
};

}  // namespace engine
