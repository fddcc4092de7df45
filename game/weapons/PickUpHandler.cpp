/*
 * Reacts to a tagged player entering the trigger by passing an ammunition request to the bridge
 * and playing a sound at the box.
 */
#include "game/weapons/PickUpHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/weapons/WeaponAmmoManagerCS.h"

void PickUpHandler::bind(engine::ClassInfo<PickUpHandler>& c) {
    c.field("ammosQuantity", &PickUpHandler::ammosQuantity)
        .field("pickupType", &PickUpHandler::pickupType)
        .field("pickUpSound", &PickUpHandler::pickUpSound);
}

void PickUpHandler::onTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* go = other->gameObject();
    engine::Log::info("collisionENter " + go->tag());
    // The tag is read from the collider's own object, not from its parents.
    if (!go->compareTag("Player")) return;
    // The stage keeps one bridge, beside the player rather than on him.
    auto* bridge = go->getComponent<WeaponAmmoManagerCS>();
    // The search through the stage runs only when the player does not carry the bridge himself.
    if (!bridge) bridge = engine::findObjectOfType<WeaponAmmoManagerCS>();
    if (bridge) bridge->AddAmmos(8);
    // Independent of the bridge: the sound plays even when none was found to take the rounds.
    if (pickUpSound) {
        engine::AudioSource::playClipAtPoint(pickUpSound, transform()->position());
    }
}
