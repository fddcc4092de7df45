#pragma once
#include <vector>

#include "engine/ui/PointerEventData.h"

namespace engine {

// Turns the input module's pointers into UI events once a frame, at the start of the frame
// after input is applied: every finger while any touches the screen, else the mouse (left
// button; pointer id -1). Hit-testing finds the topmost graphic; see PointerProcessor for who
// gets which event. Runs at every time scale (pause menus need it).
class EventSystem {
public:
    static void install();
    static bool enabled();
    // Switching off lets every pointer go (up, no click) first.
    static void setEnabled(bool on);
    // Pixels a pointer must travel from its press before a drag begins.
    static float dragThreshold();
    static void setDragThreshold(float pixels);

    // One frame of pointer input; the FrameStart hook runs it.
    static void process();
    static bool isPointerOverGameObject(int pointerId = PointerEventData::kMouseId);
    // The state of a pointer being followed, or null.
    static const PointerEventData* pointer(int pointerId);
    static std::vector<int> pointerIds();
    static void clear();
};

}  // namespace engine
