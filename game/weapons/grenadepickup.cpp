/*
 * Adds one grenade to the selector's count when a collider tagged "Player" enters, then destroys
 * itself.
 */
#include "game/weapons/grenadepickup.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/physics/Collider.h"
#include "game/weapons/weaponselector.h"

void grenadepickup::bind(engine::ClassInfo<grenadepickup>& c) {
    c.field("player", &grenadepickup::player);
}

void grenadepickup::start() {
    // Searches by name only if no player was set.
    if (!player) player = engine::GameObject::find("playerController");
    if (player) inventory = player->getComponent<weaponselector>();
}

void grenadepickup::onTriggerEnter(engine::Collider* other) {
    // Without a selector the pickup stays in place.
    if (!other || !other->gameObject()->compareTag("Player") || !inventory) return;
    inventory->grenade += 1;
    inventory->playSwithSound();
    engine::destroy(gameObject());
}
