/*
 * Creates the preferences table in an empty database and verifies that any database it is given
 * has exactly the expected layout. checkIntegrity is a separate step that looks for file damage,
 * while ensure runs createIfEmpty and then check, so a table just created passes the same test as
 * an old one. Failures return a StoreStatus and put the reason in message.
 */
#include "engine/prefs/PrefsSchema.h"

#include <sqlite3.h>

#include <vector>

#include "engine/prefs/Sql.h"

namespace engine {
namespace {

// STRICT with an ANY column keeps each value's storage class exactly as bound, so an int, a
// float and a string stay apart and a read can tell which one it got.
constexpr const char* createSql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID;"
    "PRAGMA user_version = 1;";

// What pragma_table_list and pragma_table_info answer for the table above.
const std::vector<std::string> expectedTable = {"table|2|1|1"};
// Fields are name, type, notnull and position in the primary key, joined by '|' as Sql::rows does.
// A change to createSql must be repeated here and in expectedTable, or new stores fail their own
// check.
const std::vector<std::string> expectedColumns = {"key|TEXT|1|1", "value|ANY|1|0"};

// Reads the connection's message, so call it before another statement runs on db and replaces it.
StoreStatus fail(StoreStatus status, sqlite3* db, std::string& message) {
    message = Sql::lastError(db);
    return status;
}

}  // namespace

StoreStatus PrefsSchema::checkIntegrity(sqlite3* db, std::string& message) {
    std::vector<std::string> result;
    if (auto s = Sql::rows(db, "PRAGMA quick_check", result); s != StoreStatus::Ok) {
        return fail(s, db, message);
    }
    // A sound file answers with the single row "ok"; otherwise the rows describe problems, and the
    // first one goes into the message.
    if (result.size() == 1 && result[0] == "ok") return StoreStatus::Ok;
    message = "integrity check: " + (result.empty() ? std::string("no answer") : result[0]);
    return StoreStatus::Damaged;
}

StoreStatus PrefsSchema::ensure(sqlite3* db, std::string& message) {
    if (auto s = createIfEmpty(db, message); s != StoreStatus::Ok) return s;
    return check(db, message);
}

// Inside one write transaction, so two processes opening a new file cannot both create it.
StoreStatus PrefsSchema::createIfEmpty(sqlite3* db, std::string& message) {
    // IMMEDIATE takes the write lock before the emptiness test, so the answer still holds when the
    // table is created.
    if (auto s = Sql::exec(db, "BEGIN IMMEDIATE"); s != StoreStatus::Ok) {
        return fail(s, db, message);
    }
    std::vector<std::string> objects, userVersion;
    auto s = Sql::rows(db, "SELECT count(*) FROM sqlite_schema", objects);
    if (s == StoreStatus::Ok) s = Sql::rows(db, "PRAGMA user_version", userVersion);
    // Both must be zero: a file without tables but with a user_version set belongs to something
    // else and is left for check() to reject.
    const bool empty = s == StoreStatus::Ok && objects == std::vector<std::string>{"0"} &&
                       userVersion == std::vector<std::string>{"0"};
    if (empty) s = Sql::exec(db, createSql);
    // Also reached when the database was not empty; the transaction then ends with nothing
    // changed.
    if (s == StoreStatus::Ok) s = Sql::exec(db, "COMMIT");
    if (s == StoreStatus::Ok) return s;
    // Saved before ROLLBACK, which would overwrite the connection's last error.
    message = Sql::lastError(db);
    Sql::exec(db, "ROLLBACK");
    return s;
}

StoreStatus PrefsSchema::check(sqlite3* db, std::string& message) {
    std::vector<std::string> userVersion, table, columns;
    auto s = Sql::rows(db, "PRAGMA user_version", userVersion);
    if (s == StoreStatus::Ok) {
        s = Sql::rows(db,
                      "SELECT type, ncol, wr, strict FROM pragma_table_list "
                      "WHERE schema = 'main' AND name = 'prefs'",
                      table);
    }
    if (s == StoreStatus::Ok) {
        s = Sql::rows(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs')",
                      columns);
    }
    if (s != StoreStatus::Ok) return fail(s, db, message);
    // createSql writes its user_version as a literal 1, so it has to move together with the
    // version constant.
    if (userVersion == std::vector<std::string>{std::to_string(version)} &&
        table == expectedTable && columns == expectedColumns) {
        return StoreStatus::Ok;
    }
    // A readable database with another layout is reported as Damaged too, for example "not a
    // preferences store (schema version 3)".
    message = "not a preferences store (schema version " +
              (userVersion.empty() ? std::string("?") : userVersion[0]) + ")";
    return StoreStatus::Damaged;
}

}  // namespace engine
