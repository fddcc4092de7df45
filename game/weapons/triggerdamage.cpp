/*
 * Turns contact with the zone into slices of damage, particle emission and a looping sound. The
 * work happens in onTriggerStay while setOn is true; once it is false, update and onTriggerStay
 * both fall back to quiet. No list of what is inside is kept, so the effects follow whichever
 * trigger call came last.
 */
#include "game/weapons/triggerdamage.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/weapons/EnemyHits.h"

void triggerdamage::bind(engine::ClassInfo<triggerdamage>& c) {
    c.field("damage", &triggerdamage::damage)
        .field("particles", &triggerdamage::particles)
        .field("bloodparticles", &triggerdamage::bloodparticles)
        .field("impactsound", &triggerdamage::impactsound)
        .field("myAudioSource", &triggerdamage::myAudioSource)
        .field("setOn", &triggerdamage::setOn)
        .field("sparesPlayer", &triggerdamage::sparesPlayer);
}

void triggerdamage::start() {
    if (myAudioSource) myAudioSource->stop();
}

void triggerdamage::update() {
    // Checked each frame as well as on contact, so a zone switched off while nothing is inside
    // still falls silent.
    if (!setOn) quiet();
}

void triggerdamage::onTriggerStay(engine::Collider* other) {
    if (!setOn) {
        quiet();
        return;
    }
    if (!other) return;
    engine::GameObject* go = other->gameObject();
    // This comes before the effects, so a spared player causes no particles or sound either.
    if (sparesPlayer && underPlayer(go->transform())) return;
    emit(go->compareTag("flesh") ? bloodparticles : particles, 10);
    // The call repeats while contact lasts; without the isPlaying test the clip would restart each
    // time.
    if (myAudioSource && !myAudioSource->isPlaying()) {
        myAudioSource->setClip(impactsound);
        myAudioSource->setLoop(true);
        myAudioSource->setVolume(1);
        myAudioSource->play();
    }
    // Scaled by the step: 5 per second over a 0.02 s step gives 0.1.
    float amount = damage * engine::Time::deltaTime();
    go->sendMessageUpwards("Damage", amount);
    // Wave enemies take damage only through their damage entry, which "Damage" does not
    // reach: without this the air strike's zone would hurt none of them.
    engine::GameObject* root = EnemyHits::ownerOf(go);
    if (EnemyHits::isEnemy(root)) EnemyHits::enemyDamage(root, amount, "normal", 0.3f, false);
}

// Stops the effects even if another collider is still inside; that one's next onTriggerStay starts
// them again.
void triggerdamage::onTriggerExit(engine::Collider*) {
    emit(particles, 0);
    emit(bloodparticles, 0);
    if (myAudioSource) myAudioSource->stop();
}

bool triggerdamage::underPlayer(engine::Transform* t) {
    // Every player controller is tagged "Player"; his hit boxes hang under it.
    for (; t; t = t->parent()) {
        if (t->gameObject()->compareTag("Player")) return true;
    }
    return false;
}

void triggerdamage::quiet() {
    if (myAudioSource) myAudioSource->stop();
    emit(particles, 0);
    emit(bloodparticles, 0);
}

void triggerdamage::emit(const engine::Ref<engine::Transform>& under, float rate) {
    if (!under) return;
    for (auto* ps : under->gameObject()->getComponentsInChildren<engine::ParticleSystem>(true)) {
        ps->setEmissionRate(rate);
    }
}
