#pragma once
#include <sys/types.h>

#include <functional>

namespace engine::test {

// A forked copy of the test process. The child runs BODY and leaves with its result through
// _exit, so nothing of the test framework runs twice. Fork only while no store is open: an
// SQLite connection must not cross a fork.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<int()>& body);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // Waits for the child; its exit code, or 128 + the signal that ended it.
    int wait();
    void kill(int signal);

private:
    pid_t pid_ = -1;
};

}  // namespace engine::test
