#pragma once
#include "game/weapons/SwingWeapon.h"

// The knife: two grips, each with its own swings and retract clip; holding "Aim" changes grip
// each time the previous change has finished.
class knife : public SwingWeapon {
public:
    std::vector<engine::AnimationClipRef> fireAnimsA, fireAnimsB;
    engine::AnimationClipRef hideA, hideB, readytoA, readytoB, switchA, switchB;
    bool isA = true;             // grip A
    float fireAnimSpeed = 1.1f;  // read by nothing

    static void bind(engine::ClassInfo<knife>& c);

    void onstart();
    void doNormal();
    void doRetract();
    void fire();
    void doswitch();

    // engine entry points
    void awake() override;
    void update() override;
};
