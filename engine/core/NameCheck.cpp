/*
 * Answers whether a method name can be called by string, looking at one class, at the components
 * of an object or its subtree, or at all registered classes plus an allowed list. The queries
 * don't consult the on/off flag, so a caller that honours it must test enabled() itself.
 */
#include "engine/core/NameCheck.h"

#include <set>
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"

namespace engine::NameCheck {
namespace {

bool on = false;

// The transparent comparator lets count() take a string_view without building a string.
std::set<std::string, std::less<>>& unbound() {
    static std::set<std::string, std::less<>> names;
    return names;
}

}  // namespace

void setEnabled(bool enabled) {
    on = enabled;
}
bool enabled() {
    return on;
}

void allowUnbound(std::string_view method) {
    unbound().emplace(method);
}

bool binds(const ClassData& data, std::string_view method) {
    return data.findMethod(method) != nullptr;
}

bool boundOn(const GameObject& go, std::string_view method, bool subtree) {
    bool found = false;
    auto look = [&](const GameObject* g) {
        for (const auto& c : g->components()) {
            // Empty and destroyed entries don't count as binding anything.
            if (c && !c->destroyed() && binds(c->classData(), method)) found = true;
        }
        return !found && subtree;
    };
    if (subtree) {
        go.visit(true, look);
    } else {
        look(&go);
    }
    return found;
}

bool known(std::string_view method) {
    if (unbound().count(method)) return true;
    for (const ClassData* data : ClassRegistry::all()) {
        if (binds(*data, method)) return true;
    }
    return false;
}

}  // namespace engine::NameCheck
