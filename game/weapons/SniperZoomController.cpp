/*
 * Switches a list of model parts off and on with the scope, and passes a slider value on as a
 * message. ShowAim keeps a single named coroutine in play.
 */
#include "game/weapons/SniperZoomController.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"

void SniperZoomController::bind(engine::ClassInfo<SniperZoomController>& c) {
    c.field("objects", &SniperZoomController::objects)
        .method("ShowObjects", &SniperZoomController::ShowObjects)
        .method("ShowAim", &SniperZoomController::ShowAim)
        .method("SetZoomVal", &SniperZoomController::SetZoomVal);
}

void SniperZoomController::ShowObjects(bool val) {
    for (auto& go : objects) {
        if (go) go->setActive(val);
    }
}

void SniperZoomController::ShowAim(bool val) {
    // A zoom-out cancels a zoom-in still waiting, or the un-zoomed view would lose the model.
    stopCoroutine("showWithDelay");
    startCoroutine(showWithDelay(val), "showWithDelay");
}

void SniperZoomController::SetZoomVal(float val) {
    gameObject()->broadcastMessage("SetZoomSlider", val);
}

engine::Routine SniperZoomController::showWithDelay(bool val) {
    // Hiding waits 0.15 s, while showing happens at once.
    if (val) {
        co_await engine::seconds(0.15f);
        ShowObjects(false);
    } else {
        ShowObjects(true);
    }
    co_await engine::seconds(0.1f);
}

// A weapon put away while zoomed would otherwise come back with these parts still off.
void SniperZoomController::onDisable() {
    ShowObjects(true);
}
