/*
 * Declares a gun component that derives straight from Behaviour and keeps its tuning numbers,
 * scene references and state flags side by side as fields with in-class defaults. Work that lasts
 * longer than a frame is declared as methods returning engine::Routine, while immediate steps are
 * plain methods. The two kinds can only cooperate through the fields, so a flag changed by one is
 * seen by the other.
 */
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
// Forward declarations are enough here because these types appear only inside Ref; a source file
// that calls into one needs its full header.
class Animation;
class AudioSource;
class Camera;
class GameObject;
}  // namespace engine
class raycastfire;
class weaponselector;
class playercontroller;

// A hit-scan gun carried with a shield: holding "Aim" raises the shield, which blocks firing
// and hides the crosshair; otherwise it fires and reloads like the reference rifle. It keeps
// its own copy of the weapon numbers (outside the common base), so loadouts and gun upgrades
// do not reach it: its numbers are the scene's.
class shield : public engine::Behaviour {
public:
    engine::Vec3 normalposition{0}, retractPos{0};
    float normalFOV = 65;
    float weaponnormalFOV = 32;
    float speed = 1;
    // The defaults come in matching pairs: nextField starts at normalFOV's 65 and weaponnextfield
    // at weaponnormalFOV's 32. Changing one half of a pair alone makes the two start apart.
    float nextField = 65;
    float weaponnextfield = 32;
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Ref<engine::AudioSource> fireAudioSource;
    engine::AudioClipRef emptySound, fireSound, readySound, reloadSound;
    int projectilecount = 1;
    // Starts equal to spreadAim (0.02), a quarter of spreadNormal (0.08).
    float inaccuracy = 0.02f;
    float spreadNormal = 0.08f;
    float spreadAim = 0.02f;
    float force = 500;
    float damage = 50;
    float range = 100;
    engine::AnimationClipRef fireAnim;
    float fireAnimSpeed = 1.1f;
    engine::AnimationClipRef reloadAnim, readyAnim, hideAnim;
    engine::AnimationClipRef guardAnim, unguardAnim;
    engine::TemplateRef shell;
    engine::Ref<engine::GameObject> shellPos;
    float shellejectdelay = 0;
    int ammo = 200;
    // Equal to clipSize by default, so the clip starts full at 20 of 20.
    int currentammo = 20;
    int clipSize = 20;
    engine::Ref<engine::GameObject> muzzle;
    engine::Ref<engine::GameObject> muzzlesmoke;
    engine::Ref<engine::GameObject> clipShell;
    engine::Ref<engine::Camera> weaponcamera;
    engine::Ref<engine::GameObject> recoilCamera;
    float runXrotation = 20;
    float runYrotation = 0;
    engine::Vec3 runposition{0};
    engine::Vec3 wantedrotation{0};
    bool canaim = true;
    bool canfire = true;
    bool canreload = true;
    bool retract = false;
    bool isreloading = false;
    bool canfire2 = true;
    bool isguarding = false;
    bool lastguarding = false;
    engine::Ref<engine::GameObject> grenadethrower;
    engine::Ref<engine::GameObject> meleeweapon;
    engine::Ref<engine::GameObject> rayfirer;
    engine::Ref<engine::GameObject> player;
    engine::Ref<raycastfire> weaponfirer;
    engine::Ref<playercontroller> playercontrol;
    engine::Ref<weaponselector> inventory;
    engine::Ref<engine::GameObject> cameracontroller;
    engine::Ref<engine::Animation> myanimation;
    float smoothdamping = 2;
    float recoil = 5;

    static void bind(engine::ClassInfo<shield>& c);

    void onstart();
    void doNormal();
    void doRetract();
    void pickAmmo(int inventoryAmmo);
    void fire();
    void reload();
    // A routine can suspend and resume in a later frame, so a field tested before a wait may have
    // changed after it. The waits below are taken by value, which gives each routine its own copy
    // once the caller has returned.
    engine::Routine doguard();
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

private:
    void blendFieldsOfView(float dt);
    void grenadeAndMelee();
    void choosePose(float step);
    void emptyClip();
    void trigger();
    bool clipPlaying() const;
    void play(const engine::AnimationClipRef& clip);
    void copyIntoFirer();
    void setCrosshair(bool on);
    bool playerRunning() const;
    void lockForReload(bool locked);
    // Separate from isreloading, since a reload can be past its fill and still be running.
    bool refilled_ = false;  // the running reload has already filled the clip
};
