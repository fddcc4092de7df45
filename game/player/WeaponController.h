#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

class WeaponLauncher;

// The launchers of one player controller by slot: 0 the missile launcher, 1 (and 2 with
// doubleMachine) the guns. The registry hands the HUD's fire command to it.
class WeaponController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> WeaponLists;
    int CurrentWeapon = 0;
    bool doubleMachine = false;
    int initialMissileCount = 1;
    engine::Ref<engine::Transform> targetPoint;  // where enemies aim, when set

    // The F and G keys fire slot 0 and slots 1-2 for testing at a desk; they would spend no
    // missiles, so release builds leave them off.
#ifdef NDEBUG
    static inline bool keyboardFire = false;
#else
    static inline bool keyboardFire = true;
#endif

    static void bind(engine::ClassInfo<WeaponController>& c);

    void LaunchWeapon();
    void LaunchWeapon(int index);
    void LaunchWeaponn();
    // The launcher in that slot would shoot now (a doubled gun slot counts either gun).
    bool canLaunch(int index) const;
    void AirStrikeWeapon() {}

    // The launcher in a slot; null for an empty or missing slot.
    WeaponLauncher* launcherAt(int slot) const;

public:
    // Engine entry points.
    void update() override;
};
