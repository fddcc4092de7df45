#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::test {

// Collects every log line written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    int count(LogType type) const;
    // True when some line of TYPE contains TEXT.
    bool has(LogType type, const std::string& text) const;
    void clear() { entries_.clear(); }

private:
    int id_;
    std::vector<LogEntry> entries_;
};

}  // namespace engine::test
