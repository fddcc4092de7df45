/*
 * Tilts the model against the turns of the yrotator and xrotator transforms, then lets it settle
 * back. start() stores the rest rotation and the first angles; each update() runs one spring per
 * axis and adds both offsets to that rest rotation.
 */
#include "game/weapons/gunSpring.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void gunSpring::bind(engine::ClassInfo<gunSpring>& c) {
    c.field("yrotator", &gunSpring::yrotator)
        .field("xrotator", &gunSpring::xrotator)
        .field("rotateamount", &gunSpring::rotateamount)
        .field("speed", &gunSpring::speed)
        .field("VelocityThreshold", &gunSpring::VelocityThreshold)
        .field("PositionThreshold", &gunSpring::PositionThreshold);
}

void gunSpring::start() {
    startRotation = transform()->localEulerAngles();
    // Without a first reading, the opening frame would count the whole look angle as one turn.
    if (yrotator) oldY = yrotator->localEulerAngles().y;
    if (xrotator) oldX = xrotator->localEulerAngles().x;
}

void gunSpring::update() {
    float dt = engine::Time::deltaTime();
    if (yrotator) {
        curY = yrotator->localEulerAngles().y;
        spring(curY, oldY, velocityY, y, yposition, dt);
    }
    if (xrotator) {
        curX = xrotator->localEulerAngles().x;
        spring(curX, oldX, velocityX, x, xposition, dt);
    }
    wantedRotation =
        startRotation + engine::Vec3{xposition * rotateamount, yposition * rotateamount, 0};
    transform()->setLocalEulerAngles(wantedRotation);
}

void gunSpring::spring(float current, float& old, float& velocity, float& state, float& position,
                       float dt) const {
    velocity = engine::math::deltaAngle(old, current);
    old = current;
    // From rest, a 10 degree turn gives state -8; at speed 1 and dt 0.02 position becomes -0.16, a
    // tilt of -1.6 degrees at rotateamount 10.
    state = ((state - velocity) - 1.1f * position) * 0.8f;
    position = std::clamp(position + speed * dt * state, -0.3f, 0.3f);
    // Both must be small: a swing crossing the middle has a small position but is still moving.
    if (std::abs(state) < VelocityThreshold && std::abs(position) < PositionThreshold) {
        state = 0;
        position = 0;
    }
}
