#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class UiCamera;

// Marks a canvas as hit-tested and answers for its camera, for code that looks for the caster
// among an object's parents. Hit-testing itself covers every canvas (see UiRaycaster).
class GraphicRaycaster : public Behaviour {
public:
    // Null for a screen-space canvas.
    std::shared_ptr<const UiCamera> eventCamera() const;
    std::vector<RaycastResult> raycast(Vec2 screen) const;
};

}  // namespace engine
