/*
 * Finds objects by walking the engine's active objects and testing each for a component by type
 * name. The cost grows with the scene, and inactive objects are not found.
 */
#include "game/hud/NamedCalls.h"

#include "engine/core/Engine.h"

engine::GameObject* NamedCalls::findWith(std::string_view typeName) {
    engine::GameObject* found = nullptr;
    engine::Engine::get().forEachActive([&](engine::GameObject* go) {
        if (go->getComponent(typeName)) found = go;
        // Returning false ends the walk at the first match.
        return found == nullptr;
    });
    return found;
}

std::vector<engine::GameObject*> NamedCalls::findAllWith(std::string_view typeName) {
    std::vector<engine::GameObject*> out;
    engine::Engine::get().forEachActive([&](engine::GameObject* go) {
        if (go->getComponent(typeName)) out.push_back(go);
        return true;
    });
    return out;
}

bool NamedCalls::toFirst(std::string_view typeName, std::string_view method,
                         const engine::Value& arg) {
    engine::GameObject* go = findWith(typeName);
    // Without a match the message is not sent and the result is false.
    return go && go->sendMessage(method, arg);
}
