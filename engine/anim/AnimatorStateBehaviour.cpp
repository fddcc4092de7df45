/*
 * Keeps a table from type name to factory, so that state behaviours named in data can be created.
 */
#include "engine/anim/AnimatorStateBehaviour.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, AnimatorStateBehaviour::Factory, std::less<>>& registry() {
    static std::map<std::string, AnimatorStateBehaviour::Factory, std::less<>> r;
    return r;
}
}  // namespace

void AnimatorStateBehaviour::registerType(std::string name, Factory factory) {
    // Registering a name again replaces its factory.
    registry()[std::move(name)] = std::move(factory);
}

std::unique_ptr<AnimatorStateBehaviour> AnimatorStateBehaviour::create(std::string_view name) {
    auto it = registry().find(name);
    // An unregistered name gives null, which callers have to check.
    return it == registry().end() ? nullptr : it->second();
}

}  // namespace engine
