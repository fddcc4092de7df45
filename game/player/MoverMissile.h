#pragma once
#include "game/player/WeaponBase.h"

// A noisy missile that homes on its target and explodes half a second before its life ends.
class MoverMissile : public WeaponBase {
public:
    float Damping = 3;
    float Speed = 80;
    float SpeedMax = 80;
    float SpeedMult = 1;
    engine::Vec3 Noise{20, 20, 20};
    float TargetLockDirection = 0.5f;
    int DistanceLock = 70;
    int DurationLock = 40;
    bool Seeker = false;
    float LifeTime = 5;
    bool locked = false;
    int timetorock = 0;
    float timeCount = 0;
    bool IsPooled = false;

    static void bind(engine::ClassInfo<MoverMissile>& c);

public:
    // Engine entry points.
    void start() override;
    void fixedUpdate() override;
    void update() override;

private:
    void home();
    void seek();
};
