#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Behaviour;
struct RoutineRunner;

// What a suspended step sequence waits for.
struct Wait {
    enum class Kind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, FixedStep, Until };
    Kind kind = Kind::None;
    double until = 0;                 // clock value for Seconds / RealSeconds
    int64_t afterFrame = 0;           // never resumes in this frame or earlier
    std::function<bool()> predicate;  // Until
};

// A step sequence: a C++20 coroutine owned by the behaviour that starts it. It runs to its first
// wait at once, is resumed by the engine when the wait is over, and ends with its object.
class Routine {
public:
    struct promise_type {
        RoutineRunner* runner = nullptr;
        std::coroutine_handle<promise_type> parent;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { destroy(); }
    bool valid() const { return bool(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inside this one; this one goes on when it ends.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}

private:
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// A started routine, for stopping it or waiting for it.
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(RoutineId, RoutineId) = default;
};

// The awaitable waits. Scaled seconds stop at time scale 0; real seconds do not.
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
WaitAwaiter seconds(float s);
WaitAwaiter realSeconds(float s);
WaitAwaiter nextFrame();
WaitAwaiter endOfFrame();
WaitAwaiter fixedStep();
WaitAwaiter until(std::function<bool()> predicate);
// Waits until another started routine has ended (or was stopped).
WaitAwaiter waitFor(RoutineId other);

// Book-keeping for one started routine (engine internal).
struct RoutineRunner {
    uint64_t id = 0;
    std::string name;
    Behaviour* owner = nullptr;  // cleared when stopped; the owner outlives nothing here
    Routine top;
    Routine::Handle current;  // innermost running frame
    Wait wait;
    bool finished = false;
};

}  // namespace engine
