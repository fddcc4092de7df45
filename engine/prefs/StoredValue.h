#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A row's value as SQLite keeps it. Unusable stands for a BLOB or NULL, which no setter writes.
struct Unusable {};
using StoredValue = std::variant<std::monostate, std::int64_t, double, std::string, Unusable>;

// A value on its way in; strings are bound straight from the caller's view.
using ValueToStore = std::variant<std::int64_t, double, std::string_view>;

// Ok; Damaged (SQLITE_CORRUPT, SQLITE_NOTADB, a failed integrity check or a schema that is not
// ours: the file has to go); Failed (anything else: busy, read-only, disk full, I/O error).
enum class StoreStatus { Ok, Damaged, Failed };

}  // namespace engine
