#pragma once
#include "game/weapons/ShooterVariant.h"

// Two pistols fired in turn, side 1 first; each side has its own fire source, clip, muzzle,
// smoke and case position. No magazine model; the crosshair stays up while aiming.
class akimboShooter : public ShooterVariant {
public:
    engine::Ref<engine::AudioSource> fireAudioSource1, fireAudioSource2;
    engine::AnimationClipRef fireAnim1, fireAnim2;
    engine::Ref<engine::GameObject> shellPos1, shellPos2;
    engine::Ref<engine::GameObject> muzzle1, muzzle2;
    engine::Ref<engine::GameObject> muzzlesmoke1, muzzlesmoke2;
    bool fireleft = false;  // side of the next shot; false is side 1

    static void bind(engine::ClassInfo<akimboShooter>& c);

    void onstart() override;
    void fire() override;
    void doRetract();
    engine::Routine ejectshell1(float waitTime);
    engine::Routine ejectshell2(float waitTime);
    engine::Routine flashthemuzzle1();
    engine::Routine flashthemuzzle2();

    void awake() override;
    void update() override;
};
