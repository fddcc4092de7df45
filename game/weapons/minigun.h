#pragma once
#include "game/weapons/ShooterVariant.h"

// The rotary gun: fire held spins the barrels up, and it shoots only once the spin passes 100
// of its 600 target. A servo loop follows the spin; grenade and melee have their own gate.
class minigun : public ShooterVariant {
public:
    engine::Ref<engine::AudioSource> servoAudioSource;
    engine::AudioClipRef servosound;
    engine::Ref<engine::GameObject> barrels;
    engine::Vec3 barrelrotatedirection{0};  // degrees per second per unit of spin
    float barrelsrotatespeed = 0;           // target spin
    float wantedspeed = 0;                  // current spin
    float wantedpitch = 0;                  // current servo pitch
    float pitchspeed = 0;                   // target servo pitch
    bool canfire2 = true;                   // grenade and melee gate

    minigun();
    static void bind(engine::ClassInfo<minigun>& c);

    void onstart() override;
    engine::Routine setThrowGrenade();
    engine::Routine setMelee();

    void update() override;
    void onDisable() override;

private:
    void spin(float dt);
    void minigunPose(float step);
    void spinGate();
    void minigunTrigger();
};
