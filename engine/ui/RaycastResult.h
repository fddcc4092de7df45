#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Graphic;
class Canvas;
class UiCamera;

// One graphic under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;  // the root canvas
    Vec2 screenPosition{0};
    Vec3 worldPosition{0};
    int depth = 0;  // place in the draw order: higher is on top
    std::shared_ptr<const UiCamera> camera;
    bool valid() const { return bool(gameObject); }
};

}  // namespace engine
