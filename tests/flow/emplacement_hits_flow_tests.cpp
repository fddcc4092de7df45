// A gun emplacement stands under its location's group in the shipped scene, not at the root:
// the player's rays, rounds and rockets, fired through the HUD, still hurt it.
#include "engine/physics/Physics.h"
#include "game/enemies/VxFixedGunnerWeaponController.h"
#include "tests/flow/ArsenalFlowKit.h"

namespace {

// One row per way a shot can hurt. The same table drives the unlocking in SetUp and the test's
// loop, so a new row is both made available and tried.
struct GunCase {
    int gun;
    const char* name;  // and how it hurts
};

const GunCase kGuns[] = {
    {0, "Pistol (ray)"},
    {10, "Slug Gun (round)"},
    {12, "Rocket Launcher (rocket and blast)"},
};

class EmplacementHits : public ArsenalFlow {
protected:
    void SetUp() override {
        ArsenalFlow::SetUp();
        // Written before playStage, so the stage starts with these guns already unlocked.
        for (const GunCase& c : kGuns)
            engine::Prefs::setInt("GunUnlocked" + std::to_string(c.gun), 1);
        engine::Prefs::setString("unlockedMissions", "2_3");
        gc()->SelectedMission = 2;
        gc()->SelectedLevel = 3;
    }
    // Aims 1.3 above the emplacement's origin instead of at its base.
    static engine::Vec3 mountOf(const VxFixedGunnerWeaponController* gun) {
        return gun->transform()->position() + engine::Vec3(0, 1.3f, 0);
    }
    // Yaw turns the soldier and pitch goes to his eye's camerarotate, so a frame follows before
    // the aim is relied on. A mount 15 ahead and 1.5 up gives yaw 0 and pitch about 5.7 degrees.
    void aimAtMount(const VxFixedGunnerWeaponController* gun) {
        engine::Vec3 d = mountOf(gun) - eye()->position();
        float yaw = std::atan2(d.x, d.z) * 180 / 3.14159265f;
        float pitch = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 180 / 3.14159265f;
        soldier()->transform()->setLocalEulerAngles({0, yaw, 0});
        eye()->gameObject()->getComponent<camerarotate>()->rotationY = pitch;
    }
};

TEST_F(EmplacementHits, EveryKindOfShotHurtsAnEmplacement) {
    for (const GunCase& c : kGuns) {
        SCOPED_TRACE(c.name);
        playStage();
        const auto guns = engine::findObjectsOfType<VxFixedGunnerWeaponController>();
        ASSERT_FALSE(guns.empty());
        VxFixedGunnerWeaponController* gun = guns.front();
        ASSERT_NE(gun->transform()->parent(), nullptr) << "the test is about a nested enemy";
        takeUp(c.gun);
        // He steps up to 15 m of it, clear of the cover in front of it.
        engine::Vec3 at = gun->transform()->position() + gun->transform()->forward() * 15.f;
        // Keeps his own height, so the move is purely horizontal.
        at.y = soldier()->transform()->position().y;
        soldier()->transform()->setPosition(at);
        aimAtMount(gun);
        frame();
        engine::RaycastHit hit;
        const engine::Vec3 from = eye()->position();
        ASSERT_TRUE(
            engine::Physics::raycast(from, mountOf(gun) - from, hit, 100, ~(1 << 8 | 1 << 12)));
        // For a nested emplacement the root is the top of its group, so both sides are taken up to
        // it.
        ASSERT_EQ(hit.transform->root(), gun->transform()->root());
        const float before = gun->health;
        ASSERT_TRUE(engine::UiDriver::press(kFire));
        // Ends at the first loss of health, or after 300 frames without one.
        for (int i = 0; i < 5 * 60 && gun->health >= before; ++i) {
            // Refilled every frame so that return fire cannot end the stage first.
            stage()->PlayerHealth = 100;
            aimAtMount(gun);
            frame();
        }
        engine::UiDriver::release();
        EXPECT_LT(gun->health, before) << "it shrugged off every shot";
    }
}

}  // namespace
