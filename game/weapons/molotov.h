#pragma once
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Resources.h"

namespace engine {
class Animation;
class AudioSource;
class Camera;
class GameObject;
}  // namespace engine
class weaponselector;
class playercontroller;

// The fire bottle: a weapon of its own in the selector's slots, outside the common base (it
// keeps its own pose and bottle counts, so loadouts do not reach it). The bottle is lit,
// thrown, and the next one taken from the reserve; with none left it only clicks.
class molotov : public engine::Behaviour {
public:
    engine::Vec3 normalposition{0}, retractPos{0};
    float normalFOV = 65;
    float weaponnormalFOV = 32;
    float speed = 3;
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Ref<engine::AudioSource> fireAudioSource;
    engine::AudioClipRef fireSound, emptySound, readySound;
    engine::AnimationClipRef emptyAnim, reloadAnim;
    engine::AnimationClipRef idleAnim;
    float idleAnimSpeed = 0.4f;
    engine::AnimationClipRef fireAnim;
    float fireAnimSpeed = 1.1f;
    engine::TemplateRef projectile;
    float throwforce = 200;
    engine::AnimationClipRef readyAnim, hideAnim;
    int ammo = 5;         // bottles in reserve
    int currentammo = 1;  // bottles in the hand
    int clipSize = 1;
    engine::Ref<engine::GameObject> lighterparticles;
    engine::Ref<engine::GameObject> bottleparticles;
    engine::Ref<engine::Camera> weaponcamera;
    float runXrotation = 20;
    float runYrotation = 0;
    engine::Vec3 runposition{0};
    float nextField = 65;
    float weaponnextfield = 32;
    engine::Vec3 wantedrotation{0};
    bool canfire = true;
    bool retract = false;
    bool isreloading = false;
    engine::Ref<engine::GameObject> grenadethrower;
    engine::Ref<engine::GameObject> handmolotov;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> meleeweapon;
    engine::Ref<playercontroller> playercontrol;
    engine::Ref<weaponselector> inventory;
    engine::Ref<engine::Animation> myanimation;

    static void bind(engine::ClassInfo<molotov>& c);

    void onstart();
    void doNormal();
    void doRetract();
    void pickAmmo(int n);
    void fire();
    engine::Routine throwprojectile(float animLength);
    engine::Routine takeNext(float reloadLength);
    engine::Routine setMelee();

    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;

private:
    void blendFieldsOfView(float dt);
    void choosePose(float dt);
    bool clipPlaying() const;
    bool playing(const engine::AnimationClipRef& clip) const;
    void play(const engine::AnimationClipRef& clip);
    void playReady();
    void goEmpty();
    void releaseBottle();
    void lockForReload(bool locked);
    bool melee_ = false;  // the melee sequence holds the model retracted
};
