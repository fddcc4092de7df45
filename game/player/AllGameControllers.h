#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "game/hud/HudPlayerRegistry.h"
#include "game/stage/StagePlayerRegistry.h"

class WeaponController;

// The scene's list of player controllers (soldier, mounted guns, third person, vehicles) with
// their camera rigs. The current one is "the player" for everybody else. Ids index both lists.
class AllGameControllers : public engine::Behaviour,
                           public StagePlayerRegistry,
                           public HudPlayerRegistry {
public:
    engine::Ref<engine::GameObject> mainThirdPerson;
    std::vector<engine::Ref<WeaponController>> allControllers;
    std::vector<engine::Ref<engine::GameObject>> allControllersCameras;
    int currentcontrollerId = 0;

    static void bind(engine::ClassInfo<AllGameControllers>& c);

    // Null when the id names no controller (lists shorter than the scene promised).
    WeaponController* getCurrentController() const;
    int getCurrentControllerId() const { return currentcontrollerId; }
    void setCurrentControllerId(int id) override;
    void enableControllerWRTId();
    void fire(int id) override;
    bool canFire(int id) const override;
    void setControllerPosition(engine::Transform* t, int id) override;
    void setInitialMissiles(const std::vector<int>& val) override;
    void IncrementController();

    // StagePlayerRegistry / HudPlayerRegistry.
    engine::GameObject* currentControllerObject() override;
    int currentControllerId() const override { return currentcontrollerId; }
    int initialMissileCount() const override;
    void setInitialMissileCount(int count) override;
    void deactivateAllControllers() override;

public:
    // Engine entry points.
    void awake() override;

private:
    // Ids that both lists can serve.
    int controllerCount() const;
    void showRigAndController(int id, bool on);
};
