/*
 * Marks one weapon slot as owned when the player touches the pickup, then removes the pickup. The
 * selector is sought at the start and again on contact.
 */
#include "game/weapons/TriggerWeapon.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/physics/Collider.h"
#include "game/weapons/weaponselector.h"

void TriggerWeapon::bind(engine::ClassInfo<TriggerWeapon>& c) {
    c.field("weaponNumber", &TriggerWeapon::weaponNumber).field("player", &TriggerWeapon::player);
}

void TriggerWeapon::start() {
    findInventory();
}

// As the grenade pickup: the soldier may still be hidden when this starts.
void TriggerWeapon::findInventory() {
    // Player and selector are tested separately, so a player found earlier without a selector is
    // asked again.
    if (!player) player = engine::GameObject::find("playerController");
    if (player && !inventory) inventory = player->getComponent<weaponselector>();
}

void TriggerWeapon::onTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->compareTag("Player")) return;
    findInventory();
    if (!inventory) return;
    // Keeps the write inside the slot list: with five slots, numbers 0 to 4 pass.
    if (weaponNumber >= 0 && weaponNumber < int(inventory->HaveWeapons.size())) {
        inventory->HaveWeapons[size_t(weaponNumber)] = true;
    }
    inventory->playSwithSound();
    engine::destroy(gameObject());
}
