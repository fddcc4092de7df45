#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

// Turns the soldier's body left and right from the "Mouse X1" axis; slower while zoomed.
class playerrotate : public engine::Behaviour {
public:
    float sensitivityX = 6;
    float aimSens = 2;
    float normalSens = 6;
    float rotationX = 0;
    float speed = 1;
    float smooth = 0.5f;
    engine::Ref<engine::Component> refWeaponSelector;  // a HeldWeapons

    static void bind(engine::ClassInfo<playerrotate>& c);

    // Lifecycle.
    void awake() override;
    void update() override;
};
