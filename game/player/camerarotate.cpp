/*
 * Adds each frame's mouse movement to a stored pitch, clamps it and writes it to the camera's
 * local rotation, after handling the cursor key. The pitch is kept in rotationY and not read back
 * from the transform, so the limits apply to one continuous number.
 */
#include "game/player/camerarotate.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "game/data/Constants.h"
#include "game/player/TouchLook.h"

using engine::Cursor;
using engine::CursorLockMode;

void camerarotate::bind(engine::ClassInfo<camerarotate>& c) {
    c.field("sensitivityY", &camerarotate::sensitivityY)
        .field("minimumY", &camerarotate::minimumY)
        .field("maximumY", &camerarotate::maximumY)
        .field("rotationY", &camerarotate::rotationY)
        .field("aimSens", &camerarotate::aimSens)
        .field("normalSens", &camerarotate::normalSens)
        .field("speed", &camerarotate::speed)
        .field("smooth", &camerarotate::smooth)
        .field("stop", &camerarotate::stop)
        .method("dorecoil", &camerarotate::dorecoil);
}

void camerarotate::dorecoil(float) {}

void camerarotate::update() {
    cursor();
    sensitivityY = (engine::Input::getButton("Aim") ? aimSens : normalSens) *
                   TouchLook::clampedSetting(Constants::getSensitivity());
    // With axis 10, sensitivity 6, smooth 0.5, speed 1 and a 0.02 s frame, the pitch gains 0.6
    // degrees.
    rotationY += engine::Input::getAxis("Mouse Y1") * sensitivityY * smooth *
                 engine::Time::deltaTime() * speed;
    // std::clamp needs minimumY to be no greater than maximumY.
    rotationY = std::clamp(rotationY, minimumY, maximumY);
    // Yaw is kept as found and roll is forced to zero.
    const float yaw = transform()->localEulerAngles().y;
    transform()->setLocalEulerAngles({-rotationY, yaw, 0});
}

void camerarotate::cursor() {
    // One flip per press: flipping every frame the key is held left the result to chance.
    if (engine::Input::getKeyDown(engine::KeyCode::Escape)) stop = !stop;
    // The setters run only when the state differs, so holding a mode costs no repeated calls.
    if (stop) {
        if (Cursor::lockState() != CursorLockMode::Confined)
            Cursor::setLockState(CursorLockMode::Confined);
        if (!Cursor::visible()) Cursor::setVisible(true);
    } else if (Cursor::lockState() != CursorLockMode::None) {
        Cursor::setLockState(CursorLockMode::None);
    }
}
