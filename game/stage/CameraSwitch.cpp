/*
 * Starts with cam2 off, swaps the two cameras on switch2Cam2, and 2 s later sends FadeIN to its
 * own object; an unset camera is skipped.
 */
#include "game/stage/CameraSwitch.h"

#include "engine/core/GameObject.h"

void CameraSwitch::bind(engine::ClassInfo<CameraSwitch>& c) {
    c.field("cam1", &CameraSwitch::cam1)
        .field("cam2", &CameraSwitch::cam2)
        .method("switch2Cam2", &CameraSwitch::switch2Cam2)
        .method("startMission", &CameraSwitch::startMission);
}

void CameraSwitch::start() {
    if (cam2) cam2->setEnabled(false);
}

void CameraSwitch::switch2Cam2() {
    if (cam2) cam2->setEnabled(true);
    // Goes off after cam2 is on, so the swap has no moment with both disabled.
    if (cam1) cam1->setEnabled(false);
    invoke("startMission", 2);
}

void CameraSwitch::startMission() {
    sendMessage("FadeIN");
}
