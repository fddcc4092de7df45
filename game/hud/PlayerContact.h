#pragma once

namespace engine {
class Collider;
}

// Whether a collider that touched a zone belongs to the player: its object is tagged "Player"
// or carries the scripted-movement event listener.
class PlayerContact {
public:
    static bool isPlayer(engine::Collider* other);
};
