/*
 * Colours the crosshair by what lies behind it. Each fixed update picks a camera, casts a ray
 * through the crosshair's centre and sets red or white from the tag of the object hit.
 */
#include "game/hud/AimAlert.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"

void AimAlert::bind(engine::ClassInfo<AimAlert>& c) {
    c.field("aim", &AimAlert::aim).field("lookingCam", &AimAlert::lookingCam);
}

void AimAlert::fixedUpdate() {
    engine::Camera* main = engine::Camera::main();
    // A main camera is required even when lookingCam is set; without one the last colour stays.
    if (!main || !aim) return;
    engine::Camera* cam = lookingCam ? lookingCam.get() : main;
    aim->setColor(overEnemy(cam) ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1});
}

// Needs a non-null camera and aim, which fixedUpdate has checked. A ray that hits nothing counts
// as no enemy.
bool AimAlert::overEnemy(engine::Camera* cam) const {
    // The crosshair's centre on the screen (its canvas's layout brought up to date first).
    engine::RectTransform* rect = aim->rectTransform();
    engine::Vec2 screen =
        rect ? engine::RectUtility::screenRect(rect).center()
             : engine::RectUtility::worldToScreenPoint(nullptr, aim->transform()->position());
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(cam->screenPointToRay(screen), hit) || !hit.gameObject) {
        return false;
    }
    engine::GameObject* root = hit.gameObject->transform()->root()->gameObject();
    // The root is tested too, so a hit on an untagged child, such as a limb, still counts when the
    // top object carries the tag.
    return hit.gameObject->compareTag("Enemy") || root->compareTag("Enemy");
}
