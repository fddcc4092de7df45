#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class Graphic;
class GameObject;

// The UI as drawn: root canvases in order (world-space ones first, each kind by sorting order,
// then in the order they were enabled), and within a canvas every enabled graphic of its active
// subtree in hierarchy order, parents before children, earlier siblings first. Later items are on
// top. A graphic inside a scroll view is clipped to its window (and to every window around it).
class UiTree {
public:
    // Raw pointers valid until objects change.
    struct Entry {
        Graphic* graphic;
        Canvas* root;
        std::optional<Rect> clip;  // screen pixels: only this part is drawn and hit
    };
    // For the renderer: what to draw, where (world corners) and in what colour.
    struct DrawItem {
        Ref<Graphic> graphic;
        Ref<Canvas> canvas;
        std::array<Vec3, 4> corners;  // lower-left, upper-left, upper-right, lower-right
        Color color;
        std::optional<Rect> clip;
    };

    static std::vector<Canvas*> rootCanvases();
    static std::vector<Entry> graphics();
    static std::vector<DrawItem> drawList();
};

}  // namespace engine
