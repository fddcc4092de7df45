#pragma once
// The enemy tests' world plus what mounted enemy guns need: a pool of enemy shots, launchers
// that fire them, and a record of every shot each launcher lets out.
#include <vector>

#include "game/enemies/EnemyTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/player/WeaponLauncher.h"
#include "game/stage/ObjectPool.h"
#include "game/weapons/Damage_Tps.h"
#include "game/weapons/WeaponTypes.h"
#include "tests/game/enemies_base/EnemyTestSupport.h"

namespace vehicletest {

class VehicleTest : public enemytest::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        registerProjectileTypes();
        registerRegistryLauncherTypes();
        registerVehicleTypes();
        auto* pool = engine::GameObject::create("Pool")->addComponent<ObjectPool>();
        ObjectPool::ObjectPoolEntry entry;
        entry.Prefab = engine::Resources::loadTemplate("EnemyShot");
        entry.Count = 0;
        pool->Entries.push_back(entry);
    }

    // A launcher that never runs dry and lets every call through, even two in one frame: what it
    // fires is up to the enemy driving it.
    WeaponLauncher* makeLauncher(engine::GameObject* parent, const std::string& name) {
        auto* go = engine::GameObject::create(name);
        go->transform()->setParent(parent->transform(), false);
        auto* launcher = go->addComponent<WeaponLauncher>();
        launcher->isDestructionWeapon = true;
        launcher->Missile = engine::Resources::loadTemplate("EnemyShot");
        launcher->bulletName = "EnemyShot";
        launcher->FireRate = -1;
        launcher->Ammo = launcher->AmmoMax = 1000000;
        launched.push_back(launcher);
        shots.emplace_back();
        return launcher;
    }

    // Runs frames, noting per launcher the time of every shot.
    void runWatching(float seconds) {
        const float end = now() + seconds;
        while (now() + kStep <= end + 1e-4f) {
            std::vector<int> before;
            for (auto& l : launched) before.push_back(l ? l->Ammo : 0);
            frame();
            for (size_t i = 0; i < launched.size(); ++i) {
                if (!launched[i]) continue;  // its vehicle is gone
                for (int n = launched[i]->Ammo; n < before[i]; ++n) shots[i].push_back(now());
            }
        }
    }
    int shotCount(size_t launcher) const { return static_cast<int>(shots[launcher].size()); }
    int shotsBetween(size_t launcher, float from, float to) const {
        int n = 0;
        for (float t : shots[launcher]) n += t > from - 1e-3f && t < to - 1e-3f;
        return n;
    }
    void clearShots() {
        for (auto& s : shots) s.clear();
    }

    // The damage the last pooled shot carries.
    static float lastShotDamage() {
        float damage = -1;
        for (Damage_Tps* d : engine::findObjectsOfType<Damage_Tps>()) damage = d->Damage;
        return damage;
    }

    std::vector<engine::Ref<WeaponLauncher>> launched;
    std::vector<std::vector<float>> shots;
};

}  // namespace vehicletest
