#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {

// Keeps the process's one store: opens it on first use, and when it turns out to be damaged
// moves the file aside and carries on with a fresh one. When no file can be used at all the
// preferences live in memory for the rest of the run, with an error in the log.
// Log lines are held back until the caller has let go of its lock (see takeLog), so a log
// listener may use the preferences itself.
class StoreKeeper {
public:
    // Opens FILE (or the default file in the data folder when FILE is empty). True when that
    // file is in use, false when the keeper fell back to memory.
    bool openFile(const std::filesystem::path& file);
    void openInMemory();
    void close();
    bool isOpen() const { return store_ != nullptr; }
    std::filesystem::path file() const;

    StoredValue find(std::string_view key);
    bool contains(std::string_view key);
    bool put(std::string_view key, const ValueToStore& value);
    bool erase(std::string_view key);
    bool eraseAll();

    void log(LogType type, std::string message);
    std::vector<LogEntry> takeLog();

private:
    template <class Op>
    StoreStatus run(std::string_view action, std::string_view key, Op op);
    bool replaceDamaged(const std::filesystem::path& file, const std::string& why);
    bool adopt(PrefsStore::Opened opened, const std::filesystem::path& file);
    void useMemory(const std::string& why);

    std::unique_ptr<PrefsStore> store_;
    std::vector<LogEntry> pending_;
};

}  // namespace engine
