#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Routine.h"
#include "engine/scene/Resources.h"

// Explosive scenery (tagged "ExplosiveObstacles"): takes damage until its health is gone, then
// shows its blast and, when Explosive, hurts the enemies around it.
class ObstacleExplosion : public engine::Behaviour {
public:
    float health = 100;
    float ExplosionRadius = 15;
    bool destroyed = false;
    bool Explosive = false;
    engine::TemplateRef particleEffect;

    static void bind(engine::ClassInfo<ObstacleExplosion>& c);

    void setDamage(float val);
    void ShowEffect();
    // Kills the given enemy after 0.1 s.
    void killEnemy(engine::GameObject* enemy);

private:
    engine::Routine explosion();
    engine::Routine killAfterDelay(engine::Ref<engine::GameObject> enemy);
};
