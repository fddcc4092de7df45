/*
 * Takes hits off HP with a random sound for each, and leaves its effect behind when it is removed.
 */
#include "game/weapons/DamageManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/ObjectBuilder.h"

void DamageManager::bind(engine::ClassInfo<DamageManager>& c) {
    c.field("HitSound", &DamageManager::HitSound)
        .field("Effect", &DamageManager::Effect)
        .field("HP", &DamageManager::HP)
        .method("ApplyDamage", &DamageManager::ApplyDamage)
        .method("Dead", &DamageManager::Dead);
}

void DamageManager::ApplyDamage(float damage) {
    if (HP < 0) return;
    // An empty list must skip the draw, since a range from 0 to 0 holds no valid index.
    if (!HitSound.empty()) {
        const auto& clip = HitSound[size_t(engine::Random::range(0, int(HitSound.size())))];
        if (clip) engine::AudioSource::playClipAtPoint(clip, gameObject()->transform()->position());
    }
    HP -= damage;
    // Exactly zero counts as dead: 20 HP less a hit of 20 ends the target.
    if (HP <= 0) Dead();
}

void DamageManager::Dead() {
    if (Effect) {
        engine::Transform* t = gameObject()->transform();
        engine::instantiate(Effect, t->position(), t->rotation());
    }
    engine::destroy(gameObject());
}
