#pragma once
#include "game/weapons/SwingWeapon.h"

// The flashlight: idles at a slow clip between swings, and throws grenades only while idling.
class flashlight : public SwingWeapon {
public:
    std::vector<engine::AnimationClipRef> fireAnims;
    engine::AnimationClipRef idleAnim;
    float idleAnimSpeed = 0.4f;
    engine::AnimationClipRef readyAnim, hideAnim;

    static void bind(engine::ClassInfo<flashlight>& c);

    void onstart();
    void doNormal();
    void doRetract();
    void fire();

    // engine entry points
    void awake() override;
    void update() override;
};
