#pragma once
#include "game/weapons/ShooterVariant.h"

// The pump-action magazine gun: every shot, the last one too, is followed by a pump that
// ejects the case; the magazine reload is the rifle's. Auto-fire does not pull its trigger.
class blaster : public ShooterVariant {
public:
    engine::AudioClipRef pumpSound;
    engine::AnimationClipRef pumpAnim;

    static void bind(engine::ClassInfo<blaster>& c);

    void onstart() override;
    void fire() override;
    void reload() override;
    engine::Routine setfire();

    void awake() override;
    void update() override;
    void onDisable() override;
};
