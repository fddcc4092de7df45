/*
 * Forwards the UI's projections to Camera::main(), looked up afresh on each call, with fallback
 * results when there is none.
 */
#include "engine/render/MainCameraView.h"

#include "engine/graphics/Camera.h"

namespace engine {

Vec3 MainCameraView::worldToScreenPoint(const Vec3& world) const {
    Camera* c = Camera::main();
    // Without a camera, z is -1.
    return c ? c->worldToScreenPoint(world) : Vec3(0, 0, -1);
}

void MainCameraView::screenPointToRay(Vec2 screen, Vec3& origin, Vec3& direction) const {
    Camera* c = Camera::main();
    Ray r = c ? c->screenPointToRay(screen) : Ray();
    origin = r.origin;
    direction = r.direction;
}

}  // namespace engine
