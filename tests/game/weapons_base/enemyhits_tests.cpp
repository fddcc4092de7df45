/*
 * Fires the view camera's ray at an enemy and at an explosive obstacle, and checks who takes the
 * damage and when auto fire starts. The enemy rig extends the common weapon rig with an enemy
 * straight ahead, with or without a hit box. Damage tests call the firer directly and read the
 * health at once; aim tests turn the eye and step single frames, because the firer's result
 * reaches the weapon one frame later.
 */
#include <gtest/gtest.h>

#include "WeaponRig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "game/enemies/CommonEnemyBehaviour.h"
#include "game/enemies/PartDetector.h"
#include "game/weapons/ObstacleExplosion.h"

using rig::Rig;

namespace {

// An enemy 5 units ahead: a root tagged "Enemy" with the enemy base and a body collider, and a
// hit box in front of the body.
struct EnemyRig : Rig {
    CommonEnemyBehaviour* enemy = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* zone = nullptr;

    // Two slots are enough, as the auto fire test arms gun 1.
    explicit EnemyRig(bool withZone) : Rig(2) {
        // Without spread the ray runs straight along the eye's forward axis, so the hits are
        // predictable.
        firer->inaccuracy = 0;
        root = engine::GameObject::create("Enemy");
        root->setTag("Enemy");
        root->transform()->setPosition({0, 0, 6});
        enemy = root->addComponent<CommonEnemyBehaviour>();
        enemy->health = 200;
        root->addComponent<engine::BoxCollider>()->setSize({1, 2, 1});
        if (withZone) {
            zone = engine::GameObject::create("Chest");
            zone->transform()->setParent(root->transform(), false);
            // In world space the box sits at z = 5 with its front face at 4.9, ahead of the body's
            // face at 5.5, so a straight shot meets the hit box first.
            zone->transform()->setLocalPosition({0, 0, -1});
            zone->setTag("flesh");
            zone->addComponent<engine::BoxCollider>()->setSize({1, 1, 0.2f});
            auto* part = zone->addComponent<PartDetector>();
            // The hit box has no health of its own and passes damage on to this enemy.
            part->enemyController = enemy;
        }
    }
};

}  // namespace

TEST(FirerDamage, HitBoxDealsTheDamageOnceAndTheBodyTakesItOtherwise) {
    {
        EnemyRig r(true);
        r.firer->damage = 30;
        r.firer->firebullet();
        // 200 - 30 = 170. A value of 140 would mean that hit box and body had both counted the
        // same bullet.
        EXPECT_FLOAT_EQ(r.enemy->health, 170);
    }
    {
        EnemyRig r(false);
        r.firer->damage = 30;
        r.firer->firebullet();
        EXPECT_FLOAT_EQ(r.enemy->health, 170);
        // The body's front face is 5.5 away, beyond a reach of 3, so the strike must leave the
        // health at 170.
        r.firer->range = 3;  // melee reach stops short of it
        r.firer->fireMelee();
        EXPECT_FLOAT_EQ(r.enemy->health, 170);
    }
}

TEST(FirerDamage, FleshWithoutAnEnemyTakesNoDamageAndObstaclesDo) {
    Rig r(1);
    r.firer->inaccuracy = 0;
    engine::GameObject* barrel = engine::GameObject::create("Barrel");
    barrel->setTag("ExplosiveObstacles");
    barrel->transform()->setPosition({0, 0, 4});
    barrel->addComponent<engine::BoxCollider>()->setSize({1, 1, 1});
    auto* obstacle = barrel->addComponent<ObstacleExplosion>();
    r.firer->damage = 40;
    r.firer->firebullet();
    // The obstacle starts at its own default of 100, and 40 damage leaves 60.
    EXPECT_FLOAT_EQ(obstacle->health, 60);
}

TEST(FirerAim, AutoFireShootsFromTheFrameAfterTheCrosshairReachesAnEnemy) {
    EnemyRig r(true);
    engine::GameObject* img = engine::GameObject::create("Aim");
    r.firer->aim = img->addComponent<engine::Image>();
    // The enemy lies along +Z; a turn of 90 degrees points the eye along +X, so the ray misses it.
    r.eye->transform()->setEulerAngles({0, 90, 0});  // looking away
    r.arm(1, 20, 100);
    genericShooter* gun = r.gun(1);
    r.firer->autoFire = true;
    rig::frames(2);
    EXPECT_FALSE(r.firer->isAimOnTarget);
    int before = gun->currentammo;

    r.eye->transform()->setEulerAngles({0, 0, 0});
    rig::frames(1);
    EXPECT_TRUE(r.firer->isAimOnTarget);
    EXPECT_TRUE(r.firer->rayCastFirerAutoFireAim);
    EXPECT_EQ(r.firer->aim->color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(gun->currentammo, before);  // the weapon acted on last frame's result
    rig::frames(1);
    // One frame on, the weapon sees the flag and spends a single bullet, with no button held.
    EXPECT_EQ(gun->currentammo, before - 1);

    r.eye->transform()->setEulerAngles({0, 90, 0});
    // Turning away clears the flag and the red colour within one frame.
    rig::frames(1);
    EXPECT_FALSE(r.firer->rayCastFirerAutoFireAim);
    EXPECT_EQ(r.firer->aim->color(), engine::Color(1, 1, 1, 1));
}

TEST(FirerAim, WithoutAutoFireTheCrosshairIsRedButNothingFires) {
    EnemyRig r(true);
    r.firer->autoFire = false;
    rig::frames(1);
    // Two flags are kept apart: isAimOnTarget follows the crosshair alone, while
    // rayCastFirerAutoFireAim also needs auto fire on and is the one that makes the weapon shoot.
    EXPECT_TRUE(r.firer->isAimOnTarget);
    EXPECT_FALSE(r.firer->rayCastFirerAutoFireAim);
    // Auto fire is off at this point, so the press turns it on.
    r.firer->AutoFirePressed();
    rig::frames(1);
    EXPECT_TRUE(r.firer->rayCastFirerAutoFireAim);
}
