/*
 * Feeds the player's controller with climbing data for as long as it stays in the trigger. The
 * direction and rotation are worked out once in start, while the position is computed again on
 * each stay call from the player's current height. Leaving the trigger clears only the climbing
 * flag; the other values stay as last written.
 */
#include "game/weapons/Ladder.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/player/playercontroller.h"

void Ladder::bind(engine::ClassInfo<Ladder>& c) {
    c.field("test", &Ladder::test)
        .field("ladderTop", &Ladder::ladderTop)
        .field("ladderBottom", &Ladder::ladderBottom);
}

// When an end is unset or both ends coincide, direction keeps its default of straight up, which
// also avoids dividing by zero.
void Ladder::start() {
    myrotation = transform()->rotation();
    if (ladderTop && ladderBottom) {
        engine::Vec3 d = ladderTop->position() - ladderBottom->position();
        float len = glm::length(d);
        if (len > 0) direction = d / len;
    }
}

// Needs both ends set; onTriggerStay checks that first. The position is found by similar
// triangles: with the bottom at (0, 0, 0), the top at (3, 10, 4) and y = 5, lengthDiagonal is 5,
// lengthB is 2.5 and the result is (1.5, 5, 2). The height is not clamped, so a y above the top
// continues along the same slope.
engine::Vec3 Ladder::positionAtHeight(float y) {
    ControllerY = y;
    engine::Vec3 top = ladderTop->position();
    engine::Vec3 bottom = ladderBottom->position();
    delta = top - bottom;
    lengthDiagonal = std::sqrt(delta.x * delta.x + delta.z * delta.z);
    // Level ends (no rise) have no height to follow: stay at the bottom.
    if (lengthDiagonal == 0 || delta.y == 0) {
        // A vertical ladder also comes here: its horizontal length is 0 and could not serve as a
        // divisor below.
        wantedX = bottom.x;
        wantedZ = bottom.z;
    } else {
        lengthB = lengthDiagonal * (ControllerY - bottom.y) / delta.y;
        wantedX = bottom.x + delta.x * lengthB / lengthDiagonal;
        wantedZ = bottom.z + delta.z * lengthB / lengthDiagonal;
    }
    wantedLadderposition = {wantedX, ControllerY, wantedZ};
    return wantedLadderposition;
}

void Ladder::onTriggerStay(engine::Collider* other) {
    if (!other || !other->gameObject()->compareTag("Player")) return;
    auto* soldier = other->gameObject()->getComponent<playercontroller>();
    if (!soldier || !ladderTop || !ladderBottom) return;
    test = true;
    soldier->climbdirection = direction;
    soldier->climbladder = true;
    soldier->ladderposition = positionAtHeight(other->transform()->position().y);
    soldier->ladderforward = -transform()->forward();
    soldier->ladderRotation = myrotation;
}

void Ladder::onTriggerExit(engine::Collider* other) {
    if (!other || !other->gameObject()->compareTag("Player")) return;
    test = false;
    if (auto* soldier = other->gameObject()->getComponent<playercontroller>()) {
        soldier->climbladder = false;
    }
}
