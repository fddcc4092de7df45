#pragma once
#include "game/weapons/SwingWeapon.h"

// The baseball bat: one list of swings, and no swing while it is pulled away for a throw.
class baseballbat : public SwingWeapon {
public:
    std::vector<engine::AnimationClipRef> fireAnimsA;
    engine::AnimationClipRef readyAnim, hideAnim;
    bool canfire = true;
    float fireAnimSpeed = 1.1f;  // read by nothing

    static void bind(engine::ClassInfo<baseballbat>& c);

    void onstart();
    void doNormal();
    void doRetract();
    void fire();

    // engine entry points
    void awake() override;
    void update() override;
};
