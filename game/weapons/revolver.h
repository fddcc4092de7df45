#pragma once
#include "game/weapons/ShooterVariant.h"

// The six-chamber revolver: fires on the fire button only, keeps its cases until the cylinder
// opens, and reloads one cartridge at a time with a clip per chamber.
class revolver : public ShooterVariant {
public:
    static constexpr int kChambers = 6;

    engine::AudioClipRef toreloadSound, reloadonceSound, reloadlastSound;
    engine::AnimationClipRef toreloadAnim, reloadlastAnim;
    engine::AnimationClipRef reloadB1Anim, reloadB2Anim, reloadB3Anim, reloadB4Anim, reloadB5Anim,
        reloadB6Anim;
    engine::Ref<engine::GameObject> bullet1, bullet2, bullet3, bullet4, bullet5, bullet6;
    int bulletactivator = 6;  // chambers shown loaded

    static void bind(engine::ClassInfo<revolver>& c);

    void onstart() override;
    void fire() override;
    void reload() override;
    engine::Routine setreload();
    engine::Routine ejectshell(float waitTime);

    void awake() override;
    void update() override;

private:
    void showCylinder();
    void fitCylinder();
    // The insertion clip for the chamber filled when k are loaded; none past the sixth.
    const engine::AnimationClipRef* insertionClip(int k) const;
};
