/*
 * Keeps the first instance of a manager and destroys later ones, using a flag owned by the caller.
 */
#include "game/data/ManagerLifetime.h"

#include <set>

#include "engine/core/Engine.h"

namespace {

void clearOnReset(bool& isCreated) {
    static std::set<bool*> watched;
    // Registers one Reset hook per flag address. The hook holds a reference, so the flag must
    // outlive it.
    if (!watched.insert(&isCreated).second) return;
    engine::Engine::get().addHook(engine::Phase::Reset, [&isCreated] { isCreated = false; });
}

}  // namespace

bool ManagerLifetime::keepFirst(bool& isCreated, engine::Component* self) {
    clearOnReset(isCreated);
    if (isCreated) {
        engine::destroyImmediate(self->gameObject());
        return false;
    }
    isCreated = true;
    engine::dontDestroyOnLoad(self->gameObject());
    return true;
}
