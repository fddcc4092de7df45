#pragma once
#include "engine/core/ClassInfo.h"
#include "game/weapons/CustomShooter.h"

// A gun that creates one projectile object per shot at its muzzle; otherwise the rifle without
// shells. The projectile carries its own motion and damage.
class pulser : public CustomShooter {
public:
    engine::TemplateRef projectile;
    engine::Ref<engine::GameObject> projectilePos;
    float smoothdamping = 2;
    float recoil = 5;

    static void bind(engine::ClassInfo<pulser>& c);

    void fire() override;
    void reload() override;
    engine::Routine flashthemuzzle();

    void update() override;
};
