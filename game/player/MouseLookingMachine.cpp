/*
 * Lets TouchLook turn this object only while the current controller id matches machineId. The id
 * is copied from the registry into cId on each fixed step, and gate compares that copy. Turns then
 * go through applyTurn, which either puts both axes on this object or splits them with forRoot.
 */
#include "game/player/MouseLookingMachine.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/input/Screen.h"
#include "game/data/Constants.h"
#include "game/data/GameController.h"
#include "game/hud/HudPlayerRegistry.h"
#include "game/hud/NamedCalls.h"

void MouseLookingMachine::bind(engine::ClassInfo<MouseLookingMachine>& c) {
    c.inherits<TouchLook>()
        .field("leftTouch", &MouseLookingMachine::leftTouch)
        .field("bothAxis", &MouseLookingMachine::bothAxis)
        .field("forRoot", &MouseLookingMachine::forRoot)
        .field("machineId", &MouseLookingMachine::machineId)
        .method("setSettingsSensitivity", &MouseLookingMachine::setSettingsSensitivity);
}

void MouseLookingMachine::awake() {
    bounds = {0, 0, float(engine::Screen::width()) / 6, float(engine::Screen::height())};
}

int MouseLookingMachine::registryId() const {
    auto* registry = dynamic_cast<HudPlayerRegistry*>(
        NamedCalls::slot(GameController::Instance()->refAllController));
    // Without a registry the last known id stays in force.
    return registry ? registry->currentControllerId() : cId;
}

void MouseLookingMachine::fixedUpdate() {
    cId = registryId();
}

bool MouseLookingMachine::gate() {
    // The range test matters for ids left at 0: cId and machineId would match, yet the gate stays
    // shut.
    return cId >= 1 && cId <= 4 && cId == machineId;
}

bool MouseLookingMachine::considered(const engine::Touch& t) const {
    const int w = engine::Screen::width();
    // The cut lies about 2.4% in from the left: for a width of 1920, 960 - 914.3 gives about 46
    // pixels.
    return t.position.x >= float(w / 2) - float(w) / 2.1f;
}

engine::Quat MouseLookingMachine::restRotation() const {
    return transform()->rotation();
}

void MouseLookingMachine::setSettingsSensitivity() {
    applySensitivityFactor(clampedSetting(Constants::getSensitivity()));
}

void MouseLookingMachine::applyTurn(const engine::Quat& yaw, const engine::Quat& pitch) {
    if (bothAxis) return applyBoth(yaw, pitch);
    transform()->setLocalRotation(originalRotation * yaw);
    // With neither bothAxis nor forRoot, yaw is applied and pitch is dropped.
    if (!forRoot) return;
    transform()->setLocalEulerAngles({0, transform()->localEulerAngles().y, 0});
    forRoot->setLocalRotation(originalRotation * pitch);
    forRoot->setLocalEulerAngles({forRoot->localEulerAngles().x, 0, 0});
}
