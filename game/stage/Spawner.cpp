/*
 * Keeps a crowd topped up by dropping randomly scaled copies of a template from 20 units above
 * itself. Each frame update checks the template, the head count and the elapsed time before it
 * lets spawnOne run. The head count takes in all objects tagged "Enemy", whoever made them.
 */
#include "game/stage/Spawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/ObjectBuilder.h"

void Spawner::bind(engine::ClassInfo<Spawner>& c) {
    c.field("ObjectSpawn", &Spawner::ObjectSpawn)
        .field("timeSpawnTemp", &Spawner::timeSpawnTemp)
        .field("TimeSpawn", &Spawner::TimeSpawn)
        .field("ObjectCount", &Spawner::ObjectCount)
        .field("Radiun", &Spawner::Radiun);
}

void Spawner::start() {
    if (auto* r = getComponent<engine::Renderer>()) r->setEnabled(false);
}

void Spawner::update() {
    if (!ObjectSpawn) return;
    auto enemies = engine::GameObject::findGameObjectsWithTag("Enemy");
    // With the default ObjectCount of 0 this always returns, so nothing drops until a scene sets a
    // limit.
    if (float(enemies.size()) >= ObjectCount) return;
    if (engine::Time::time() - timeSpawnTemp < TimeSpawn) return;
    spawnOne();
    // Stamped even when no copy was made, so a failed drop waits a full interval before the next
    // try.
    timeSpawnTemp = engine::Time::time();
}

void Spawner::spawnOne() {
    int x = engine::Random::range(-Radiun, Radiun);
    int z = engine::Random::range(-Radiun, Radiun);
    engine::Vec3 at = transform()->position() + engine::Vec3(float(x), 20.f, float(z));
    engine::GameObject* copy = engine::instantiate(ObjectSpawn, at, engine::Quat(1, 0, 0, 0));
    if (!copy) return;
    float s = float(engine::Random::range(5, 20));
    copy->transform()->setLocalScale(engine::Vec3(s));
}
