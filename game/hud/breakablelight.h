#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/scene/Resources.h"

// A light that breaks into its broken copy once its hit points are gone.
class breakablelight : public engine::Behaviour {
public:
    float hitpoints = 50;
    engine::TemplateRef brokenobject;

    static void bind(engine::ClassInfo<breakablelight>& c);
    void Damage(float damage) { hitpoints -= damage; }
    void update() override;
};
