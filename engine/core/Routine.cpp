/*
 * Passes control between nested coroutines and records on their shared runner what the innermost
 * one waits for. Awaiting a routine makes it the current frame and starts it; when it ends, its
 * parent becomes current and goes on. The wait functions only describe a wait, which reaches the
 * runner when the coroutine suspends on it.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // Returning the parent's handle resumes it without growing the stack. After an exception
    // `finished` is already set, so the parent isn't resumed.
    if (p.parent && p.runner && !p.runner->finished) {
        p.runner->current = p.parent;
        return p.parent;
    }
    if (p.runner && !p.parent) p.runner->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        // Rethrows the exception being handled, just to read its text.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string name = runner && !runner->name.empty() ? runner->name : "routine";
    Log::write(LogType::Exception, "Routine :: " + name + " : " + what);
    if (runner) runner->finished = true;  // an error ends the whole sequence
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    promise_type& p = handle_.promise();
    p.parent = awaiting;
    // The child shares its parent's runner, so a wait at any depth suspends the whole sequence.
    p.runner = awaiting.promise().runner;
    if (p.runner) p.runner->current = handle_;
    return handle_;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineRunner* r = h.promise().runner;
    if (!r) {
        Log::error("Routine :: wait : a routine waited without being started");
        return;
    }
    r->wait = wait;
    // Must follow the copy above, which would overwrite it. Even a wait of 0 seconds therefore
    // lasts past this frame.
    r->wait.afterFrame = Time::frameCount();
    // The awaiter's `until` is a duration, the runner's a clock time: 2 seconds awaited at 10
    // gives 12.
    if (wait.kind == Wait::Kind::Seconds) r->wait.until = Time::timeAsDouble() + wait.until;
    if (wait.kind == Wait::Kind::RealSeconds) r->wait.until = Time::s().unscaledTime + wait.until;
}

static WaitAwaiter make(Wait::Kind k, double amount = 0) {
    WaitAwaiter w;
    w.wait.kind = k;
    w.wait.until = amount;
    return w;
}

WaitAwaiter seconds(float s) {
    return make(Wait::Kind::Seconds, s);
}
WaitAwaiter realSeconds(float s) {
    return make(Wait::Kind::RealSeconds, s);
}
WaitAwaiter nextFrame() {
    return make(Wait::Kind::NextFrame);
}
WaitAwaiter endOfFrame() {
    return make(Wait::Kind::EndOfFrame);
}
WaitAwaiter fixedStep() {
    return make(Wait::Kind::FixedStep);
}
WaitAwaiter until(std::function<bool()> predicate) {
    WaitAwaiter w = make(Wait::Kind::Until);
    // The predicate is kept for later calls, so whatever it captures by reference must outlive the
    // wait.
    w.wait.predicate = std::move(predicate);
    return w;
}
WaitAwaiter waitFor(RoutineId other) {
    return until([other] { return !Engine::get().routineRunning(other); });
}

}  // namespace engine
