/*
 * Calls a function on the behaviours of an active object, working from a list fixed before the
 * first call, since a callback may add or remove components.
 */
#include "engine/physics/Messenger.h"

#include <vector>

#include "engine/core/Engine.h"

namespace engine::detail {

void Messenger::toBehaviours(GameObject* target, const char* what,
                             const std::function<void(Behaviour*)>& call) {
    if (!target || target->destroying() || !target->activeInHierarchy()) return;
    Ref<GameObject> object(target);
    std::vector<Ref<Behaviour>> receivers;
    for (auto& c : target->components()) {
        if (c->isBehaviour() && !c->destroyed())
            receivers.emplace_back(static_cast<Behaviour*>(c.get()));
    }
    for (auto& r : receivers) {
        // An earlier callback may have destroyed or deactivated the object; the remaining
        // behaviours then hear nothing.
        if (!object || !object->activeInHierarchy()) return;
        Behaviour* b = r.get();
        if (!b || b->destroyed()) continue;
        Engine::guarded(what, b, [&] { call(b); });
    }
}

}  // namespace engine::detail
