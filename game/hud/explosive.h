#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/scene/Resources.h"

// A barrel that bursts like a crate and adds an explosion effect.
class explosive : public engine::Behaviour {
public:
    float hitpoints = 100;
    engine::TemplateRef spawnobject;
    engine::TemplateRef explosion;
    float radius = 3;
    float power = 100;

    static void bind(engine::ClassInfo<explosive>& c);
    void Damage(float damage) { hitpoints -= damage; }
    void update() override;
};
