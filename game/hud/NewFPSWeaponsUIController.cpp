/*
 * Passes the weapon panel's buttons and slider on as messages to the object held in wSelector, and
 * shows the zoom slider only while the scope is up. The handlers that need the selector go through
 * findSelector, which looks it up at start and again on a later press if it was not there yet.
 */
#include "game/hud/NewFPSWeaponsUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RefField.h"
#include "game/hud/NamedCalls.h"

void NewFPSWeaponsUIController::bind(engine::ClassInfo<NewFPSWeaponsUIController>& c) {
    c.field("wSelector", &NewFPSWeaponsUIController::wSelector)
        .field("ammoCount", &NewFPSWeaponsUIController::ammoCount)
        .field("joystick", &NewFPSWeaponsUIController::joystick)
        .field("zoomSlider", &NewFPSWeaponsUIController::zoomSlider)
        .field("scope", &NewFPSWeaponsUIController::scope)
        .method("AddAmoos", &NewFPSWeaponsUIController::AddAmoos)
        .method("ShowJoystick", &NewFPSWeaponsUIController::ShowJoystick)
        .method("ZoomPressed", &NewFPSWeaponsUIController::ZoomPressed)
        .method("ZoomSliderChanged", &NewFPSWeaponsUIController::ZoomSliderChanged);
}

void NewFPSWeaponsUIController::start() {
    findSelector();
}

// An unset scope counts as not aimed, so the slider is hidden. The state is compared first, so
// setActive runs on a change and not on each frame.
void NewFPSWeaponsUIController::lateUpdate() {
    if (!zoomSlider) return;
    const bool aimed = scope && scope->activeSelf();
    if (zoomSlider->activeSelf() != aimed) zoomSlider->setActive(aimed);
}

// The reference is kept once found. While it is empty each call searches again, and since findWith
// returns active objects, a hidden soldier is missed until it is shown.
bool NewFPSWeaponsUIController::findSelector() {
    if (wSelector) return true;
    if (engine::GameObject* go = NamedCalls::findWith("weaponselector")) wSelector = go;
    if (!wSelector) engine::Log::info("wSelector not found");
    return bool(wSelector);
}

bool NewFPSWeaponsUIController::AddAmoos() {
    // The soldier's controller may still have been hidden when the panel first ran.
    if (!findSelector()) return false;
    return wSelector->sendMessage("AddWeaponAmmos", ammoCount);
}

void NewFPSWeaponsUIController::ShowJoystick(bool val) {
    if (joystick) joystick->setActive(val);
}

void NewFPSWeaponsUIController::ZoomPressed() {
    if (findSelector()) wSelector->sendMessage("ZoomPressed");
}

// No value travels with the message; the receiver has to read the slider itself.
void NewFPSWeaponsUIController::ZoomSliderChanged() {
    if (findSelector()) wSelector->sendMessage("OnValueChanged");
}
