#pragma once
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Resources.h"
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

// The remote charge in the hand: the first "Fire1" places it (stuck to a surface within 3
// units ahead, or dropped), the next sends the detonation, and a new charge comes from the
// reserve. A member of the family without an aim pose.
class remoter : public FPSCommonWeaponSpecs {
public:
    engine::Vec3 normalposition{0}, retractPos{0};
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Ref<engine::AudioSource> fireAudioSource;
    engine::AudioClipRef emptySound, fireSound, placeSound, readySound, reloadSound;
    engine::AnimationClipRef placeAnim, fireAnim, readyAnim, hideAnim;
    int mask = -1;  // layers the placement ray can hit
    engine::Ref<engine::Transform> handbomb;
    engine::TemplateRef bombprefab;
    engine::Ref<engine::Transform> bombposition;
    engine::Ref<engine::Transform> bombInstance;
    bool bombready = false;
    engine::Ref<engine::Camera> weaponcamera;
    float runXrotation = 20;
    float runYrotation = 0;
    engine::Vec3 runposition{0};
    float nextField = 65;
    float weaponnextfield = 32;
    engine::Vec3 wantedrotation{0};
    bool canreload = true;
    bool retract = false;
    bool isreloading = false;
    bool canfire = true;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> grenadethrower;
    engine::Ref<engine::GameObject> meleeweapon;
    engine::Ref<playercontroller> playercontrol;
    engine::Ref<weaponselector> inventory;
    engine::Ref<engine::Animation> myanimation;
    float smoothdamping = 2;

    static constexpr float kPlaceReach = 3;

    static void bind(engine::ClassInfo<remoter>& c);

    void onstart();
    void doNormal();
    void doRetract();
    void pickAmmo(int inventoryAmmo);
    void placebomb();
    void fire();
    void reload();
    engine::Routine setbomb(float waitTime);
    engine::Routine setfire();
    engine::Routine setreload(float waitTime);
    engine::Routine setThrowGrenade();
    engine::Routine setMelee();

    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;

private:
    void blendFieldsOfView(float dt);
    void grenadeAndMelee();
    void choosePose(float step);
    void stickToSurface(engine::GameObject* bomb);
    bool clipPlaying() const;
    void play(const engine::AnimationClipRef& clip);
    void lockForReload(bool locked);
    void showHand(bool on);
};
