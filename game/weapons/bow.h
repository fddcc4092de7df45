#pragma once
#include "engine/core/ClassInfo.h"
#include "game/weapons/CustomShooter.h"

// The bow: drawn while "Fire1" is held, loosed when it is released. A loosed arrow slows the
// whole game to a fifth of its speed until it strikes something or expires.
class bow : public CustomShooter {
public:
    engine::Ref<engine::GameObject> arrow;  // the nocked arrow on the view model
    engine::TemplateRef projectile;
    engine::Ref<engine::GameObject> projectilePos;
    engine::AudioClipRef aimSound;
    engine::AnimationClipRef aimAnim, unaimAnim;
    bool canfire2 = true;  // gate of the grenade and melee inputs
    bool isaiming = false;
    bool lastaiming = false;
    int ammoToReload = 1;
    float recoil = 5;

    bow();
    static void bind(engine::ClassInfo<bow>& c);

    void onstart() override;
    void fire() override;
    void reload() override;
    void resetZoom();
    engine::Routine doaim();
    engine::Routine setreload(float waitTime);
    engine::Routine setThrowGrenade();
    engine::Routine setMelee();

    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;

private:
    void handOffs();
    void pose(float dt, float step);
    void releaseInput();
};
