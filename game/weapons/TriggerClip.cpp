/*
 * Finds the object tagged Player and its weaponselector once at start and keeps both; the trigger
 * handler is empty, so contact changes nothing and the clip stays.
 */
#include "game/weapons/TriggerClip.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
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

void TriggerClip::onTriggerEnter(engine::Collider*) {}
