#pragma once
#include <functional>

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

namespace engine::detail {

// Hands a physics callback to the behaviours of an object. Like messages by name, it reaches
// disabled behaviours of an active object, never an inactive or destroyed one; an exception in
// one behaviour is logged and the others still get the call.
class Messenger {
public:
    static void toBehaviours(GameObject* target, const char* what,
                             const std::function<void(Behaviour*)>& call);
};

}  // namespace engine::detail
