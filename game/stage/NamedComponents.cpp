/*
 * Finds a component by class name and calls one of its methods through the class's bindings.
 * callOn() joins the two steps; a missing component or method ends in a log line and false, so a
 * caller may ignore the result.
 */
#include "game/stage/NamedComponents.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

engine::Component* NamedComponents::find(std::string_view typeName) {
    engine::Component* found = nullptr;
    engine::Engine::get().forEachActive([&](engine::GameObject* go) {
        found = go->getComponent(typeName);
        // True keeps the walk going and false ends it. It has to end at the first hit, because the
        // next visit would overwrite `found`.
        return found == nullptr;
    });
    return found;
}

bool NamedComponents::call(engine::Component* component, std::string_view method,
                           const engine::Value& arg, std::string_view caller) {
    if (!component) {
        engine::Log::info(std::string(caller) + " : nobody to call " + std::string(method));
        return false;
    }
    const engine::MethodSet* set = component->classData().findMethod(method);
    // Whether `arg` holds a value decides which binding of the name is picked.
    const engine::MethodBinding* binding = set ? set->pick(engine::hasValue(arg)) : nullptr;
    if (!binding) {
        engine::Log::warning(std::string(caller) + " : " + component->typeName() +
                             " has no method " + std::string(method));
        return false;
    }
    binding->call(component, arg);
    return true;
}

bool NamedComponents::callOn(std::string_view typeName, std::string_view method,
                             const engine::Value& arg, std::string_view caller) {
    engine::Component* c = find(typeName);
    if (!c) {
        engine::Log::info(std::string(caller) + " : no " + std::string(typeName) + " in the scene");
        return false;
    }
    return call(c, method, arg, caller);
}
