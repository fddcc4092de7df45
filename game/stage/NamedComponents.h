#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Value.h"

// Reaches components of classes this library does not link (the HUD, the menu's screen
// switcher, the player's launchers) by class name and by a method bound by name, so that the
// stage code builds before those areas exist and calls them once they do.
class NamedComponents {
public:
    NamedComponents() = delete;

    // The first component of that class (or a class derived from it) on an active object of any
    // loaded scene; null when there is none.
    static engine::Component* find(std::string_view typeName);
    // Calls the method bound under `method` on that one component. False, with a log line
    // naming `caller`, when the component is missing or does not bind the method.
    static bool call(engine::Component* component, std::string_view method,
                     const engine::Value& arg, std::string_view caller);
    // find() then call(); false with a log line when the component is not in the scenes.
    static bool callOn(std::string_view typeName, std::string_view method, const engine::Value& arg,
                       std::string_view caller);
};
