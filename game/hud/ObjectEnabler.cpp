/*
 * Activates a list of objects on the player's first contact with the trigger, then sets isCrossed
 * so that later contacts do nothing.
 */
#include "game/hud/ObjectEnabler.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "game/hud/PlayerContact.h"

void ObjectEnabler::bind(engine::ClassInfo<ObjectEnabler>& c) {
    c.field("isCrossed", &ObjectEnabler::isCrossed).field("objToShow", &ObjectEnabler::objToShow);
}

void ObjectEnabler::onTriggerEnter(engine::Collider* other) {
    if (isCrossed || !PlayerContact::isPlayer(other)) return;
    for (auto& obj : objToShow) {
        // Empty entries in the list are skipped.
        if (obj) obj->setActive(true);
    }
    isCrossed = true;
}
