#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

class playerrotate;

// The soldier on foot: walks, runs, crouches, jumps and climbs ladders on its character
// controller from the named touch-input axes and buttons, plays its step, jump and landing
// sounds, drives the view-model animators and keeps a regenerating hit-point counter of its own
// (the stage's health is elsewhere; this one only answers the "Damage" message).
class playercontroller : public engine::Behaviour {
public:
    using TransformRef = engine::Ref<engine::Transform>;
    using Clip = engine::AudioClipRef;

    TransformRef mycamera;   // its yaw sets the walking frame
    TransformRef reference;  // empty object made at creation, holds the walking frame
    float jumpHeight = 2;
    float jumpinterval = 1.5f;
    float nextjump = 1.2f;
    float maxhitpoints = 1000;
    float hitpoints = 1000;
    float regen = 100;
    engine::Ref<engine::Text> healthtext;
    std::vector<Clip> hurtsounds;  // entry 0 is the one played last
    engine::Ref<engine::RawImage> painflashtexture;
    float alpha = 0;
    TransformRef recoilCamera;
    float gravity = 20;
    float rotatespeed = 4;
    float speed = 0;
    float normalspeed = 4, runspeed = 8, crouchspeed = 1;
    float crouchHeight = 1, normalHeight = 2;
    bool crouching = false;
    float camerahighposition = 1.75f, cameralowposition = 0.9f;
    float cameranewpositionY = 0;
    engine::Vec3 cameranewposition{0};
    float cameranextposition = 0;
    float dampTime = 2;
    float moveAmount = 0, smoothSpeed = 2;
    engine::Vec3 forward{0, 0, 1}, right{0};
    engine::Vec3 moveDirection{0};
    float movespeed = 0;
    engine::Vec3 localvelocity{0};
    bool climbladder = false;  // set by a ladder zone
    engine::Quat ladderRotation{1, 0, 0, 0};
    engine::Vec3 ladderposition{0}, ladderforward{0, 0, 1}, climbdirection{0, 1, 0};
    float climbspeed = 2;
    bool canclimb = true;
    engine::Vec3 addVector{0};
    bool running = false, canrun = true, canrun2 = true;
    engine::Ref<engine::AudioSource> myAudioSource;   // looped steps
    engine::Ref<engine::AudioSource> myAudioSource2;  // one-shots
    Clip walkloop, runloop, crouchloop, climbloop, jumpclip, landclip;
    engine::Vec3 targetDirection{0}, targetVelocity{0};
    float falldamage = 0, airTime = 0, falltreshold = 2;
    bool prevGrounded = false;
    TransformRef Deadplayer;
    bool hideselectedweapon = false;
    TransformRef weaponroot, head;
    engine::Ref<engine::Animator> weaponanimator, headanimator;
    int mask = -1;  // layers that block crouching and standing up
    engine::Ref<engine::CharacterController> controller;
    engine::Ref<playerrotate> rotatescript;
    engine::Ref<engine::Component> inventory;  // the weapon selector, a HeldWeapons
    float nextcheck = 0;
    engine::Ref<engine::GameObject> playerRoot;
    float hor1 = 0, vert1 = 0;
    // The box enemy rounds strike and the point enemies aim at: both go down with the crouch,
    // in proportion to the controller's height, so a crouched soldier is a lower target.
    engine::Ref<engine::BoxCollider> hitBody;
    TransformRef aimPoint;

    static constexpr float kCrouchClearance = 2.2f;

    static void bind(engine::ClassInfo<playercontroller>& c);

    // The soldier's own damage intake ("Damage" message).
    void Damage(float damage);
    // Flips the crouch only when 2.2 units above the soldier are free.
    void crouchcheck();
    // Joystick move events of the scene; movement reads the named axes instead.
    void OnMove(engine::Vec3 axis);
    void OnMoveEnd();

    // hit points / 10 to the nearest whole number, halves to the even neighbour.
    static std::string healthLabel(float hitpoints);

    // Lifecycle.
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void followHeight(float height);
    engine::Vec3 standingBodyCenter_{0}, standingBodySize_{0};
    float standingAimHeight_ = 0;

public:
private:
    void walkingFrame();
    void ladderBranch(float v, float dt);
    void groundBranch(float h, float v, float dt);
    void groundedStep();
    void jumpStep();
    void footsteps();
    void setJump(bool on);
    void cameraHeight(float dt);
    void animators(bool grounded);
    void landingSounds();
    void hitPoints(float dt);
    float speedRatio() const;
    void playLoop(const Clip& clip);
    void pauseSteps();
    void setWeaponsHidden(bool hidden);
};
