/*
 * Checks the registry that switches between player controllers, keeping each controller paired by
 * index with its camera rig and showing a shared body for controller 0. The fixture builds three
 * such pairs, all hidden, and fills the registry's lists before waking it. The tests then switch,
 * place, arm and fire through the registry and compare active states, enable counts and
 * ammunition, including for ids and list lengths that do not fit.
 */
#include <vector>

#include "PlayerCoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/GameController.h"
#include "game/player/AllGameControllers.h"
#include "game/player/WeaponController.h"
#include "game/player/WeaponLauncher.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// Three controllers with their rigs, all hidden as the scene holds them, and a hidden body.
class RegistryTest : public PlayerCoreTest {
protected:
    void SetUp() override {
        PlayerCoreTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            GameObject* c = make("Controller" + std::to_string(i));
            controllers.push_back(c->addComponent<WeaponController>());
            // As the controller's first child, this is the object that setControllerPosition
            // turns; the placement test reads it as child(0).
            make("Look", Vec3(0), c);
            // Added while the controller is still active, so the counts may not start at zero;
            // tests should compare with an earlier reading.
            c->addComponent<EnableCounter>();
            c->setActive(false);
            GameObject* rig = make("Rig" + std::to_string(i));
            rig->addComponent<EnableCounter>();
            rig->setActive(false);
            rigs.push_back(rig);
        }
        body = make("Body");
        body->setActive(false);
        GameObject* host = make("Registry");
        // Put to sleep before the component is added, so the registry wakes with its body and
        // lists already filled when the host is activated at the end.
        host->setActive(false);
        registry = host->addComponent<AllGameControllers>();
        registry->mainThirdPerson = body;
        for (auto* c : controllers) registry->allControllers.emplace_back(c);
        for (auto* r : rigs) registry->allControllersCameras.emplace_back(r);
        host->setActive(true);
    }

    // Returns the index of the one active controller, or -1 for none. It also checks on every call
    // that rig and controller agree and that no two are active. These are EXPECTs because ASSERT
    // cannot be used in a function that returns a value.
    int activeController() const {
        int found = -1;
        for (int i = 0; i < 3; ++i) {
            bool on = controllers[size_t(i)]->gameObject()->activeSelf();
            EXPECT_EQ(on, rigs[size_t(i)]->activeSelf()) << "rig and controller " << i;
            if (on) {
                EXPECT_EQ(found, -1) << "two controllers active";
                found = i;
            }
        }
        return found;
    }
    EnableCounter* counter(GameObject* go) const { return go->getComponent<EnableCounter>(); }

    std::vector<WeaponController*> controllers;
    std::vector<GameObject*> rigs;
    GameObject* body = nullptr;
    AllGameControllers* registry = nullptr;
};

TEST_F(RegistryTest, RegistersItselfInTheGameController) {
    EXPECT_EQ(GameController::Instance()->refAllController.get(), registry);
}

TEST_F(RegistryTest, SwitchingShowsOneControllerAndTheBodyOnlyForZero) {
    struct Case {
        int from, id, expected;
        bool bodyShown;
    };
    const Case cases[] = {
        {0, 3, 0, true},  // past the end wraps to 0
        {1, 7, 0, true},  {1, 0, 0, true},
        {0, 2, 2, false},                    // leaving 0 leaves the body as it was
        {2, 1, 1, false}, {1, -1, 0, true},  // a negative id cannot index the lists
    };
    // The body is hidden by hand between the two switches, so its final state comes from the
    // second one alone. For 0 to 2 it stays hidden; for 1 to 7, which falls back to 0, it is shown
    // again.
    for (const Case& c : cases) {
        registry->setCurrentControllerId(c.from);
        body->setActive(false);
        registry->setCurrentControllerId(c.id);
        EXPECT_EQ(registry->getCurrentControllerId(), c.expected) << c.from << " -> " << c.id;
        EXPECT_EQ(activeController(), c.expected) << c.from << " -> " << c.id;
        EXPECT_EQ(body->activeSelf(), c.bodyShown) << c.from << " -> " << c.id;
        EXPECT_EQ(registry->getCurrentController(), controllers[size_t(c.expected)]);
        EXPECT_EQ(registry->currentControllerObject(),
                  controllers[size_t(c.expected)]->gameObject());
    }
}

TEST_F(RegistryTest, ReselectingZeroHidesAndShowsItAgain) {
    registry->setCurrentControllerId(0);
    GameObject* zero = controllers[0]->gameObject();
    // Read after the first selection, which changes the counts too. Selecting 0 again must add
    // exactly one disable and one enable, so reselecting is a full restart and not a no-op.
    int enables = counter(zero)->enables, disables = counter(zero)->disables;
    int rigEnables = counter(rigs[0])->enables;
    body->setActive(false);
    registry->setCurrentControllerId(0);
    EXPECT_EQ(counter(zero)->disables, disables + 1);
    EXPECT_EQ(counter(zero)->enables, enables + 1);
    EXPECT_EQ(counter(rigs[0])->enables, rigEnables + 1);
    EXPECT_TRUE(body->activeSelf());
}

TEST_F(RegistryTest, IncrementWrapsFromTheLastToZero) {
    registry->setCurrentControllerId(1);
    registry->IncrementController();
    EXPECT_EQ(activeController(), 2);
    registry->IncrementController();
    EXPECT_EQ(activeController(), 0);
    EXPECT_TRUE(body->activeSelf());
}

TEST_F(RegistryTest, ListsOfUnequalLengthNeverIndexPastEither) {
    // The shorter list sets the limit: with 2 rigs the valid ids are 0 and 1, so asking for 2
    // gives 0, and stepping on from 1 also gives 0.
    registry->allControllersCameras.pop_back();  // 3 controllers, 2 rigs
    registry->setCurrentControllerId(2);
    EXPECT_EQ(registry->getCurrentControllerId(), 0);
    registry->setCurrentControllerId(1);
    registry->IncrementController();
    EXPECT_EQ(registry->getCurrentControllerId(), 0);

    // Writing the field directly skips the setter's range handling, so each reader has to cope by
    // itself: null objects, a count of 0, and a fire call that returns quietly. Selecting 0
    // afterwards must bring the registry back to a usable state.
    registry->currentcontrollerId = 5;  // a field others may write
    EXPECT_EQ(registry->getCurrentController(), nullptr);
    EXPECT_EQ(registry->currentControllerObject(), nullptr);
    EXPECT_EQ(registry->initialMissileCount(), 0);
    registry->fire(1);
    registry->setCurrentControllerId(0);
    EXPECT_EQ(activeController(), 0);
}

TEST_F(RegistryTest, PlacesAControllerAndTurnsItsLookChild) {
    GameObject* parent = make("Spawn");
    // The parent's 90 degree yaw separates world from local angles: the point's own yaw is 30, but
    // 90 + 30 = 120 is what the look child must receive.
    parent->transform()->setEulerAngles(Vec3(0, 90, 0));
    GameObject* point = make("Start", Vec3(0), parent);
    point->transform()->setPosition(Vec3(4, 1, -2));
    point->transform()->setLocalEulerAngles(Vec3(10, 30, 0));
    registry->setControllerPosition(point->transform(), 1);

    engine::Transform* placed = controllers[1]->transform();
    Vec3 world = point->transform()->eulerAngles();
    EXPECT_NEAR(glm::distance(placed->position(), Vec3(4, 1, -2)), 0, 1e-4);
    EXPECT_NEAR(engine::math::angle(placed->rotation(), point->transform()->rotation()), 0, 1e-2);
    Vec3 child = placed->child(0)->localEulerAngles();
    EXPECT_NEAR(glm::distance(child, world), 0, 1e-2);
    EXPECT_NEAR(world.y, 120, 1e-2);  // world, not local, angles

    // Neither call has an expectation after it; the requirement is that a bad index and a null
    // point are ignored without a crash.
    registry->setControllerPosition(point->transform(), 9);  // no such controller
    registry->setControllerPosition(nullptr, 0);
}

TEST_F(RegistryTest, FreeMissilesPerController) {
    struct Case {
        std::vector<int> counts;
        std::vector<int> expected;
    };
    // Counts are handed out by index. The fourth value, 7, has no controller and is dropped, while
    // a list of one changes the first controller and leaves the others at 1.
    const Case cases[] = {
        {{3, 0, 2}, {3, 0, 2}},
        {{4, 5, 6, 7}, {4, 5, 6}},
        {{9}, {9, 1, 1}},  // short list: the rest keep their own
    };
    for (const Case& c : cases) {
        // A known value before each case shows which controllers were left untouched.
        for (auto* w : controllers) w->initialMissileCount = 1;
        registry->setInitialMissiles(c.counts);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(controllers[i]->initialMissileCount, c.expected[i]);
    }
    // Unlike the list above, the single count goes to the current controller, here the one at
    // index 2.
    registry->setCurrentControllerId(2);
    registry->setInitialMissileCount(4);
    EXPECT_EQ(registry->initialMissileCount(), 4);
    EXPECT_EQ(controllers[2]->initialMissileCount, 4);
}

TEST_F(RegistryTest, FireShootsTheCurrentControllersSlot) {
    registry->setCurrentControllerId(1);
    std::vector<WeaponLauncher*> slots;
    for (int i = 0; i < 2; ++i) {
        GameObject* gun = make("Gun" + std::to_string(i), Vec3(0), controllers[1]->gameObject());
        slots.push_back(gun->addComponent<WeaponLauncher>());
        controllers[1]->WeaponLists.emplace_back(gun);
    }
    frames(30);
    // The argument picks the slot that shoots: one shot takes slot 1 from 10 to 9 and leaves slot
    // 0 at 10.
    registry->fire(1);
    EXPECT_EQ(slots[1]->Ammo, 9);
    EXPECT_EQ(slots[0]->Ammo, 10);
    registry->fire(0);
    EXPECT_EQ(slots[0]->Ammo, 9);
    registry->fire(5);  // empty slot
    // The slot number is stored even when there is no weapon in it to shoot.
    EXPECT_EQ(controllers[1]->CurrentWeapon, 5);
}

TEST_F(RegistryTest, DeactivatesEveryController) {
    registry->setCurrentControllerId(1);
    registry->deactivateAllControllers();
    // Looks at the controllers directly, because activeController() would also demand that the
    // rigs are hidden with them.
    for (auto* c : controllers) EXPECT_FALSE(c->gameObject()->activeSelf());
}

}  // namespace
