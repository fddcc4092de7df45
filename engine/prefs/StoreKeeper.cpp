/*
 * Routes every preference operation through run, which opens the default file when no store is
 * open, works on the one store and recovers when it reports damage. Opening ends in adopt, by way
 * of replaceDamaged if the file is damaged, and useMemory is the fallback when no file can be
 * used. Callers see a failure as false or an empty value, while its text waits in pending_ for
 * takeLog. Nothing here takes a lock.
 */
#include "engine/prefs/StoreKeeper.h"

#include <utility>

#include "engine/prefs/DamagedFile.h"
#include "engine/prefs/DataFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* fileName = "prefs.sqlite";

std::string quoted(const fs::path& file) {
    return "\"" + file.string() + "\"";
}

}  // namespace

bool StoreKeeper::openFile(const fs::path& requested) {
    // The old store goes first, so its connection is closed before the same file may be opened
    // again.
    store_.reset();
    const fs::path file = requested.empty() ? DataFolder::location() / fileName : requested;
    std::string error;
    // A bare file name has no parent path, so there is no folder to create.
    if (file.has_parent_path() && !DataFolder::create(file.parent_path(), error)) {
        useMemory("cannot create the folder of " + quoted(file) + ": " + error);
        return false;
    }
    auto opened = PrefsStore::openFile(file);
    // Only damage gets the file replaced. Any other failure, such as a busy file, leaves it where
    // it is, and adopt falls back to memory.
    if (opened.status == StoreStatus::Damaged) return replaceDamaged(file, opened.message);
    return adopt(std::move(opened), file);
}

void StoreKeeper::openInMemory() {
    store_.reset();
    // The name only appears in adopt's error text; no file is opened by it.
    adopt(PrefsStore::openInMemory(), ":memory:");
}

void StoreKeeper::close() {
    store_.reset();
}

fs::path StoreKeeper::file() const {
    return store_ ? store_->file() : fs::path();
}

StoredValue StoreKeeper::find(std::string_view key) {
    StoredValue value;
    auto s = run("read", key, [&](PrefsStore& store) { return store.find(key, value); });
    // Whatever a failed read left in value is dropped, so the caller gets the empty alternative.
    return s == StoreStatus::Ok ? value : StoredValue{};
}

bool StoreKeeper::contains(std::string_view key) {
    bool found = false;
    auto s = run("read", key, [&](PrefsStore& store) { return store.contains(key, found); });
    return s == StoreStatus::Ok && found;
}

bool StoreKeeper::put(std::string_view key, const ValueToStore& value) {
    auto s = run("write", key, [&](PrefsStore& store) { return store.put(key, value); });
    return s == StoreStatus::Ok;
}

bool StoreKeeper::erase(std::string_view key) {
    auto s = run("delete", key, [&](PrefsStore& store) { return store.erase(key); });
    return s == StoreStatus::Ok;
}

bool StoreKeeper::eraseAll() {
    auto s = run("delete all keys", {}, [](PrefsStore& store) { return store.eraseAll(); });
    return s == StoreStatus::Ok;
}

// Damage found by a later statement is handled like damage found at open; the call then runs
// once more on the fresh store, so a write still lands and a read sees what a new store holds.
template <class Op>
StoreStatus StoreKeeper::run(std::string_view action, std::string_view key, Op op) {
    if (!store_) openFile({});
    // Still null when even the in-memory store could not be opened.
    if (!store_) return StoreStatus::Failed;
    StoreStatus s = op(*store_);
    if (s == StoreStatus::Damaged) {
        // Both are copied now because the recovery below destroys the store they come from.
        const std::string why = store_->lastError();
        const fs::path file = store_->file();
        store_->markDamaged();
        // A store without a path has no file to move aside, so a new in-memory one takes its
        // place.
        if (file.empty()) {
            useMemory("the in-memory store failed (" + why + ")");
        } else {
            replaceDamaged(file, why);
        }
        if (!store_) return StoreStatus::Failed;
        // The retry happens once. If the new store reports damage too, that is logged and
        // returned, which keeps a bad disk from causing an endless loop.
        s = op(*store_);
    }
    if (s != StoreStatus::Ok) {
        std::string line = "Prefs: cannot " + std::string(action);
        if (!key.empty()) line += " \"" + std::string(key) + "\"";
        log(LogType::Error, line + ": " + store_->lastError());
    }
    return s;
}

bool StoreKeeper::replaceDamaged(const fs::path& file, const std::string& why) {
    // The connection has to be closed before its file is moved.
    store_.reset();
    std::string error;
    const auto moved = DamagedFile::moveAside(file, error);
    if (!moved) {
        useMemory(quoted(file) + " is damaged (" + why + ") and cannot be moved aside: " + error);
        return false;
    }
    log(LogType::Error, "Prefs: " + quoted(file) + " is damaged (" + why + "); moved it to " +
                            quoted(*moved) + " and started a fresh store");
    // Goes to adopt and not back to openFile, so a fresh file that is damaged again ends in memory
    // instead of another replacement.
    return adopt(PrefsStore::openFile(file), file);
}

bool StoreKeeper::adopt(PrefsStore::Opened opened, const fs::path& file) {
    if (opened.status != StoreStatus::Ok) {
        useMemory("cannot open " + quoted(file) + ": " + opened.message);
        return false;
    }
    // A message that comes with Ok is only a warning; the store is still used.
    if (!opened.message.empty()) log(LogType::Warning, "Prefs: " + opened.message);
    store_ = std::move(opened.store);
    return true;
}

void StoreKeeper::useMemory(const std::string& why) {
    log(LogType::Error, "Prefs: " + why + "; preferences are kept in memory until the game ends");
    // The status is not checked: on failure store_ may stay null, which run tests for.
    store_ = PrefsStore::openInMemory().store;
}

void StoreKeeper::log(LogType type, std::string message) {
    pending_.push_back({type, std::move(message)});
}

std::vector<LogEntry> StoreKeeper::takeLog() {
    // Leaves pending_ empty, so each line is handed out once.
    return std::exchange(pending_, {});
}

}  // namespace engine
