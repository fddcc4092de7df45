/*
 * Slides its object between listed positions and ducks a first-person root. Button handlers set
 * positionToMove or crouchPosToMove together with a flag, and update blends toward that goal frame
 * by frame. A step goes to the neighbouring list entry and leaves its flag set, while the hold
 * handlers aim at fixed entries until released clears the flag. The agent is switched on for
 * moves, and a delayed setNavmeshOff switches it off after a release or a placement. awake has to
 * run before start, because start reads the capsule that awake looks up.
 */
#include "game/player/PlayerMovementController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using engine::Time;
using engine::Vec3;

void PlayerMovementController::bind(engine::ClassInfo<PlayerMovementController>& c) {
    using P = PlayerMovementController;
    c.field("playerPositions", &P::playerPositions)
        .field("currentIndex", &P::currentIndex)
        .field("delay", &P::delay)
        .field("swayObj", &P::swayObj)
        .field("moveTex", &P::moveTex)
        .field("downTex", &P::downTex)
        .field("isStanding", &P::isStanding)
        .field("fpsRoot", &P::fpsRoot)
        .field("speed", &P::speed)
        .method("leftPressed", &P::leftPressed)
        .method("RightPressed", &P::RightPressed)
        .method("LeftDown", &P::LeftDown)
        .method("rightDown", &P::rightDown)
        .method("leftUp", &P::leftUp)
        .method("rightUp", &P::rightUp)
        .method("crouchPressed", &P::crouchPressed)
        .method("setNavmeshOff", &P::setNavmeshOff);
}

void PlayerMovementController::awake() {
    agent_ = getComponent<engine::NavMeshAgent>();
    capsule_ = getComponent<engine::CapsuleCollider>();
}

// Saves the standing root position and capsule shape before a duck can change them; crouchPressed
// restores exactly these values.
void PlayerMovementController::start() {
    // A step and a duck are allowed at once.
    lastMovementTime = Time::time() - 4;
    lastCrouchTime = Time::time() - 2;
    if (fpsRoot) originalFPSPos = fpsRoot->transform()->localPosition();
    if (capsule_) {
        originalCollheight = capsule_->height();
        originalCollCenter = capsule_->center();
    }
}

void PlayerMovementController::update() {
    if (updatePosition) {
        // Each frame covers a share of the distance still left, so the move slows as it nears the
        // target: at speed 1 and a 0.02 s frame, 2% of the remainder.
        weight = Time::deltaTime() * speed;
        // The target is a world position: blend in the parent's space.
        engine::Transform* parent = transform()->parent();
        const Vec3 target = parent ? parent->inverseTransformPoint(positionToMove) : positionToMove;
        transform()->setLocalPosition(
            engine::math::lerp(transform()->localPosition(), target, weight));
    }
    if (updatecrouchPosition) {
        // Once kRootMoveTime has passed, the root stays where the blend left it. kCrouchGap is
        // shorter, so a press 1.2 s into a duck turns the blend around and restarts this clock.
        if (Time::time() - lastCrouchTime >= kRootMoveTime) {
            updatecrouchPosition = false;
        } else if (fpsRoot) {
            engine::Transform* root = fpsRoot->transform();
            root->setLocalPosition(
                engine::math::lerp(root->localPosition(), crouchPosToMove, kRootBlend));
        }
    }
}

engine::Transform* PlayerMovementController::positionAt(int id) const {
    if (id < 0 || id >= int(playerPositions.size())) return nullptr;
    return playerPositions[size_t(id)].get();
}

void PlayerMovementController::leftPressed() {
    step(-1);
}

void PlayerMovementController::RightPressed() {
    step(1);
}

void PlayerMovementController::step(int direction) {
    const int n = int(playerPositions.size());
    // A refused press leaves lastMovementTime alone, so repeated tapping does not lengthen the
    // wait.
    if (n == 0 || Time::time() - lastMovementTime < delay) return;
    // With three positions, index 1 steps right to 2, and the next right press stops here because
    // 2 >= 2.
    if (direction < 0 ? currentIndex <= 0 : currentIndex >= n - 1) return;
    const int next = std::clamp(currentIndex + direction, 0, n - 1);
    engine::Transform* from = positionAt(std::clamp(currentIndex, 0, n - 1));
    engine::Transform* to = positionAt(next);
    if (!from || !to || from->position() == to->position()) return;
    if (moveTex) moveTex->setActive(false);
    currentIndex = next;
    lastMovementTime = Time::time();
    positionToMove = to->position();
    updatePosition = true;
    setAgent(true);
}

// Unlike step, this leaves currentIndex and the delay clock untouched, so a hold does not change
// which entry the next step counts from.
void PlayerMovementController::moveTo(int id) {
    engine::Transform* to = positionAt(id);
    if (!to) return;
    positionToMove = to->position();
    updatePosition = true;
}

void PlayerMovementController::LeftDown() {
    moveTo(0);
}

void PlayerMovementController::rightDown() {
    moveTo(2);
}

void PlayerMovementController::released() {
    updatePosition = false;
    setAgent(true);
    invoke("setNavmeshOff", 0.6f);
}

void PlayerMovementController::leftUp() {
    released();
}

void PlayerMovementController::rightUp() {
    released();
}

void PlayerMovementController::crouchPressed() {
    if (Time::time() - lastCrouchTime < kCrouchGap) return;
    if (isStanding) {
        if (downTex) downTex->transform()->setLocalScale({1, -1, 1});
        // A local position for the root, not an offset from originalFPSPos.
        crouchPosToMove = {0, -2.6f, 0};
        if (capsule_) {
            capsule_->setHeight(1);
            capsule_->setCenter({originalCollCenter.x, -1.2f, originalCollCenter.z});
        }
    } else {
        if (downTex) downTex->transform()->setLocalScale({1, 1, 1});
        crouchPosToMove = originalFPSPos;
        if (capsule_) {
            capsule_->setHeight(originalCollheight);
            capsule_->setCenter(originalCollCenter);
        }
    }
    lastCrouchTime = Time::time();
    updatecrouchPosition = true;
    isStanding = !isStanding;
}

void PlayerMovementController::setPlayerPositions(
    const std::vector<engine::Ref<engine::Transform>>& list) {
    playerPositions = list;
}

void PlayerMovementController::setPlayerAtIndex(engine::Transform* t, int id) {
    setAgent(false);
    currentIndex = id;
    // A null t or an id without an entry skips only the placement; currentIndex and the agent are
    // still updated.
    if (engine::Transform* p = positionAt(id); p && t) t->setLocalPosition(p->localPosition());
    invoke("setNavmeshOff", 2);
    setAgent(true);
}

void PlayerMovementController::setNavmeshOff() {
    setAgent(false);
}

void PlayerMovementController::setAgent(bool on) {
    if (agent_) agent_->setEnabled(on);
}
