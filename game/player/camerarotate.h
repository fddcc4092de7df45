#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// Tilts the soldier's camera up and down from the "Mouse Y1" axis within its limits; slower
// while "Aim" is held. Escape toggles the cursor between confined and free.
class camerarotate : public engine::Behaviour {
public:
    float sensitivityY = 6;
    float minimumY = -70;
    float maximumY = 70;
    float rotationY = 0;
    float aimSens = 2;
    float normalSens = 6;
    float speed = 1;
    float smooth = 0.5f;
    bool stop = false;

    static void bind(engine::ClassInfo<camerarotate>& c);

    void dorecoil(float recoil);

    // Lifecycle.
    void update() override;

private:
    void cursor();
};
