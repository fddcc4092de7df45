/*
 * Gives the player's selector a set number of rounds when he touches the clip, then removes the
 * clip. The selector is looked up at the start and, if that found none, again from the collider
 * that enters.
 */
#include "game/weapons/TriggerClip.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/physics/Collider.h"
#include "game/weapons/weaponselector.h"

void TriggerClip::bind(engine::ClassInfo<TriggerClip>& c) {
    c.field("weaponNumber", &TriggerClip::weaponNumber)
        .field("ammo", &TriggerClip::ammo)
        .field("player", &TriggerClip::player);
}

void TriggerClip::start() {
    player = engine::GameObject::findWithTag("Player");
    if (player) inventory = player->getComponent<weaponselector>();
}

void TriggerClip::onTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->compareTag("Player")) return;
    // The soldier is still hidden when the stage starts, so he is usually met only here.
    if (!inventory) inventory = other->gameObject()->getComponent<weaponselector>();
    // Without a selector the clip stays in the stage, and a later touch can still collect it.
    if (!inventory) return;
    inventory->PickAmmo(weaponNumber, ammo);
    inventory->playSwithSound();
    engine::destroy(gameObject());
}
