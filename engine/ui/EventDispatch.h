#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine::ui_dispatch {

// A component may take events when it is alive and, for a behaviour, active and enabled.
inline bool usable(const Component* c) {
    if (!c || c->destroyed()) return false;
    return !c->isBehaviour() || static_cast<const Behaviour*>(c)->isActiveAndEnabled();
}

template <class I>
bool hasHandler(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (const auto& c : go->components()) {
        if (dynamic_cast<I*>(c.get()) && usable(c.get())) return true;
    }
    return false;
}

// The object itself or its nearest ancestor with a handler of I.
template <class I>
GameObject* handlerObject(GameObject* go) {
    for (GameObject* g = go; g; g = g->parentObject()) {
        if (hasHandler<I>(g)) return g;
    }
    return nullptr;
}

// Calls fn on every handler of I on the object, each guarded. Returns whether any took it.
template <class I, class Fn>
bool execute(GameObject* go, Fn&& fn) {
    if (!go || !go->activeInHierarchy()) return false;
    std::vector<Ref<Component>> found;
    for (const auto& c : go->components()) {
        if (dynamic_cast<I*>(c.get()) && usable(c.get())) found.emplace_back(c.get());
    }
    for (const auto& ref : found) {
        Component* c = ref.get();
        if (!usable(c)) continue;  // an earlier handler switched it off
        Engine::guarded("UI event", c, [&] { fn(dynamic_cast<I*>(c)); });
    }
    return !found.empty();
}

}  // namespace engine::ui_dispatch
