/*
 * Recognises the player's collider by tag or by component name; a null collider gives false.
 */
#include "game/hud/PlayerContact.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

bool PlayerContact::isPlayer(engine::Collider* other) {
    if (!other) return false;
    engine::GameObject* go = other->gameObject();
    return go->compareTag("Player") || go->getComponent("PlayerEventListener") != nullptr;
}
