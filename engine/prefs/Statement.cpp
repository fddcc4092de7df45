/*
 * Owns one sqlite3_stmt handle from prepare to finalize. A run binds its parameters, steps, reads
 * columns while a row is current, then resets before the next run. Finalizing a null handle does
 * nothing in SQLite, so an empty or moved-from object can be destroyed or prepared again.
 */
#include "engine/prefs/Statement.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

Statement::Statement(Statement&& other) noexcept : stmt_(std::exchange(other.stmt_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    // Without this check a self-move would finalize the very handle it is about to keep.
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

int Statement::prepare(sqlite3* db, std::string_view sql) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                              SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
}

// Keys and values may hold any bytes, an embedded NUL included, so the length is always given.
// An empty view may have no data pointer, which SQLite would bind as NULL instead of "".
void Statement::bindText(int index, std::string_view text) {
    const char* data = text.data() != nullptr ? text.data() : "";
    // SQLITE_TRANSIENT makes SQLite copy the bytes here, so the caller's view may end before step
    // runs.
    sqlite3_bind_text64(stmt_, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void Statement::bindInt(int index, std::int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
}

void Statement::bindReal(int index, double value) {
    sqlite3_bind_double(stmt_, index, value);
}

int Statement::step() {
    return sqlite3_step(stmt_);
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    // A reset alone keeps the old parameters; clearing them makes an unbound one NULL instead of
    // last run's value.
    sqlite3_clear_bindings(stmt_);
}

int Statement::columnCount() const {
    return sqlite3_column_count(stmt_);
}

int Statement::columnType(int column) const {
    return sqlite3_column_type(stmt_, column);
}

std::int64_t Statement::columnInt(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

double Statement::columnReal(int column) const {
    return sqlite3_column_double(stmt_, column);
}

std::string Statement::columnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // Asked for after the text, since the conversion to UTF-8 can change the byte count.
    const int size = sqlite3_column_bytes(stmt_, column);
    return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(size));
}

}  // namespace engine
