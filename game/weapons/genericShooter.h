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
}  // namespace engine
class raycastfire;
class weaponselector;
class playercontroller;

// The magazine rifle or pistol, the family's reference weapon. On its own view-model object it
// reads the touch buttons every frame, moves the model between poses, blends both cameras'
// fields of view, fires through the view camera's firer, reloads, and hands grenade throws and
// melee strikes to its children. The rate of fire is its clips: nothing fires while one plays.
class genericShooter : public FPSCommonWeaponSpecs {
public:
    engine::Vec3 normalposition{0}, aimposition{0}, retractPos{0};
    // The model's turn while aimed (degrees): a gun held turned in at the hip comes straight.
    engine::Vec3 aimrotation{0};
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Ref<engine::AudioSource> fireAudioSource;
    engine::AudioClipRef emptySound, fireSound, readySound, reloadSound;
    int projectilecount = 1;
    float inaccuracy = 0.02f;
    float spreadNormal = 0.08f;
    float spreadAim = 0.02f;
    float force = 500;
    engine::AnimationClipRef fireAnim, reloadAnim, readyAnim, hideAnim;
    engine::TemplateRef shell;
    engine::Ref<engine::GameObject> shellPos;
    float shellejectdelay = 0;
    engine::Ref<engine::GameObject> muzzle;
    engine::Ref<engine::GameObject> muzzlesmoke;
    engine::Ref<engine::GameObject> clipShell;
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
    engine::Ref<engine::GameObject> rayfirer;
    engine::Ref<engine::GameObject> player;
    engine::Ref<raycastfire> weaponfirer;
    engine::Ref<playercontroller> playercontrol;
    engine::Ref<weaponselector> inventory;
    engine::Ref<engine::Animation> myanimation;
    float zoomSliderVal = 0;
    bool zoom = false;

    static void bind(engine::ClassInfo<genericShooter>& c);

    void onstart();
    void doNormal();
    void doRetract();
    void PlayReadySound();
    void ZoomPressed();
    void SetZoomSlider(float val);
    void pickAmmo(int inventoryAmmo);
    void fire();
    void reload();

    engine::Routine setreload(float waitTime);
    engine::Routine deactivateShell(float waitTime);
    engine::Routine ejectshell(float waitTime);
    engine::Routine flashthemuzzle();
    engine::Routine setThrowGrenade();
    engine::Routine setMelee();

    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;

protected:
    // The frame cycle in its parts, in the order update runs them.
    void blendFieldsOfView(float dt);
    void grenadeAndMelee();
    void choosePose(float step);
    // The poses with a retract distance, and whether the scope slider and the spread apply.
    void poseFor(float retractDelta, float step, bool useSlider, bool spread);
    // Whether the pose is the aimed one: the zoom toggle, unless a kind aims otherwise.
    virtual bool aimWanted() const { return zoom && canaim; }
    void turnModel(float step);
    void emptyClip();
    void trigger();

    bool fireInput() const;
    bool clipPlaying() const;
    void playClip(const engine::AnimationClipRef& clip);
    float clipLength(const engine::AnimationClipRef& clip) const;
    void moveModelTowards(const engine::Vec3& target, float maxDelta);
    void copyIntoFirer();
    void setCrosshair(bool show);
    bool playerRunning() const;
    void setPlayerCanClimb(bool can);
    void show(const engine::Ref<engine::GameObject>& go, bool on);
    // A throw or strike by a child for members with a gate of their own, closed meanwhile; a
    // strike is skipped while the child is still shown.
    engine::Routine handOffGated(engine::Ref<engine::GameObject> child, const char* message,
                                 bool* gate, bool skipWhenShown);
    static float defaultClipLength(const engine::Ref<engine::GameObject>& go);

    bool refilled_ = false;  // the running reload has already filled the clip
};
