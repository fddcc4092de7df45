#include "engine/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <type_traits>
#include <vector>

#include "engine/prefs/PrefsSchema.h"
#include "engine/prefs/Sql.h"

namespace engine {
namespace {

// Another process (a second copy of the game) may hold the write lock for a moment.
constexpr int busyTimeoutMs = 2000;

StoredValue readValue(const Statement& statement) {
    switch (statement.columnType(0)) {
        case SQLITE_INTEGER:
            return statement.columnInt(0);
        case SQLITE_FLOAT:
            return statement.columnReal(0);
        case SQLITE_TEXT:
            return statement.columnText(0);
        default:
            return Unusable{};
    }
}

}  // namespace

void PrefsStore::Closer::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

PrefsStore::~PrefsStore() = default;

PrefsStore::Opened PrefsStore::openFile(const std::filesystem::path& file) {
    return open(file, false);
}

PrefsStore::Opened PrefsStore::openInMemory() {
    return open({}, true);
}

PrefsStore::Opened PrefsStore::open(std::filesystem::path file, bool inMemory) {
    Opened result;
    std::unique_ptr<PrefsStore> store(new PrefsStore(std::move(file)));
    sqlite3* raw = nullptr;
    const std::string name = inMemory ? ":memory:" : store->file_.string();
    const int rc =
        sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    store->db_.reset(raw);
    if (rc != SQLITE_OK) {
        result.status = Sql::status(rc);
        result.message = Sql::lastError(raw);
        return result;
    }
    // Until the checks pass, closing must not fold a WAL into a file that may be damaged.
    store->checkpointOnClose(false);
    result.status = store->setUp(inMemory, result.message);
    if (result.status != StoreStatus::Ok) return result;
    store->checkpointOnClose(true);
    result.store = std::move(store);
    return result;
}

// The checks come first and change nothing, so a file that is not ours is moved aside exactly as
// it was found; on a file that is not a database every statement fails anyway.
StoreStatus PrefsStore::setUp(bool inMemory, std::string& message) {
    sqlite3* db = db_.get();
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    if (auto s = PrefsSchema::checkIntegrity(db, message); s != StoreStatus::Ok) return s;
    if (auto s = PrefsSchema::ensure(db, message); s != StoreStatus::Ok) return s;
    if (!inMemory) {
        if (auto s = useWal(message); s != StoreStatus::Ok) return s;
    }
    if (auto s = prepareAll(); s != StoreStatus::Ok) {
        message = lastError();
        return s;
    }
    return StoreStatus::Ok;
}

// WAL with synchronous=NORMAL: a commit is a write() to the WAL file, which the kernel keeps
// once the call returns, whatever happens to the process. See docs/prefs.md.
StoreStatus PrefsStore::useWal(std::string& message) {
    sqlite3* db = db_.get();
    std::vector<std::string> mode;
    auto s = Sql::rows(db, "PRAGMA journal_mode = WAL", mode);
    if (s == StoreStatus::Ok) s = Sql::exec(db, "PRAGMA synchronous = NORMAL");
    if (s != StoreStatus::Ok) {
        message = lastError();
        return s;
    }
    if (mode != std::vector<std::string>{"wal"}) {
        message = "WAL journal not available here; using " +
                  (mode.empty() ? std::string("the default") : mode[0]);
    }
    return StoreStatus::Ok;
}

StoreStatus PrefsStore::prepareAll() {
    sqlite3* db = db_.get();
    const std::pair<Statement*, const char*> all[] = {
        {&find_, "SELECT value FROM prefs WHERE key = ?1"},
        {&contains_, "SELECT 1 FROM prefs WHERE key = ?1"},
        {&put_, "REPLACE INTO prefs(key, value) VALUES(?1, ?2)"},
        {&erase_, "DELETE FROM prefs WHERE key = ?1"},
        {&eraseAll_, "DELETE FROM prefs"},
    };
    for (auto& [statement, sql] : all) {
        if (auto s = Sql::status(statement->prepare(db, sql)); s != StoreStatus::Ok) return s;
    }
    return StoreStatus::Ok;
}

StoreStatus PrefsStore::find(std::string_view key, StoredValue& out) {
    find_.bindText(1, key);
    const int rc = find_.step();
    out = rc == SQLITE_ROW ? readValue(find_) : StoredValue{};
    find_.reset();
    return Sql::status(rc);
}

StoreStatus PrefsStore::contains(std::string_view key, bool& out) {
    contains_.bindText(1, key);
    const int rc = contains_.step();
    out = rc == SQLITE_ROW;
    contains_.reset();
    return Sql::status(rc);
}

StoreStatus PrefsStore::put(std::string_view key, const ValueToStore& value) {
    put_.bindText(1, key);
    std::visit(
        [this](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int64_t>) put_.bindInt(2, v);
            if constexpr (std::is_same_v<T, double>) put_.bindReal(2, v);
            if constexpr (std::is_same_v<T, std::string_view>) put_.bindText(2, v);
        },
        value);
    return runWrite(put_);
}

StoreStatus PrefsStore::erase(std::string_view key) {
    erase_.bindText(1, key);
    return runWrite(erase_);
}

StoreStatus PrefsStore::eraseAll() {
    return runWrite(eraseAll_);
}

// Outside an explicit transaction each statement commits on its own: when step() is done the
// change is in the WAL file, which is all it takes to outlive the process.
StoreStatus PrefsStore::runWrite(Statement& statement) {
    const int rc = statement.step();
    statement.reset();
    return Sql::status(rc);
}

void PrefsStore::markDamaged() {
    checkpointOnClose(false);
}

// On, the last connection to close folds the WAL into the file and removes it.
void PrefsStore::checkpointOnClose(bool on) {
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr);
}

std::string PrefsStore::lastError() const {
    return Sql::lastError(db_.get());
}

}  // namespace engine
