#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/scene/Resources.h"

// Drops copies of a template from the sky around itself, one every TimeSpawn seconds while
// fewer than ObjectCount objects are tagged "Enemy" (a demonstration scene's crowd).
class Spawner : public engine::Behaviour {
public:
    engine::TemplateRef ObjectSpawn;
    float timeSpawnTemp = 0;  // game time of the last drop
    float TimeSpawn = 20;
    float ObjectCount = 0;
    int Radiun = 0;

    static void bind(engine::ClassInfo<Spawner>& c);

    void start() override;
    void update() override;

private:
    void spawnOne();
};
