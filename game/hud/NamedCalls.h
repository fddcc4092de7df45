#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

// Calls into components the HUD knows only by name: the player's controllers, the weapon
// selector, the ads manager and the like live in other areas. A registry slot of a type the
// HUD never sees still names a live component, and objects are found by the type name of a
// component they carry; the calls themselves are messages by method name, dropped when nobody
// takes them.
class NamedCalls {
public:
    // The component a registry slot holds, or null when the slot is empty or its owner is gone.
    // Works with slot types that are only declared here.
    template <class T>
    static engine::Component* slot(const engine::Ref<T>& ref) {
        if (ref.index() == 0) return nullptr;
        return dynamic_cast<engine::Component*>(
            engine::ObjectSlots::lookup(ref.index(), ref.generation()));
    }
    // A message to the object of a registry slot; false when nobody took it.
    template <class T>
    static bool toSlot(const engine::Ref<T>& ref, std::string_view method,
                       const engine::Value& arg = {}) {
        engine::Component* c = slot(ref);
        return c && c->sendMessage(method, arg);
    }

    // The first active object carrying a component of that type (or a type derived from it).
    static engine::GameObject* findWith(std::string_view typeName);
    static std::vector<engine::GameObject*> findAllWith(std::string_view typeName);
    // A message to the first active object carrying that type; false when none took it.
    static bool toFirst(std::string_view typeName, std::string_view method,
                        const engine::Value& arg = {});
};
