/*
 * Collects log entries from construction to destruction, so tests can count them by type or search
 * their text.
 */
#include "LogCapture.h"

#include <algorithm>

namespace engine::test {

LogCapture::LogCapture()
    : id_(Log::addListener([this](const LogEntry& e) { entries_.push_back(e); })) {}

// The listener holds a pointer to this object, so it must be removed before the entries go.
LogCapture::~LogCapture() {
    Log::removeListener(id_);
}

int LogCapture::count(LogType type) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [type](const LogEntry& e) { return e.type == type; }));
}

bool LogCapture::has(LogType type, const std::string& text) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.type == type && e.message.find(text) != std::string::npos;
    });
}

}  // namespace engine::test
