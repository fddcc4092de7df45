#pragma once
#include "engine/core/ClassInfo.h"
#include "game/weapons/CustomShooter.h"

// The twin-barrel hit-scan gun: the barrels flash in turn, spent shells drop out when it is
// reloaded, and it loads one barrel at a time (two loads when both are empty, one otherwise).
class Thumper : public CustomShooter {
public:
    engine::AudioClipRef reload2Sound;  // the one-barrel reload
    engine::AnimationClipRef reload2Anim;
    engine::Ref<engine::GameObject> muzzleLeft, muzzlesmokeleft;
    engine::Ref<engine::GameObject> muzzleRight, muzzlesmokeright;
    engine::Ref<engine::GameObject> clipShellLeft, clipShellRight;  // carried, read by nothing
    int ammoToReload = 20;
    float smoothdamping = 2;
    float recoil = 5;

    Thumper();
    static void bind(engine::ClassInfo<Thumper>& c);

    void onstart() override;
    void fire() override;
    void reload() override;

    engine::Routine setreload(float waitTime);
    engine::Routine setreload2(float waitTime);
    engine::Routine ejectshell(float waitTime);
    engine::Routine flashthemuzzle();

    void awake() override;
    void update() override;

private:
    void load();
};
