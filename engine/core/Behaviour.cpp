/*
 * Runs the enable and disable callbacks and passes timed calls and coroutines on to the engine.
 * The scheduler and the routine list belong to Engine; a behaviour keeps only its flags and gives
 * itself as the owner when it schedules, starts or cancels.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/NameCheck.h"

namespace engine {

void Behaviour::setEnabled(bool on) {
    if (runFlags_.enabled == on || destroying_) return;
    // Set before the callbacks, so they already see the new state.
    runFlags_.enabled = on;
    GameObject* go = gameObject();
    // On an inactive object, or before awakening, only the flag changes and no callback runs.
    if (!go->activeInHierarchy() || !awakened()) return;
    if (on) {
        Ref<Behaviour> alive(this);  // onEnable may destroy it
        Engine::guarded("onEnable", this, [this] { onEnable(); });
        // The reference is tested before started_ is read, since the member may be gone by then. A
        // behaviour that has already started is not queued again when re-enabled.
        if (alive && !started_) Engine::get().queueStart(this);
    } else {
        Engine::guarded("onDisable", this, [this] { onDisable(); });
    }
}

bool Behaviour::isActiveAndEnabled() const {
    // Asks the object directly and also rules out a behaviour being destroyed, which runsFrame()
    // does not test.
    return runFlags_.enabled && !destroying_ && gameObject()->activeInHierarchy();
}

void Behaviour::invoke(std::string_view method, float delay) {
    checkInvoked(method);
    Engine::get().scheduler().add(this, method, delay, 0, false);
}
void Behaviour::invokeRepeating(std::string_view method, float delay, float interval) {
    checkInvoked(method);
    Engine::get().scheduler().add(this, method, delay, interval, true);
}
void Behaviour::checkInvoked(std::string_view method) const {
    // Only reports: the caller schedules the name anyway. With the check off, the binding lookup
    // is skipped.
    if (!NameCheck::enabled() || NameCheck::binds(classData(), method)) return;
    Log::error("invoke " + std::string(method) + ": " + typeName() + " binds no such method");
}
void Behaviour::cancelInvoke(std::string_view method) {
    Engine::get().scheduler().cancel(this, method);
}
void Behaviour::cancelInvoke() {
    Engine::get().scheduler().cancelAll(this);
}
bool Behaviour::isInvoking(std::string_view method) const {
    return Engine::get().scheduler().pending(this, method);
}
bool Behaviour::isInvoking() const {
    return Engine::get().scheduler().pendingAny(this);
}

RoutineId Behaviour::startCoroutine(Routine routine, std::string name) {
    return Engine::get().startRoutine(this, std::move(routine), std::move(name));
}
void Behaviour::stopCoroutine(RoutineId id) {
    Engine::get().stopRoutine(this, id);
}
void Behaviour::stopCoroutine(std::string_view name) {
    Engine::get().stopRoutine(this, name);
}
void Behaviour::stopAllCoroutines() {
    Engine::get().stopRoutines(this);
}
bool Behaviour::isRunning(RoutineId id) const {
    return Engine::get().routineRunning(id);
}

}  // namespace engine
