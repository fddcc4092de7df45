/*
 * Picks one angle per frame: the idle spin, unless the first touch has moved and its horizontal
 * travel replaces it.
 */
#include "game/frontend/CharacterRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

void CharacterRotation::bind(engine::ClassInfo<CharacterRotation>& c) {
    c.field("speed", &CharacterRotation::speed);
}

void CharacterRotation::update() {
    const float dt = engine::Time::deltaTime();
    float degrees = speed * kIdleFactor * dt;
    if (engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::getTouch(0);
        if (touch.phase == engine::TouchPhase::Moved) {
            // A deltaPosition.x of 10 at speed 2 in a 0.02 s frame gives -0.32 degrees.
            degrees = touch.deltaPosition.x * speed * kDragFactor * dt;
        }
    }
    transform()->rotate(engine::Vec3(0, 1, 0), degrees, engine::Space::Self);
}
