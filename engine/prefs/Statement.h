#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One prepared statement, kept for the life of its connection. Every run binds its parameters
// afresh and resets the statement when done, so no read transaction is left open between calls.
class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    ~Statement();

    // Returns the SQLite result code; the statement is empty when it is not SQLITE_OK.
    int prepare(sqlite3* db, std::string_view sql);
    bool empty() const { return stmt_ == nullptr; }

    void bindText(int index, std::string_view text);
    void bindInt(int index, std::int64_t value);
    void bindReal(int index, double value);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    void reset();

    int columnCount() const;
    int columnType(int column) const;
    std::int64_t columnInt(int column) const;
    double columnReal(int column) const;
    std::string columnText(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace engine
