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
    Ref<GameObject> clickTarget;           // the control it went down on, when that one clicks
    bool pressed = false;
    bool seen = false;
};

// Turns one frame of a pointer into events: enter / exit as it comes over objects; the press to
// the control under it (the nearest object above the graphic with a down or click handler), the
// release to that same control, and a click only when it is released over that control; and
// begin-drag / drag / end-drag to the nearest drag handler once it has moved past the drag
// threshold (or at once when the press handler cleared useDragThreshold). A drag cancels the
// click; a drag taken by another object than the press ends the press (up).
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
    // The control a press on `hit` goes to: the nearest object from it upward with a down or
    // click handler (null: none takes it).
    static GameObject* pressOwner(GameObject* hit);
    // The object a drag from `hit` goes to.
    static GameObject* dragOwner(GameObject* hit);

private:
    static void hover(PointerState& s, GameObject* over);
    static void press(PointerState& s, GameObject* over);
    static void release(PointerState& s, GameObject* over, bool canceled);
    static void drag(PointerState& s, float threshold);
};

}  // namespace engine
