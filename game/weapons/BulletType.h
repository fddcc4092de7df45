#pragma once
#include <cstdint>

// What a projectile is, which decides the damage it hands over on contact. The pooled bullets
// also use the last three.
enum class BulletType : std::int32_t {
    Pistol = 0,
    MachineGun = 1,
    Sniper = 2,
    RPG = 3,
    None = 4,
    EnemyTankBullet = 5,
    ShotGun = 6,
    Gernade = 7,
    tps_Pistol = 8,
    tps_ak47 = 9,
    tps_machineGun = 10,
};
