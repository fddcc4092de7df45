#include "game/weapons/grenadepickup.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/physics/Collider.h"
#include "game/weapons/weaponselector.h"

void grenadepickup::bind(engine::ClassInfo<grenadepickup>& c) {
    c.field("player", &grenadepickup::player);
}

void grenadepickup::start() {
    findInventory();
}

// The soldier is hidden while the stage sets up, so a pickup that started before him looks
// again when someone walks in.
void grenadepickup::findInventory() {
    if (!player) player = engine::GameObject::find("playerController");
    if (player && !inventory) inventory = player->getComponent<weaponselector>();
}

void grenadepickup::onTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->compareTag("Player")) return;
    findInventory();
    if (!inventory) return;
    inventory->grenade += 1;
    inventory->playSwithSound();
    engine::destroy(gameObject());
}
