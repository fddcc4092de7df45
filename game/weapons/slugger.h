#pragma once
#include "engine/core/ClassInfo.h"
#include "game/weapons/CustomShooter.h"

// The slug gun: each shot creates a projectile object (which carries its own motion and
// damage) instead of casting a ray, and ejects a shell; it reloads the whole clip.
class slugger : public CustomShooter {
public:
    engine::TemplateRef projectile;
    engine::Ref<engine::GameObject> projectilePos;
    float smoothdamping = 2;
    float recoil = 5;

    slugger();
    static void bind(engine::ClassInfo<slugger>& c);

    void onstart() override;
    void fire() override;
    void reload() override;

    engine::Routine ejectshell(float waitTime);

    void update() override;
};
