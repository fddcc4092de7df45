#pragma once
#include <cstdint>

#include "engine/core/Routine.h"
#include "game/weapons/DamageBase.h"

namespace engine {
struct Collision;
}

// The thrown grenade: explodes 7 s after it starts, or 1 s after its first contact with
// anything but the player and particles, hurting every live enemy within the radius.
class DamageGernade : public DamageBase {
public:
    enum class BulletType : std::int32_t { Gernade = 0, tps_machineGun = 1, None = 2 };

    bool Explosive = false;
    float ExplosionRadius = 1;
    float ExplosionForce = 1000;
    bool isCollided = false;
    BulletType bulletType = BulletType::None;

    static void bind(engine::ClassInfo<DamageGernade>& c);

    void Active();

    void onCollisionEnter(const engine::Collision& collision) override;

protected:
    void onEnable() override;
    void start() override;

private:
    engine::Routine explosion();
    bool exploded_ = false;
};
