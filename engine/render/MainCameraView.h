#pragma once
#include "engine/ui/UiCamera.h"

namespace engine {

// The UI's view of world-space canvases: whatever Camera::main() is at the moment of the call
// (nothing projects while there is no camera).
class MainCameraView : public UiCamera {
public:
    Vec3 worldToScreenPoint(const Vec3& world) const override;
    void screenPointToRay(Vec2 screen, Vec3& origin, Vec3& direction) const override;
};

}  // namespace engine
