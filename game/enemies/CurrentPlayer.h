#pragma once

namespace engine {
class GameObject;
}

// The player as enemies, animals and projectiles see it: the current controller's object.
class CurrentPlayer {
public:
    CurrentPlayer() = delete;

    // Through the registry in GameController, else the registry found in the scenes; null when
    // there is none.
    static engine::GameObject* object();
};
