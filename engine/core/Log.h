#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error, Exception, Assert };

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
};

// The debug log. Lines go to every listener (the debug console, tests) and to stderr when echo
// is on; echo is off unless GAME_LOG=1 is set or the app turns it on.
class Log {
public:
    using Listener = std::function<void(const LogEntry&)>;

    static void info(std::string_view message) { write(LogType::Log, message); }
    static void warning(std::string_view message) { write(LogType::Warning, message); }
    static void error(std::string_view message) { write(LogType::Error, message); }
    static void write(LogType type, std::string_view message);

    // Returns an id for removeListener. Listeners may be added or removed while a line is written.
    static int addListener(Listener listener);
    static void removeListener(int id);
    static void setEcho(bool on);
    static bool echo();
};

const char* toString(LogType type);

}  // namespace engine
