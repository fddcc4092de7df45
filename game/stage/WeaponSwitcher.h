#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/RefField.h"
#include "engine/ui/Text.h"

// An older HUD for a soldier and a tank: four panels in a cycle (machine gun, rockets, air
// strike, health) with arrows, fire buttons, and counts kept in preferences of its own. The
// launchers are reached by message ("LaunchWeapon" with the slot).
class WeaponSwitcher : public engine::Behaviour {
public:
    enum class playerType { Character = 0, Tank = 1 };

    engine::Ref<engine::GameObject> machine_gun, rockets, air_strike_pack, health_;
    engine::Ref<engine::GameObject> left, right;
    engine::Ref<engine::Text> label, ammosLeft, airstrike_Left, health_left;
    engine::Ref<engine::GameObject> storePanel, joystic, joystic2, ammo_finish, skip_btn;
    // The objects carrying the tank's and the soldier's launcher fronts.
    engine::Ref<engine::GameObject> tankController, playerController;
    int total_medi_pack = 0, total_missile_pack = 0, total_air_strike_pack = 0;
    int rocket_limit = 0, air_strike_limit = 0, health_refil_limit = 0;
    bool can_rocketFire = false, canFire = false, is_Joystic1 = false;
    float fireTimer = 0;
    playerType currentPlayer = playerType::Character;
    std::vector<int> rocketsLimits, airStrikeLimit, healthLimit;  // built, never read

    static void bind(engine::ClassInfo<WeaponSwitcher>& c);

    void start() override;
    void update() override;
    void leftClick();
    void rightClick();
    void airstrike_fire();
    void health_consume();
    void OnPressedState();
    void OnReleaseState();
    void Fire();
    void check_Fire_pos();
    void check_Missile_pos();
    void selectSotre();
    void disableSorePopUp();
    void disableStorePOP();
    void Skip_btnListener();
    void enable_rocket();
    void setPlayer_asCharacter();
    void setPlayer_asTank();

protected:
    void awake() override;

private:
    void show(engine::GameObject* panel, const char* mode, const std::string& count);
    void fireRocket();
    static void spend(const char* key);
    engine::GameObject* current() const;
};
