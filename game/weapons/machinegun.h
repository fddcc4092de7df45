#pragma once
#include <array>

#include "game/weapons/ShooterVariant.h"

// The belt-fed machine gun: eight visible cartridges follow the clip count, a short reload for
// a nearly empty belt or a small reserve, no magazine model and no scope slider.
class machinegun : public ShooterVariant {
public:
    engine::AudioClipRef reload2Sound;
    engine::AnimationClipRef reload2Anim;
    engine::Ref<engine::GameObject> bullet1, bullet2, bullet3, bullet4, bullet5, bullet6, bullet7,
        bullet8;
    engine::Ref<engine::GameObject>
        nextbullet;  // blinks with each shot; none when the belt is full

    machinegun();
    static void bind(engine::ClassInfo<machinegun>& c);

    void onstart() override;
    void fire() override;
    void reload() override;

    void awake() override;
    void update() override;
    void onDisable() override;

private:
    void showBelt();
    engine::Ref<engine::GameObject>& cartridge(int n);  // 1..8
};
