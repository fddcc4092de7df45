#pragma once
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/weapons/FPSCommonWeaponSpecs.h"

namespace engine {
class Animation;
class AudioSource;
class Camera;
class GameObject;
class Transform;
}  // namespace engine
class weaponselector;
class playercontroller;

// The flamethrower: while "Fire1" is held it burns, draining the clip at 5 a second, turning
// its flame particles up and lighting its lamp; the flame particles themselves do the damage.
// Released, everything goes off at once and the fire clip freezes where it stands, which is
// what tells the grenade and melee inputs that the flame is out.
class flamethrower : public FPSCommonWeaponSpecs {
public:
    engine::Vec3 normalposition{0}, aimposition{0}, retractPos{0};
    // The model's turn while aimed (degrees): a gun held turned in at the hip comes straight.
    engine::Vec3 aimrotation{0};
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Ref<engine::AudioSource> fireAudioSource;
    engine::AudioClipRef emptySound, fireSound, readySound, reloadSound;
    engine::AnimationClipRef fireAnim, reloadAnim, readyAnim, hideAnim;
    engine::Ref<engine::Camera> weaponcamera;
    float runXrotation = 20;
    float runYrotation = 0;
    engine::Vec3 runposition{0};
    float nextField = 65;
    float weaponnextfield = 32;
    engine::Vec3 wantedrotation{0};
    bool canaim = true;
    bool canfire = true;
    bool canreload = true;
    bool retract = false;
    bool isreloading = false;
    engine::Ref<engine::GameObject> grenadethrower;
    engine::Ref<engine::GameObject> meleeweapon;
    engine::Ref<engine::GameObject> player;
    engine::Ref<playercontroller> playercontrol;
    engine::Ref<weaponselector> inventory;
    engine::Ref<engine::Animation> myanimation;
    bool zoom = false;
    engine::Ref<engine::Transform> flames;       // every particle system under it is driven
    engine::Ref<engine::GameObject> flamelight;  // lit only while burning
    std::vector<engine::Vec2> curve;             // keys (time, value); read by nothing

    static constexpr float kDrainPerSecond = 5;

    static void bind(engine::ClassInfo<flamethrower>& c);

    void onstart();
    void doNormal();
    void doRetract();
    void ZoomPressed();
    void pickAmmo(int inventoryAmmo);
    void reload();

    engine::Routine setreload(float waitTime);
    engine::Routine setThrowGrenade();
    engine::Routine setMelee();

    bool burning() const { return burning_; }

    // engine entry points
    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;

private:
    void handOffs();
    void choosePose(float step);
    void outOfFuel();
    bool burn(float dt);
    void quench();
    void setEmission(float rate);
    void drain(float dt);
    bool flameOff() const;  // the fire clip is frozen at speed 0
    bool playing(const engine::AnimationClipRef& clip) const;

    double drained_ = 0;  // fuel burnt below one whole clip unit
    bool burning_ = false;
    bool refilled_ = false;
};
