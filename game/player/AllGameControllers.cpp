/*
 * Keeps track of which player controller is active and switches between them. Controllers and
 * camera rigs sit in two parallel lists sharing one index, and a switch hides the old pair,
 * carries its pose over and shows the new pair. Firing and the single missile count are forwarded
 * to whichever controller is current, and do nothing or return a default when there is none. The
 * object registers itself with GameController in awake, where unequal list lengths are only
 * logged, so the methods check their own bounds.
 */
#include "game/player/AllGameControllers.h"

#include "engine/core/RefField.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/data/GameController.h"
#include "game/player/WeaponController.h"

void AllGameControllers::bind(engine::ClassInfo<AllGameControllers>& c) {
    c.field("mainThirdPerson", &AllGameControllers::mainThirdPerson)
        .field("allControllers", &AllGameControllers::allControllers)
        .field("allControllersCameras", &AllGameControllers::allControllersCameras)
        .field("currentcontrollerId", &AllGameControllers::currentcontrollerId)
        .method("setCurrentControllerId", &AllGameControllers::setCurrentControllerId)
        .method("enableControllerWRTId", &AllGameControllers::enableControllerWRTId)
        .method("fire", &AllGameControllers::fire)
        .method("IncrementController", &AllGameControllers::IncrementController);
}

void AllGameControllers::awake() {
    GameController::Instance()->refAllController = engine::Ref<AllGameControllers>(this);
    if (allControllers.size() != allControllersCameras.size()) {
        engine::Log::warning(
            "AllGameControllers :: awake : " + std::to_string(allControllers.size()) +
            " controllers but " + std::to_string(allControllersCameras.size()) + " camera rigs");
    }
}

// A rig without its controller (or the reverse) cannot be switched to, so the shorter list
// decides which ids exist.
int AllGameControllers::controllerCount() const {
    return int(std::min(allControllers.size(), allControllersCameras.size()));
}

// Checks the id against the controller list alone, not the rigs. Null also results when the slot
// itself is empty, so callers test the pointer even for a valid id.
WeaponController* AllGameControllers::getCurrentController() const {
    if (currentcontrollerId < 0 || currentcontrollerId >= int(allControllers.size()))
        return nullptr;
    return allControllers[size_t(currentcontrollerId)].get();
}

engine::GameObject* AllGameControllers::currentControllerObject() {
    WeaponController* current = getCurrentController();
    return current ? current->gameObject() : nullptr;
}

// Each list is checked against its own length, so an id past the end of the shorter one still
// switches the half that exists. Negative ids must be stopped first, as the cast to size_t would
// turn them into huge indexes.
void AllGameControllers::showRigAndController(int id, bool on) {
    if (id < 0) return;
    if (id < int(allControllersCameras.size())) {
        if (engine::GameObject* rig = allControllersCameras[size_t(id)].get()) rig->setActive(on);
    }
    if (id < int(allControllers.size())) {
        if (WeaponController* controller = allControllers[size_t(id)].get()) {
            controller->gameObject()->setActive(on);
        }
    }
}

void AllGameControllers::setCurrentControllerId(int id) {
    // Taken before the id changes, because the old controller's pose is needed further down.
    WeaponController* was = getCurrentController();
    showRigAndController(currentcontrollerId, false);
    // An id that lacks a controller or a rig falls back to 0: with 5 controllers and 3 rigs,
    // asking for 4 selects 0. With empty lists the id is 0 as well, and there is simply no current
    // controller.
    if (id < 0 || id >= controllerCount()) id = 0;
    currentcontrollerId = id;
    // A controller taken over in play stands where the one it replaces stood, facing its way
    // (the stage places the first one at its start afterwards).
    WeaponController* now = getCurrentController();
    if (was && now && was != now) {
        now->transform()->setPosition(was->transform()->position());
        // Only the heading carries over: angles of (20, 90, 5) become (0, 90, 0), so the newcomer
        // stands upright even if the old one was tilted.
        now->transform()->setEulerAngles({0, was->transform()->eulerAngles().y, 0});
    }
    // Shown only after the move, so the new controller is not activated at its old place.
    showRigAndController(id, true);
    enableControllerWRTId();
}

// Id 0 is the one that also needs the third-person body, and it is the fallback id too, so this
// runs after every switch.
void AllGameControllers::enableControllerWRTId() {
    if (currentcontrollerId != 0) return;
    if (engine::GameObject* body = mainThirdPerson.get()) body->setActive(true);
}

bool AllGameControllers::canFire(int id) const {
    WeaponController* current = getCurrentController();
    return current && current->canLaunch(id);
}

// `id` is passed on to the current controller and does not index the lists here. canFire is not
// consulted, so a caller that cares asks it first.
void AllGameControllers::fire(int id) {
    if (WeaponController* current = getCurrentController()) current->LaunchWeapon(id);
}

// Works on any listed controller, current or not, and copies the full rotation, unlike a switch,
// which keeps the heading only.
void AllGameControllers::setControllerPosition(engine::Transform* t, int id) {
    if (!t || id < 0 || id >= int(allControllers.size())) return;
    WeaponController* controller = allControllers[size_t(id)].get();
    if (!controller) return;
    engine::Transform* placed = controller->transform();
    placed->setPosition(t->position());
    placed->setEulerAngles(t->eulerAngles());
    if (placed->childCount() > 0) placed->child(0)->setLocalEulerAngles(t->eulerAngles());
}

void AllGameControllers::setInitialMissiles(const std::vector<int>& val) {
    if (val.size() < allControllers.size()) {
        engine::Log::warning(
            "AllGameControllers :: setInitialMissiles : " + std::to_string(val.size()) +
            " counts for " + std::to_string(allControllers.size()) + " controllers");
    }
    // Counts pair with controllers by index. Three counts for five controllers set the first three
    // and leave the other two as they were; surplus counts are ignored. An empty slot still uses
    // up its count.
    size_t n = std::min(val.size(), allControllers.size());
    for (size_t i = 0; i < n; ++i) {
        if (WeaponController* controller = allControllers[i].get()) {
            controller->initialMissileCount = val[i];
        }
    }
}

void AllGameControllers::IncrementController() {
    showRigAndController(currentcontrollerId, false);
    int next = currentcontrollerId + 1;
    // Wraps round at the end: with three usable ids, 2 is followed by 0.
    if (next >= controllerCount()) next = 0;
    setCurrentControllerId(next);
}

int AllGameControllers::initialMissileCount() const {
    WeaponController* current = getCurrentController();
    // The 0 returned without a current controller looks the same as a real count of 0.
    return current ? current->initialMissileCount : 0;
}

void AllGameControllers::setInitialMissileCount(int count) {
    if (WeaponController* current = getCurrentController()) current->initialMissileCount = count;
}

// Camera rigs and the current id stay untouched, so getCurrentController still returns the hidden
// controller, and selecting an id again brings its pair back.
void AllGameControllers::deactivateAllControllers() {
    for (const engine::Ref<WeaponController>& controller : allControllers) {
        if (WeaponController* c = controller.get()) c->gameObject()->setActive(false);
    }
}
