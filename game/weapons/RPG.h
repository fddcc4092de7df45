#pragma once
#include "engine/core/ClassInfo.h"
#include "game/weapons/CustomShooter.h"

// The rocket launcher: a visible rocket sits in the tube while it is loaded, it aims only while
// "Aim" is held, and it reloads only by itself once the tube is empty.
class RPG : public CustomShooter {
public:
    engine::TemplateRef projectile;
    engine::Ref<engine::GameObject> projectilePos;
    engine::Ref<engine::GameObject> rocket;  // the rocket shown in the tube
    int ammoToReload = 1;
    float recoil = 5;

    static void bind(engine::ClassInfo<RPG>& c);

    void onstart() override;
    void fire() override;
    void reload() override;
    engine::Routine setreload(float waitTime);
    engine::Routine flashthemuzzle();

    void update() override;

protected:
    bool aimWanted() const override;

private:
    void holdAimBlend(float step);
};
