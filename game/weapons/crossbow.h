#pragma once
#include "engine/core/ClassInfo.h"
#include "game/weapons/CustomShooter.h"

// The crossbow: fires an arrow object at once while "Fire1" is held, shows the nocked arrow
// while loaded and reloads only by itself once the clip is empty.
class crossbow : public CustomShooter {
public:
    engine::Ref<engine::GameObject> arrow;  // the nocked arrow on the view model
    engine::TemplateRef projectile;
    engine::Ref<engine::GameObject> projectilePos;
    int ammoToReload = 1;
    float recoil = 5;
    float smoothdamping = 2;

    crossbow();
    static void bind(engine::ClassInfo<crossbow>& c);

    void onstart() override;
    void fire() override;
    void reload() override;
    engine::Routine setreload(float waitTime);

    void update() override;
};
