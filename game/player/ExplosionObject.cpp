/*
 * On start, plays a random sound, schedules this object's removal and throws out Num copies of
 * Prefab. Each piece gets a random offset, the blast's rotation, a size and, if it has a rigid
 * body, a random force. Pieces carry their own removal timer, so they don't depend on this object
 * to be cleaned up.
 */
#include "game/player/ExplosionObject.h"

#include "engine/core/RefField.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectBuilder.h"

void ExplosionObject::bind(engine::ClassInfo<ExplosionObject>& c) {
    c.field("Force", &ExplosionObject::Force)
        .field("Prefab", &ExplosionObject::Prefab)
        .field("Num", &ExplosionObject::Num)
        .field("Scale", &ExplosionObject::Scale)
        .field("Sounds", &ExplosionObject::Sounds)
        .field("LifeTimeObject", &ExplosionObject::LifeTimeObject)
        .field("RandomScale", &ExplosionObject::RandomScale);
}

void ExplosionObject::start() {
    if (!Sounds.empty()) {
        engine::AudioSource::playClipAtPoint(engine::Random::pick(Sounds), transform()->position());
    }
    // Scheduled before the Prefab check, so a blast without pieces still goes away.
    engine::destroy(gameObject(), LifeTimeObject);
    if (!Prefab) return;
    for (int i = 0; i < Num; ++i) spawnPiece();
}

void ExplosionObject::spawnPiece() {
    using engine::Random;
    // Offsets in tenths of a unit around the blast, higher above than below.
    engine::Vec3 offset(float(Random::range(-10, 10)), float(Random::range(-10, 20)),
                        float(Random::range(-10, 10)));
    engine::GameObject* piece = engine::instantiate(Prefab, transform()->position() + offset / 10.f,
                                                    transform()->rotation());
    if (!piece) return;
    engine::destroy(piece, LifeTimeObject);
    int scale = RandomScale ? Random::range(1, Scale) : Scale;
    // Zero or less keeps the size the piece was instantiated with.
    if (scale > 0) piece->transform()->setLocalScale(engine::Vec3(float(scale)));
    if (auto* body = piece->getComponent<engine::Rigidbody>()) {
        // Force is a bound per axis: an x of 100 draws from -100 to 100, and 0 gives no push along
        // that axis.
        body->addForce(engine::Vec3(Random::range(-Force.x, Force.x),
                                    Random::range(-Force.y, Force.y),
                                    Random::range(-Force.z, Force.z)));
    }
}
