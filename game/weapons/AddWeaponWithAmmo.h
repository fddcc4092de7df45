#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// A weapon lying in the stage: the soldier walking into it takes the gun (with bullets, or
// unlocked for good from the store) and sees a short popup.
class AddWeaponWithAmmo : public engine::Behaviour {
public:
    bool isCollected = false;
    int gunId = 0;
    int ammos = 20;
    int clipSize = 5;
    bool shouldUnlockFromStore = false;
    std::string gunName = "Default";

    static void bind(engine::ClassInfo<AddWeaponWithAmmo>& c);

    void SetGunName();

    void start() override;
    void onTriggerEnter(engine::Collider* other) override;

private:
    static bool gunUnlocked(int id);
    static void popUp(const std::string& text);
};
