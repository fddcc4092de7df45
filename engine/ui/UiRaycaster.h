#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Canvas;

// Finds the graphics under a screen point, topmost first: graphics with raycastTarget, in
// active root canvases, under no group that lets rays through. A world-space canvas is tested
// through its camera and skipped without one.
class UiRaycaster {
public:
    static std::vector<RaycastResult> raycastAll(Vec2 screen);
    // Only the graphics of one root canvas.
    static std::vector<RaycastResult> raycast(Canvas* root, Vec2 screen);
};

}  // namespace engine
