#pragma once
// Helpers shared by the engine's and the game's tests.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"

namespace engine::test {

// Collects every log line written while it lives (from any thread).
class LogCapture {
public:
    LogCapture() : id_(Log::addListener([this](const LogEntry& e) { add(e); })) {}
    ~LogCapture() { Log::removeListener(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return lines; }
    int count(LogType type) const {
        std::lock_guard lock(mutex_);
        return int(std::count_if(lines.begin(), lines.end(),
                                 [type](const LogEntry& e) { return e.type == type; }));
    }
    // True when some line (of TYPE, if given) contains TEXT.
    bool has(LogType type, std::string_view text) const {
        std::lock_guard lock(mutex_);
        return std::any_of(lines.begin(), lines.end(), [&](const LogEntry& e) {
            return e.type == type && e.message.find(text) != std::string::npos;
        });
    }
    bool contains(std::string_view text) const {
        std::lock_guard lock(mutex_);
        return std::any_of(lines.begin(), lines.end(), [&](const LogEntry& e) {
            return e.message.find(text) != std::string::npos;
        });
    }
    // Lines containing TEXT.
    int count(std::string_view text) const {
        std::lock_guard lock(mutex_);
        return int(std::count_if(lines.begin(), lines.end(), [&](const LogEntry& e) {
            return e.message.find(text) != std::string::npos;
        }));
    }
    // True when some line is exactly TEXT.
    bool hasLine(std::string_view text) const {
        std::lock_guard lock(mutex_);
        return std::any_of(lines.begin(), lines.end(),
                           [&](const LogEntry& e) { return e.message == text; });
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines.clear();
    }
    std::vector<LogEntry> lines;

private:
    void add(const LogEntry& e) {
        std::lock_guard lock(mutex_);
        lines.push_back(e);
    }
    mutable std::mutex mutex_;
    int id_;
};

// Counts the log lines of one type written while it lives.
class LogCount {
public:
    explicit LogCount(LogType type) : type_(type) {}
    int operator()() const { return capture_.count(type_); }

private:
    LogType type_;
    LogCapture capture_;
};

// A scratch folder for data files, removed with everything in it at the end of the test.
class ScratchDir {
public:
    ScratchDir() {
        static int n = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("game_test_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& rel, const std::string& bytes) const {
        auto p = path_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path path_;
};

// A load context for reading single fields: deferred work runs at once, errors are kept.
class TestLoadContext : public LoadContext {
public:
    std::vector<std::string> errors;
    void defer(std::function<void()> fn) override { fn(); }
    GameObject* resolvePath(std::string_view) override { return nullptr; }
    void error(std::string_view message) override { errors.emplace_back(message); }
};

// Runs n frames of dt seconds on the manual clock.
inline void frames(int n, float dt = 1.f / 60.f) {
    for (int i = 0; i < n; ++i) Engine::get().frame(dt);
}

}  // namespace engine::test
