#pragma once
#include "game/weapons/ShooterVariant.h"

// The bolt-action rifle: a bolt stroke after every shot that leaves a cartridge, a staged
// reload that ends with a stroke and keeps the scope up, and fire on the button only. The
// firer's spread is set when the rifle is readied, not every frame.
class sniper : public ShooterVariant {
public:
    engine::AnimationClipRef ejectshellAnim;  // the bolt stroke
    int ammoToReload = 20;                    // carried, read by nothing
    float smoothdamping = 2;                  // carried, read by nothing

    static void bind(engine::ClassInfo<sniper>& c);

    void onstart() override;
    void fire() override;
    void reload() override;
    engine::Routine setfire();
    engine::Routine setreload();

    void awake() override;
    void update() override;

private:
    void showAim(bool on);
};
