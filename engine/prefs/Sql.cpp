/*
 * Small helpers that run SQL and reduce SQLite's result codes to the three StoreStatus outcomes.
 * exec and rows both report through status(), so callers never compare raw codes.
 */
#include "engine/prefs/Sql.h"

#include <sqlite3.h>

#include "engine/prefs/Statement.h"

namespace engine {

StoreStatus Sql::status(int resultCode) {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff is 11, SQLITE_CORRUPT.
    switch (resultCode & 0xff) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE:
            return StoreStatus::Ok;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return StoreStatus::Damaged;
        default:
            return StoreStatus::Failed;
    }
}

StoreStatus Sql::exec(sqlite3* db, std::string_view sql) {
    // sqlite3_exec needs a terminated string, which a string_view doesn't promise.
    const std::string text(sql);
    return status(sqlite3_exec(db, text.c_str(), nullptr, nullptr, nullptr));
}

StoreStatus Sql::rows(sqlite3* db, std::string_view sql, std::vector<std::string>& out) {
    out.clear();
    Statement statement;
    if (auto s = status(statement.prepare(db, sql)); s != StoreStatus::Ok) return s;
    int rc = SQLITE_ROW;
    while ((rc = statement.step()) == SQLITE_ROW) {
        std::string row;
        for (int c = 0; c < statement.columnCount(); ++c) {
            if (c > 0) row += '|';
            row += statement.columnText(c);
        }
        out.push_back(std::move(row));
    }
    // rc is SQLITE_DONE after the last row, or the error that stopped the loop; out then keeps the
    // rows read so far.
    return status(rc);
}

std::string Sql::lastError(sqlite3* db) {
    return db == nullptr ? "out of memory" : sqlite3_errmsg(db);
}

}  // namespace engine
