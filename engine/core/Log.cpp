/*
 * Sends each written line to stderr and to the registered listeners, using one process-wide state
 * built on first use. A write builds a single entry, echoes it if echo is on, then calls the
 * listeners in the order they were added.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace engine {
namespace {

struct Entry {
    int id;
    Log::Listener fn;
};

struct LogState {
    std::vector<Entry> listeners;
    int nextId = 1;
    // The variable is read once, when the state is built, so setting it later has no effect.
    bool echo = [] {
        const char* v = std::getenv("GAME_LOG");
        return v != nullptr && std::strcmp(v, "1") == 0;
    }();
};

LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

const char* toString(LogType type) {
    switch (type) {
        case LogType::Log:
            return "log";
        case LogType::Warning:
            return "warning";
        case LogType::Error:
            return "error";
        case LogType::Exception:
            return "exception";
        case LogType::Assert:
            return "assert";
    }
    return "log";
}

void Log::write(LogType type, std::string_view message) {
    auto& s = state();
    LogEntry entry{type, std::string(message)};
    if (s.echo) std::fprintf(stderr, "[%s] %s\n", toString(type), entry.message.c_str());
    // A snapshot, so a listener that adds or removes listeners does not upset the loop.
    auto snapshot = s.listeners;
    // A listener removed during this loop still gets the current line; one added first hears the
    // next.
    for (auto& l : snapshot) l.fn(entry);
}

int Log::addListener(Listener listener) {
    auto& s = state();
    s.listeners.push_back({s.nextId, std::move(listener)});
    // Removal doesn't free an id for reuse, so a stale id can't remove a newer listener.
    return s.nextId++;
}

void Log::removeListener(int id) {
    auto& v = state().listeners;
    std::erase_if(v, [id](const Entry& e) { return e.id == id; });
}

void Log::setEcho(bool on) {
    state().echo = on;
}
bool Log::echo() {
    return state().echo;
}

}  // namespace engine
