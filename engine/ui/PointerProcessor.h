#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;

// One pointer (a finger or the mouse) between frames.
struct PointerState {
    PointerEventData data;
    std::vector<Ref<GameObject>> hovered;  // the object under it and that object's ancestors
    Ref<GameObject> clickTarget;           // the click handler it went down on
    bool pressed = false;
    bool seen = false;
};

// Turns one frame of a pointer into events: enter / exit as it comes over objects, down to the
// nearest handler above the graphic under it, up to the object that took the down, a click when
// it is released over the click handler it went down on, and begin-drag / drag / end-drag to the
// nearest drag handler once it has moved past the drag threshold (or at once when the press
// handler cleared useDragThreshold). A drag taken by another object than the press ends the
// press (up, no click).
class PointerProcessor {
public:
    struct Frame {
        Vec2 position{0};
        bool pressed = false;   // went down this frame
        bool released = false;  // went up this frame
        bool canceled = false;  // lifted without a click (a cancelled touch)
        bool leaving = false;   // gone after this frame (a lifted finger)
        bool blind = false;     // over nothing (a locked cursor)
    };
    static void step(PointerState& s, const Frame& f, float dragThreshold);

private:
    static void hover(PointerState& s, GameObject* over);
    static void press(PointerState& s, GameObject* over);
    static void release(PointerState& s, GameObject* over, bool canceled);
    static void drag(PointerState& s, float threshold);
};

}  // namespace engine
