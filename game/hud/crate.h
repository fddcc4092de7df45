#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/scene/Resources.h"

// A crate that bursts into debris and pushes what lies around it.
class crate : public engine::Behaviour {
public:
    float hitpoints = 100;
    engine::TemplateRef spawnobject;
    float radius = 3;
    float power = 100;

    static void bind(engine::ClassInfo<crate>& c);
    void Damage(float damage) { hitpoints -= damage; }
    void update() override;
};
