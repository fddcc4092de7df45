/*
 * Carries out a stored call by finding its target's method by name at the moment of the call. The
 * fixed argument, if present, replaces the event's value; then the object itself or the first
 * fitting component takes the call. Failures are logged and return false.
 */
#include "engine/ui/UiBinding.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

void drop(const std::string& why) {
    Log::warning("UI :: " + why + "; dropped");
}

bool callOnObject(GameObject* go, const std::string& method, const Value& v) {
    bool on = false;
    if (method == "SetActive" && fromValue(v, on)) {
        go->setActive(on);
        return true;
    }
    drop("GameObject " + go->name() + " has no method \"" + method + "\" for this argument");
    return false;
}

}  // namespace

bool UiBinding::invoke(const Value& eventValue) const {
    GameObject* go = target.get();
    if (!go) {
        drop("the target of \"" + method + "\" is missing or destroyed");
        return false;
    }
    const Value& v = arg.present() ? arg.value : eventValue;
    if (component == "GameObject") return callOnObject(go, method, v);
    // With no component named, any type will do, so a failure is reported as a missing method.
    bool typeFound = component.empty();
    for (const auto& c : go->components()) {
        if (c->destroyed() || (!component.empty() && !c->classData().isA(component))) continue;
        typeFound = true;
        const MethodSet* set = c->classData().findMethod(method);
        const MethodBinding* b = set ? set->pick(hasValue(v)) : nullptr;
        // A component of the right type without a usable method does not end the search; a later
        // one may have it.
        if (!b) continue;
        Component* comp = c.get();
        // The result says that a method was called, not how the call went.
        Engine::guarded("UI binding", comp, [&] { b->call(comp, v); });
        return true;  // the call may have changed the component list: stop here
    }
    if (!typeFound)
        drop(go->name() + " has no component " + component + " for \"" + method + "\"");
    else
        drop("no method \"" + method + "\" on " + go->name());
    return false;
}

}  // namespace engine
