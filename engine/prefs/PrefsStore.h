#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/Statement.h"
#include "engine/prefs/StoredValue.h"

struct sqlite3;

namespace engine {

// One SQLite connection holding the preferences table, with its statements prepared once.
// Every write is its own transaction, committed before the call returns.
class PrefsStore {
public:
    struct Opened {
        std::unique_ptr<PrefsStore> store;  // null unless status is Ok
        StoreStatus status = StoreStatus::Failed;
        std::string message;  // why it failed, or a warning worth logging when it opened
    };

    // Opens (creating when missing) and checks the file: integrity, schema, WAL journal.
    static Opened openFile(const std::filesystem::path& file);
    static Opened openInMemory();

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    StoreStatus find(std::string_view key, StoredValue& out);
    StoreStatus contains(std::string_view key, bool& out);
    StoreStatus put(std::string_view key, const ValueToStore& value);
    StoreStatus erase(std::string_view key);
    StoreStatus eraseAll();

    // Closing will leave the file and its WAL as they are, for the copy that is moved aside.
    void markDamaged();

    // Empty for an in-memory store.
    const std::filesystem::path& file() const { return file_; }
    // SQLite's message for the last failure.
    std::string lastError() const;

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };

    explicit PrefsStore(std::filesystem::path file) : file_(std::move(file)) {}
    static Opened open(std::filesystem::path file, bool inMemory);
    StoreStatus setUp(bool inMemory, std::string& message);
    StoreStatus useWal(std::string& message);
    StoreStatus prepareAll();
    StoreStatus runWrite(Statement& statement);
    void checkpointOnClose(bool on);

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, Closer> db_;
    // Declared after db_, so they are finalised before the connection closes.
    Statement find_, contains_, put_, erase_, eraseAll_;
};

}  // namespace engine
