/*
 * Turns input into the soldier's movement once per frame. update takes the camera's yaw as the
 * walking frame, then the ladder or the ground branch fills moveDirection, which is scaled by
 * frame time and given to the character controller. moveDirection.y lives on between ground-branch
 * frames to carry jumps and falls, while x and z are rewritten. The looping step source doubles as
 * a signal: landing and hurt sounds play only while it is silent. Crouching is one flag, which
 * grounded frames apply to the controller, hit box, aim point and camera target.
 */
#include "game/player/playercontroller.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/player/HeldWeapons.h"
#include "game/player/PlayerHealth.h"
#include "game/player/playerrotate.h"

using engine::Input;
using engine::Time;
using engine::Vec3;

void playercontroller::bind(engine::ClassInfo<playercontroller>& c) {
    using P = playercontroller;
    c.field("mycamera", &P::mycamera)
        .field("jumpHeight", &P::jumpHeight)
        .field("jumpinterval", &P::jumpinterval)
        .field("nextjump", &P::nextjump)
        .field("maxhitpoints", &P::maxhitpoints)
        .field("hitpoints", &P::hitpoints)
        .field("regen", &P::regen)
        .field("healthtext", &P::healthtext)
        .field("hurtsounds", &P::hurtsounds)
        .field("painflashtexture", &P::painflashtexture)
        .field("alpha", &P::alpha)
        .field("recoilCamera", &P::recoilCamera)
        .field("gravity", &P::gravity)
        .field("rotatespeed", &P::rotatespeed)
        .field("normalspeed", &P::normalspeed)
        .field("runspeed", &P::runspeed)
        .field("crouchspeed", &P::crouchspeed)
        .field("crouchHeight", &P::crouchHeight)
        .field("normalHeight", &P::normalHeight)
        .field("crouching", &P::crouching)
        .field("camerahighposition", &P::camerahighposition)
        .field("cameralowposition", &P::cameralowposition)
        .field("dampTime", &P::dampTime)
        .field("moveAmount", &P::moveAmount)
        .field("smoothSpeed", &P::smoothSpeed)
        .field("climbladder", &P::climbladder)
        .field("climbspeed", &P::climbspeed)
        .field("canclimb", &P::canclimb)
        .field("running", &P::running)
        .field("canrun", &P::canrun)
        .field("canrun2", &P::canrun2)
        .field("myAudioSource", &P::myAudioSource)
        .field("myAudioSource2", &P::myAudioSource2)
        .field("walkloop", &P::walkloop)
        .field("runloop", &P::runloop)
        .field("crouchloop", &P::crouchloop)
        .field("climbloop", &P::climbloop)
        .field("jumpclip", &P::jumpclip)
        .field("landclip", &P::landclip)
        .field("falldamage", &P::falldamage)
        .field("falltreshold", &P::falltreshold)
        .field("Deadplayer", &P::Deadplayer)
        .field("hideselectedweapon", &P::hideselectedweapon)
        .field("weaponroot", &P::weaponroot)
        .field("head", &P::head)
        .field("mask", &P::mask)
        .field("playerRoot", &P::playerRoot)
        .field("hitBody", &P::hitBody)
        .field("aimPoint", &P::aimPoint)
        .method("Damage", &P::Damage)
        .method("crouchcheck", &P::crouchcheck)
        .method("OnMove", &P::OnMove)
        .method("OnMoveEnd", &P::OnMoveEnd);
}

void playercontroller::awake() {
    reference = engine::GameObject::create("reference")->transform();
    if (weaponroot) weaponanimator = weaponroot->getComponentInChildren<engine::Animator>();
    if (head) headanimator = head->getComponentInChildren<engine::Animator>();
    controller = getComponent<engine::CharacterController>();
    rotatescript = getComponent<playerrotate>();
    // HeldWeapons is cross-cast to Component so that a Ref can hold it; setWeaponsHidden casts it
    // back. Without a selector the Ref is null and hiding does nothing.
    inventory = dynamic_cast<engine::Component*>(getComponent<HeldWeapons>());
    // The standing sizes are recorded once here because followHeight scales from them.
    if (hitBody) {
        standingBodyCenter_ = hitBody->center();
        standingBodySize_ = hitBody->size();
    }
    if (aimPoint) standingAimHeight_ = aimPoint->localPosition().y;
}

void playercontroller::followHeight(float height) {
    const float k = normalHeight > 0 ? height / normalHeight : 1.f;
    if (hitBody) {
        hitBody->setCenter(
            {standingBodyCenter_.x, standingBodyCenter_.y * k, standingBodyCenter_.z});
        hitBody->setSize({standingBodySize_.x, standingBodySize_.y * k, standingBodySize_.z});
    }
    if (aimPoint) {
        engine::Vec3 p = aimPoint->localPosition();
        aimPoint->setLocalPosition({p.x, standingAimHeight_ * k, p.z});
    }
}

// The reference object was created by awake as an object of its own, so it is destroyed here along
// with the soldier.
void playercontroller::onDestroy() {
    if (reference) engine::destroy(reference->gameObject());
}

void playercontroller::start() {
    speed = normalspeed;
    if (painflashtexture) painflashtexture->crossFadeAlpha(0, 0, false);
    cameranextposition = camerahighposition;
    if (playerRoot) playerRoot->transform()->setLocalRotation(engine::Quat(1, 0, 0, 0));
}

// The order matters: the walking frame and local velocity feed the branches, and the branches set
// moveDirection and the camera target used after them. Without a controller nothing runs,
// regeneration included.
void playercontroller::update() {
    if (!controller) return;
    const float dt = Time::deltaTime();
    walkingFrame();
    const float h = Input::getAxisRaw("Horizontal");
    const float v = Input::getAxisRaw("Vertical");
    // Measured in the body's axes before this frame's move; it decides running, step sounds and
    // the animators' speed.
    localvelocity = transform()->inverseTransformDirection(controller->velocity());
    // A ladder takes over only off the ground, so a soldier standing at its foot still walks and
    // must jump to start climbing.
    if (climbladder && !controller->isGrounded() && canclimb) {
        ladderBranch(v, dt);
    } else {
        groundBranch(h, v, dt);
    }
    cameraHeight(dt);
    animators(controller->isGrounded());
    controller->move(moveDirection * dt);
    landingSounds();
    hitPoints(dt);
}

// Only yaw is copied, so looking up or down does not tilt or slow the walk.
void playercontroller::walkingFrame() {
    if (!reference) return;
    const float yaw = mycamera ? mycamera->eulerAngles().y : 0.f;
    reference->setEulerAngles({0, yaw, 0});
    forward = reference->forward();
    // A quarter turn of forward on the ground plane: (0, 0, 1) gives (1, 0, 0).
    right = Vec3(forward.z, 0, -forward.x);
}

// Speed relative to the current target speed; callers treat 0.1 as the line between moving and
// still. At speed 4 that is 0.4 units per second, at 8 it is 0.8. Zero speed reads as still.
float playercontroller::speedRatio() const {
    return speed > 0 ? glm::length(localvelocity) / speed : 0.f;
}

void playercontroller::ladderBranch(float v, float dt) {
    setWeaponsHidden(true);
    crouching = false;
    airTime = 0;
    if (speedRatio() >= 0.1f) {
        playLoop(climbloop);
    } else if (myAudioSource) {
        myAudioSource->stop();
    }
    const Vec3 toLadder = ladderposition - transform()->position();
    // Pulls the soldier onto the ladder's line; within 0.05 units the pull stops, so it does not
    // overshoot back and forth.
    addVector = glm::length(toLadder) > 0.05f ? engine::math::normalizeSafe(toLadder) : Vec3(0);
    // The turn script writes the body's yaw each frame and would work against the rotation towards
    // the ladder below.
    if (rotatescript) rotatescript->setEnabled(false);
    targetDirection = engine::math::normalizeSafe(v * climbdirection) + addVector;
    // Replaces all three components, so gravity has no part in climbing. The climb and the pull
    // are summed without normalising, so a soldier off the line moves faster than climbspeed.
    moveDirection = targetDirection * climbspeed;
    const engine::Quat facing = engine::math::lookRotation(ladderforward, {0, 1, 0});
    transform()->setRotation(engine::math::nlerp(transform()->rotation(), facing, 8 * dt));
}

void playercontroller::groundBranch(float h, float v, float dt) {
    setWeaponsHidden(false);
    if (rotatescript) rotatescript->setEnabled(true);
    // Normalised so that a diagonal, h = 1 and v = 1, is no faster than walking straight.
    targetDirection = engine::math::normalizeSafe(h * right + v * forward);
    targetVelocity = targetDirection;
    // This step comes before running and speed are worked out, because it may change crouching and
    // sets canrun and canrun2.
    if (controller->isGrounded()) {
        groundedStep();
    } else {
        airTime += dt;
        moveDirection.y -= gravity * dt;
        nextjump = Time::time() + jumpinterval;  // no jump right after landing
        pauseSteps();
    }
    // Needs real forward motion from the previous move, so running starts only once the soldier is
    // already walking forwards, and never when backing away.
    running = Input::getButton("Fire2") && canrun && canrun2 && localvelocity.z > 0.5f;
    speed = running ? runspeed : crouching ? crouchspeed : normalspeed;
    moveDirection.x = targetVelocity.x * speed;
    moveDirection.z = targetVelocity.z * speed;
}

void playercontroller::groundedStep() {
    airTime = 0;
    if (Input::getButtonDown("Crouch")) crouchcheck();
    const float height = crouching ? crouchHeight : normalHeight;
    controller->setHeight(height);
    // Half the height keeps the capsule's foot at the same place: height 2 is centred at 1, height
    // 1 at 0.5.
    controller->setCenter({0, height / 2, 0});
    followHeight(height);
    // Set only on grounded frames here, so the values hold in the air: a soldier who leaves the
    // ground crouched cannot take a ladder until an upright step on the ground.
    canrun = canrun2 = canclimb = !crouching;
    cameranextposition = crouching ? cameralowposition : camerahighposition;
    jumpStep();
    footsteps();
}

void playercontroller::jumpStep() {
    if (Input::getButton("Jump") && Time::time() > nextjump) {
        // jumpHeight is used as an upward speed, not a distance: 2 against gravity 20 rises about
        // 2 * 2 / (2 * 20) = 0.1 units.
        moveDirection.y = jumpHeight;
        nextjump = Time::time() + jumpinterval;
        if (myAudioSource && jumpclip) myAudioSource->playOneShot(jumpclip);
        setJump(true);
        // Jumping also stands the soldier up if there is headroom; the controller's height follows
        // on the next grounded frame.
        if (crouching) crouchcheck();
    } else {
        setJump(false);
    }
}

void playercontroller::setJump(bool on) {
    if (weaponanimator) weaponanimator->setBool("jump", on);
    if (headanimator) headanimator->setBool("jump", on);
}

// Uses the speed chosen in the previous frame, since groundBranch sets the new one after this
// call.
void playercontroller::footsteps() {
    if (speedRatio() < 0.1f) return pauseSteps();
    if (!myAudioSource) return;
    Clip clip = myAudioSource->clip();
    // Exact float comparison works because speed is assigned straight from these same fields.
    if (speed == runspeed) {
        if (clip == walkloop || clip == crouchloop) clip = runloop;
    } else if (speed == crouchspeed) {
        if (clip == walkloop || clip == runloop) clip = crouchloop;
    } else {
        clip = walkloop;
    }
    playLoop(clip);
}

// Called every frame, so it touches the clip only on a change and starts playback only when
// stopped; otherwise the loop would restart each frame.
void playercontroller::playLoop(const Clip& clip) {
    if (!myAudioSource) return;
    if (myAudioSource->clip() != clip) myAudioSource->setClip(clip);
    myAudioSource->setLoop(true);
    if (!myAudioSource->isPlaying()) myAudioSource->play();
}

void playercontroller::pauseSteps() {
    if (myAudioSource && myAudioSource->isPlaying()) myAudioSource->pause();
}

void playercontroller::setWeaponsHidden(bool hidden) {
    if (auto* held = dynamic_cast<HeldWeapons*>(inventory.get())) held->setWeaponsHidden(hidden);
}

void playercontroller::cameraHeight(float dt) {
    engine::Camera* main = engine::Camera::main();
    engine::Transform* cam = main ? main->transform() : recoilCamera.get();
    if (!cam) return;
    Vec3 p = cam->localPosition();
    // Closes a share of the remaining gap each frame: at 0.02 s, 8 percent, so going from 1.75 to
    // 0.9 first moves 0.068.
    p.y = engine::math::lerp(p.y, cameranextposition, 4 * dt);
    cam->setLocalPosition(p);
}

void playercontroller::animators(bool grounded) {
    const float moving = glm::length(localvelocity);
    for (auto* a : {weaponanimator.get(), headanimator.get()}) {
        if (!a) continue;
        a->setBool("grounded", grounded);
        a->setFloat("speed", moving, dampTime, 0.1f);
    }
}

void playercontroller::landingSounds() {
    const bool grounded = controller->isGrounded();
    if (prevGrounded && !grounded) {
        if (myAudioSource2 && jumpclip) myAudioSource2->playOneShot(jumpclip);
    }
    if (!prevGrounded && grounded) {
        // groundBranch pauses the steps in airborne frames, which is what lets this test pass
        // after a fall.
        const bool stepsSilent = !myAudioSource || !myAudioSource->isPlaying();
        if (stepsSilent && Time::time() > nextcheck && myAudioSource2 && landclip) {
            myAudioSource2->playOneShot(landclip);
        }
        // Every landing restarts the wait, heard or not: after one at 10.0 s, another at 10.5 s is
        // silent and moves the limit to 11.3 s.
        nextcheck = Time::time() + 0.8f;
    }
    prevGrounded = grounded;
}

// 1000 shows as "100", and 985 as "98" because 98.5 goes to the even neighbour.
std::string playercontroller::healthLabel(float hp) {
    return std::to_string(static_cast<long long>(std::nearbyint(hp / 10)));
}

void playercontroller::hitPoints(float dt) {
    if (hitpoints < maxhitpoints) hitpoints += regen * dt;
    if (healthtext) healthtext->setText(healthLabel(hitpoints));
    // The flash grows as points fall: 1000 gives alpha 0, 750 gives 0.25.
    if (painflashtexture) painflashtexture->crossFadeAlpha(1 - hitpoints / 1000, 0.5f, false);
}

void playercontroller::Damage(float damage) {
    const bool stepsSilent = !myAudioSource || !myAudioSource->isPlaying();
    // Points are tested before the loss, so the blow that takes them below zero can still be
    // heard; later ones are silent until regeneration brings them back to zero.
    if (stepsSilent && hitpoints >= 0 && myAudioSource2 && !hurtsounds.empty()) {
        const int n = int(hurtsounds.size());
        // Never the same sound twice running: the one played goes to entry 0, out of the draw.
        const int a = n > 1 ? engine::Random::range(1, n) : 0;
        const Clip played = hurtsounds[size_t(a)];
        myAudioSource2->setPitch(0.9f + engine::Random::value() * 0.1f);
        if (played) myAudioSource2->playOneShot(played);
        // The played clip swaps places with entry 0: drawing index 2 from A, B, C plays C and
        // leaves C, B, A.
        hurtsounds[size_t(a)] = hurtsounds[0];
        hurtsounds[0] = played;
    }
    hitpoints -= damage;
    // Burning zones and flames hurt through this message alone; the stage's health is the one
    // the player sees and dies by.
    if (auto* relay = getComponent<PlayerHealth>()) relay->DamagePlayer1(damage);
}

// The upward ray guards both directions, so under a low ceiling the soldier can neither crouch nor
// stand up.
void playercontroller::crouchcheck() {
    if (!engine::Physics::raycast(transform()->position(), {0, 1, 0}, kCrouchClearance, mask)) {
        crouching = !crouching;
    }
}

void playercontroller::OnMove(Vec3 axis) {
    engine::Log::info(" x " + std::to_string(axis.x) + "  y  " + std::to_string(axis.y));
    hor1 = axis.x;
    vert1 = axis.y;
}

void playercontroller::OnMoveEnd() {
    hor1 = vert1 = 0;
}
