#pragma once
#include "engine/core/Ref.h"
#include "game/player/WeaponBase.h"

namespace engine {
class Rigidbody;
}

// Flies a bullet at a steady, growing speed on its rigid body, or turns it along its velocity
// when physics pushes it.
class MoverBullet : public WeaponBase {
public:
    int Lifetime = 0;
    float Speed = 80;
    float SpeedMax = 80;
    float SpeedMult = 1;
    bool IsPooled = false;

    static void bind(engine::ClassInfo<MoverBullet>& c);

public:
    // Engine entry points.
    void start() override;
    void fixedUpdate() override;
    void onDisable() override;

private:
    engine::Ref<engine::Rigidbody> body_;  // looked up again once it is gone
};
