#pragma once
// The soldier's weapons on the shipped gameplay scene: taken up through the HUD's weapon-change
// button and fired through its fire button, at an enemy the look is turned to.
#include "engine/core/Math.h"
#include "engine/tween/PathFollower.h"
#include "tests/flow/StageFlowKit.h"

constexpr const char* kSwitch = "GameplayHUD/Controls/Controller1/SwitchWeapon";

class ArsenalFlow : public StageFlow {
protected:
    static weaponselector* selector() { return soldier()->getComponent<weaponselector>(); }

    // Taps the weapon-change button until `gunId` is shown and ready.
    void takeUp(int gunId) {
        const int slots = int(selector()->Weapons.size());
        for (int i = 0; i < slots && selector()->currentWeapon != gunId; ++i) {
            ASSERT_TRUE(engine::UiDriver::click(kSwitch));
            engine::UiDriver::runUntilIdle(kDt);
            run(0.5f);  // a new tap waits out the selector's interval
        }
        ASSERT_EQ(selector()->currentWeapon, gunId);
        run(1.2f);  // the old one away, this one readied
        engine::GameObject* w = selector()->Weapons[size_t(gunId)].get();
        ASSERT_TRUE(w && w->activeInHierarchy()) << "gun " << gunId << " is not shown";
    }

    // The first wave soldier in sight, held where he stands.
    engine::GameObject* stillEnemy() {
        auto seen = targets();
        if (seen.empty()) return nullptr;
        if (auto* path = seen.front()->getComponent<engine::PathFollower>()) path->pause();
        return seen.front();
    }

    // A finger on the button for a few frames, as a tap is.
    void tap(const char* path) {
        ASSERT_TRUE(engine::UiDriver::press(path));
        run(0.1f);
        engine::UiDriver::release();
        frame();
    }

    // The soldier steps to `distance` from the enemy, on the line from him to the enemy, and
    // faces him.
    void standOff(engine::GameObject* enemy, float distance) {
        engine::Vec3 at = enemy->transform()->position();
        engine::Vec3 away = soldier()->transform()->position() - at;
        away.y = 0;
        engine::Vec3 to = at + engine::math::normalizeSafe(away) * distance;
        to.y = soldier()->transform()->position().y;
        soldier()->transform()->setPosition(to);
        aimAtBody(enemy);
        frame();
    }

    // Aims at the enemy's chest as the look pad would.
    void aimAtBody(engine::GameObject* enemy) {
        engine::Vec3 d =
            enemy->transform()->position() + engine::Vec3(0, 1.1f, 0) - eye()->position();
        float yaw = std::atan2(d.x, d.z) * 180 / 3.14159265f;
        float pitch = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 180 / 3.14159265f;
        soldier()->transform()->setLocalEulerAngles({0, yaw, 0});
        eye()->gameObject()->getComponent<camerarotate>()->rotationY = pitch;
    }

    // Holds the fire button on `enemy` until his health drops; the health lost.
    float hurt(engine::GameObject* enemy, float seconds) {
        auto* e = enemy->getComponent<EnemySoldier>();
        const float before = e->health;
        aimAtBody(enemy);
        frame();
        EXPECT_TRUE(engine::UiDriver::press(kFire));
        for (int i = 0; i < int(seconds / kDt) && e->health >= before; ++i) {
            aimAtBody(enemy);
            frame();
        }
        engine::UiDriver::release();
        run(0.2f);
        return before - e->health;
    }
};
