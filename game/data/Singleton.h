#pragma once
#include <functional>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/data/SingletonManager.h"

// Base of the components that are made on demand on the shared host object. Every constructed
// T registers itself, so the last one made wins. The registration is a handle: a destroyed
// instance is never handed out, the next Instance() makes a new one on the host.
template <class T>
class Singleton : public engine::Behaviour {
public:
    // Never null.
    static T* Instance() {
        if (!_instance) SingletonManager::gameObject()->template addComponent<T>();
        return static_cast<T*>(_instance.get());
    }
    static void Instantiate() { (void)Instance(); }

    // Runs `routine` to its end on this component, then `action` once.
    void ExecuteAfterCoroutine(engine::Routine routine, std::function<void()> action) {
        startCoroutine(runThen(std::move(routine), std::move(action)));
    }

protected:
    Singleton() { _instance = engine::Ref<Singleton<T>>(this); }

private:
    static engine::Routine runThen(engine::Routine routine, std::function<void()> action) {
        co_await routine;
        if (action) action();
    }

    static inline engine::Ref<Singleton<T>> _instance;
};
