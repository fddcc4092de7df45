/*
 * Turns particle collisions into damage messages, ignoring a null object.
 */
#include "game/weapons/flamedamage.h"

#include "engine/core/GameObject.h"

void flamedamage::onParticleCollision(engine::GameObject* other) {
    if (other) other->sendMessageUpwards("Damage", 5.0f);
}
