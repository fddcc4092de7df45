/*
 * Each frame works out one turn in degrees, from the finger's horizontal movement or the idle
 * spin, limits it if maxAngle is set, and applies it about the model's own vertical axis.
 */
#include "game/frontend/CharacterRotation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

void CharacterRotation::bind(engine::ClassInfo<CharacterRotation>& c) {
    c.field("speed", &CharacterRotation::speed).field("maxAngle", &CharacterRotation::maxAngle);
}

void CharacterRotation::update() {
    const float dt = engine::Time::deltaTime();
    float degrees = speed * kIdleFactor * dt;
    bool idle = true;
    if (engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::getTouch(0);
        if (touch.phase == engine::TouchPhase::Moved) {
            degrees = touch.deltaPosition.x * speed * kDragFactor * dt;
            idle = false;
        }
    }
    if (maxAngle > 0) {
        if (idle) degrees *= idleSign_;
        const float wanted = turned_ + degrees;
        const float next = std::clamp(wanted, -maxAngle, maxAngle);
        // With maxAngle 10, an idle step of 0.02 from 9.99 wants 10.01, is cut to 10 and reverses
        // the sway; a drag into the limit leaves the sway's direction alone.
        if (idle && next != wanted) idleSign_ = -idleSign_;
        degrees = next - turned_;
        turned_ = next;
    }
    transform()->rotate(engine::Vec3(0, 1, 0), degrees, engine::Space::Self);
}
